#include "PictureLoader.h"

#include <QFileInfo>
#include <QImageReader>

#include "JpegDecoder.h"

QImage LoadPicture(const QString& path) {
  const QString extension = QFileInfo(path).suffix().toLower();
  if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
    return DecodeJpeg(path);
  if (extension != QLatin1String("bmp") && extension != QLatin1String("ico") &&
      extension != QLatin1String("gif") && extension != QLatin1String("png"))
    return QImage();
  QImageReader reader(path, extension.toLatin1());
  return reader.read();
}
