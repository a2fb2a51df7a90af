#pragma once

#include <QByteArray>
#include <QImage>

// Decodes the bytes of a JPEG file with libjpeg; a null image when they
// cannot be decoded or the image is above the size limit.
QImage DecodeJpeg(const QByteArray& bytes);
