#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "base/DesignFolders.h"

class KMediaList;
class TBitmap32;

// Images drawn at twice the design's resolution: beside an image file a
// design names ("Graphics\skin.bmp") a sibling with "@2x" before its
// extension ("Graphics\skin@2x.bmp"), found as the image is found. Screens
// of a device pixel ratio of 2 or more draw the sibling; the image itself
// still decides every size and shape.

// The sibling's name: "@2x" before the extension of the last component, or
// at the end of a name without one.
QString FineSiblingName(const QString& name);

// What a look for the sibling of an image of baseSize found.
struct TFineSibling {
  QString path;     // the sibling's file, empty when there is none
  QImage image;     // null unless the sibling is taken
  QString problem;  // why a sibling that exists is not taken ("is 30x20, ...")
};

// Reads the sibling of fileName: taken only when it reads as an image of
// exactly twice baseSize.
TFineSibling ReadFineSibling(const QString& fileName, QSize baseSize,
                             const TDesignFolders& folders);

// The keyed sibling as it is shown over the keyed image (exactly twice its
// size): where the sibling is transparent and the image is not, the
// image's pixel, since the image's shape shows it; the sibling itself
// when there is no such pixel or no room in the pixel budget for a copy.
QImage FillFromImage(const QImage& sibling, const QImage& image);

// The cached sibling of an image the media list holds, read on first use
// and kept with the images; null when there is none, when the image itself
// could not be read (the placeholder shows), or when the sibling is not
// taken, which is traced once as an `error where=image` line.
const TBitmap32* GetFineMedia(KMediaList& list, const QString& fileName,
                              const TDesignFolders& folders);
