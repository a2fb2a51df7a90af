#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The largest image taken, whatever its format: a side of at most
// kMaxImageSide pixels and at most kMaxImagePixels in all (128 MB as ARGB).
// A larger image is refused from its header, before anything is allocated.
inline constexpr int kMaxImageSide = 16384;
inline constexpr qint64 kMaxImagePixels = qint64(32) * 1024 * 1024;
// The largest image file read.
inline constexpr qint64 kMaxImageFileBytes = qint64(64) * 1024 * 1024;

// Whether an image of this size is within the limit (and not empty).
bool ImageSizeAllowed(qint64 width, qint64 height);

// Loads an image file, picking the decoder by the file's extension (.bmp,
// .ico, .gif, .png, .jpg, .jpeg); a null image when it cannot or when the
// image is above the size limit. Metafiles (.wmf, .emf) have no decoder here
// and fail like a broken file.
QImage LoadPicture(const QString& path);

// The same for the bytes of a file with the given extension (lower case).
QImage DecodePicture(const QByteArray& bytes, const QString& extension);
