#include "skin/PictureLoader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

#include "skin/JpegDecoder.h"
#include "skin/PixelBudget.h"

bool ImageSizeAllowed(qint64 width, qint64 height) {
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

namespace {

bool IsJpeg(const QString& extension) {
  return extension == QLatin1String("jpg") || extension == QLatin1String("jpeg");
}

// Reads an image of one of the formats Qt decodes from the device.
QImage ReadPicture(QIODevice& device, const QString& extension) {
  if (extension != QLatin1String("bmp") && extension != QLatin1String("ico") &&
      extension != QLatin1String("gif") && extension != QLatin1String("png"))
    return QImage();
  QImageReader reader(&device, extension.toLatin1());
  // The header's size first; the allocation limit also catches a reader
  // that reports no size, or frames larger than the header says.
  const QSize size = reader.size();
  if (size.isValid() && !ImageSizeAllowed(size.width(), size.height())) return QImage();
  reader.setAllocationLimit(int(kMaxImagePixels * 4 / (1024 * 1024)));
  // A reader fills an image of the size and format it wants in place, so the
  // counted image is offered first; one that makes its own (another format,
  // frames of another size) is copied into a counted one and let go. Opaque
  // pixels (what 24-bit files give) are ARGB32 pixels already, alpha and all.
  const bool opaque = reader.imageFormat() == QImage::Format_RGB32;
  QImage image;
  if (size.isValid()) {
    image =
        PixelBudget.Allocate(size, "decode", opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (image.isNull()) return QImage();
  }
  const uchar* offered = image.constBits();
  if (!reader.read(&image) || !ImageSizeAllowed(image.width(), image.height())) return QImage();
  if (image.constBits() == offered && image.format() == QImage::Format_RGB32)
    image.reinterpretAsFormat(QImage::Format_ARGB32);
  if (image.constBits() == offered && image.format() == QImage::Format_ARGB32) return image;
  return PixelBudget.Copy(image, "decode");
}

// The whole of a file that held `expected` bytes when it was looked at,
// including whatever it has grown by since, up to one byte past the limit:
// the buffer is the file's size, not the limit.
QByteArray ReadWhole(QFile& file, qint64 expected) {
  QByteArray bytes = file.read(std::min(expected, kMaxImageFileBytes) + 1);
  if (bytes.size() > expected && bytes.size() <= kMaxImageFileBytes)
    bytes += file.read(kMaxImageFileBytes + 1 - bytes.size());
  return bytes;
}

}  // namespace

QImage DecodePicture(const QByteArray& bytes, const QString& extension) {
  if (IsJpeg(extension)) return DecodeJpeg(bytes);
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return ReadPicture(buffer, extension);
}

QImage LoadPicture(const QString& path) {
  // Only a plain file: a FIFO or a device named as an image would block or
  // never end.
  const QFileInfo info(path);
  QFile file(path);
  if (!info.isFile() || info.size() > kMaxImageFileBytes || !file.open(QIODevice::ReadOnly))
    return QImage();
  const QString extension = info.suffix().toLower();
  // Qt's readers take what they need from the file as they go; the JPEG
  // decoder wants the file in memory.
  if (!IsJpeg(extension)) return ReadPicture(file, extension);
  const QByteArray bytes = ReadWhole(file, info.size());
  if (bytes.size() > kMaxImageFileBytes) return QImage();
  return DecodeJpeg(bytes);
}
