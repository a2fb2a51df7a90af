#pragma once

#include <QImage>
#include <QString>

// Loads an image file, picking the decoder by the file's extension (.bmp,
// .ico, .gif, .png, .jpg, .jpeg); a null image when it cannot. Metafiles
// (.wmf, .emf) have no decoder here and fail like a broken file.
QImage LoadPicture(const QString& path);
