#include "PictureLoader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "JpegDecoder.h"

bool ImageSizeAllowed(qint64 width, qint64 height) {
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

QImage DecodePicture(const QByteArray& bytes, const QString& extension) {
  if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
    return DecodeJpeg(bytes);
  if (extension != QLatin1String("bmp") && extension != QLatin1String("ico") &&
      extension != QLatin1String("gif") && extension != QLatin1String("png"))
    return QImage();
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, extension.toLatin1());
  // The header's size first; the allocation limit also catches a reader
  // that reports no size, or frames larger than the header says.
  const QSize size = reader.size();
  if (size.isValid() && !ImageSizeAllowed(size.width(), size.height())) return QImage();
  reader.setAllocationLimit(int(kMaxImagePixels * 4 / (1024 * 1024)));
  const QImage image = reader.read();
  if (image.isNull() || !ImageSizeAllowed(image.width(), image.height())) return QImage();
  return image;
}

QImage LoadPicture(const QString& path) {
  // Only a plain file: a FIFO or a device named as an image would block or
  // never end.
  const QFileInfo info(path);
  QFile file(path);
  if (!info.isFile() || info.size() > kMaxImageFileBytes || !file.open(QIODevice::ReadOnly))
    return QImage();
  const QByteArray bytes = file.read(kMaxImageFileBytes + 1);
  if (bytes.size() > kMaxImageFileBytes) return QImage();
  return DecodePicture(bytes, info.suffix().toLower());
}
