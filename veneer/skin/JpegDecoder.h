#pragma once

#include <QImage>
#include <QString>

// Decodes a JPEG file with libjpeg; a null image when the file cannot be
// read or decoded.
QImage DecodeJpeg(const QString& path);
