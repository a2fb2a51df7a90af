/*
 * Finds, checks and caches the double-size sibling of an image. GetFineMedia loads the image
 * itself first, since its size decides whether ReadFineSibling accepts the file, then stores the
 * outcome in the media list, even when there is nothing to draw. FillFromImage is a separate,
 * later step: it takes both pictures after keying, patches holes in the sibling from the image and
 * remembers its latest result.
 */
#include "skin/FineImages.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <memory>

#include "base/Trace.h"
#include "skin/KUtilities.h"
#include "skin/PictureLoader.h"
#include "skin/PixelBudget.h"

QString FineSiblingName(const QString& name) {
  const qsizetype component =
      std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1;
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  // A dot counts only past the start of the last component: a.b/skin (component 4, dot 1) becomes
  // a.b/skin@2x, and .bmp becomes .bmp@2x.
  const qsizetype at = dot > component ? dot : name.size();
  return name.left(at) + QLatin1String("@2x") + name.mid(at);
}

namespace {

QString SizeProblem(QSize size, QSize baseSize) {
  return QStringLiteral("is %1x%2, not twice the image's %3x%4")
      .arg(size.width())
      .arg(size.height())
      .arg(baseSize.width())
      .arg(baseSize.height());
}

}  // namespace

TFineSibling ReadFineSibling(const QString& fileName, QSize baseSize,
                             const TDesignFolders& folders) {
  TFineSibling sibling;
  const QString path = folders.Resolve(FineSiblingName(fileName));
  if (!QFileInfo(path).isFile()) return sibling;
  sibling.path = path;
  const QSize wanted = baseSize * 2;
  // Another size that the header tells is refused before any decoding.
  if (const QSize header = QImageReader(path).size(); header.isValid() && header != wanted) {
    sibling.problem = SizeProblem(header, baseSize);
    return sibling;
  }
  // The decoded size is checked as well, since a header need not tell one.
  const QImage image = LoadPicture(path);
  if (image.isNull())
    sibling.problem = QStringLiteral("cannot be read as an image");
  else if (image.size() != wanted)
    sibling.problem = SizeProblem(image.size(), baseSize);
  else
    sibling.image = image;
  return sibling;
}

namespace {

// Whether a device pixel of the sibling is transparent over an opaque pixel
// of the image.
bool ShowsThrough(const QImage& sibling, const QImage& image, int x, int y) {
  // Each pixel of the image covers a 2x2 block of the sibling: (5, 3) there falls on (2, 1) here.
  const auto* fine = reinterpret_cast<const QRgb*>(sibling.constScanLine(y));
  const auto* coarse = reinterpret_cast<const QRgb*>(image.constScanLine(y / 2));
  return qAlpha(fine[x]) == 0 && qAlpha(coarse[x / 2]) != 0;
}

bool AnyShowsThrough(const QImage& sibling, const QImage& image) {
  for (int y = 0; y < sibling.height(); ++y)
    for (int x = 0; x < sibling.width(); ++x)
      if (ShowsThrough(sibling, image, x, y)) return true;
  return false;
}

QImage Filled(const QImage& sibling, const QImage& image) {
  // The size and format tests come before the scan, which reads rows as QRgb and halves
  // coordinates to index the image.
  if (sibling.size() != image.size() * 2 || sibling.format() != QImage::Format_ARGB32 ||
      image.format() != QImage::Format_ARGB32 || !AnyShowsThrough(sibling, image))
    return sibling;
  QImage filled = PixelBudget.Copy(sibling, "fine");
  if (filled.isNull()) return sibling;
  for (int y = 0; y < filled.height(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(filled.scanLine(y));
    const auto* coarse = reinterpret_cast<const QRgb*>(image.constScanLine(y / 2));
    for (int x = 0; x < filled.width(); ++x)
      if (ShowsThrough(sibling, image, x, y)) out[x] = coarse[x / 2];
  }
  return filled;
}

}  // namespace

QImage FillFromImage(const QImage& sibling, const QImage& image) {
  // Buttons that show one image ask one after another: the last result is
  // kept for them, shared. A cache key changes with any write to the pixels.
  static qint64 lastSibling = 0;
  static qint64 lastImage = 0;
  static QImage last;
  if (sibling.cacheKey() != lastSibling || image.cacheKey() != lastImage) {
    // Lets go of the previous result before the next is allocated, so that this cache never holds
    // both.
    last = QImage();
    last = Filled(sibling, image);
    lastSibling = sibling.cacheKey();
    lastImage = image.cacheKey();
  }
  return last;
}

const TBitmap32* GetFineMedia(KMediaList& list, const QString& fileName,
                              const TDesignFolders& folders) {
  // An empty bitmap records an earlier look that found nothing to draw, so the file is not read,
  // nor its problem traced, again.
  if (const TBitmap32* cached = list.FindFine(fileName)) return cached->Empty() ? nullptr : cached;
  const TBitmap32* base = GetMedia(list, fileName, folders);
  const QString placeholder = folders.PlaceholderName();
  // GetMedia binds a name it cannot load to the placeholder's bitmap, so an equal pointer means
  // failure, unless the placeholder itself was asked for.
  const bool showsPlaceholder = QString::compare(fileName, placeholder, Qt::CaseInsensitive) != 0 &&
                                base == list.Find(placeholder);
  auto fine = std::make_unique<TBitmap32>();
  if (!showsPlaceholder && !base->Empty()) {
    const TFineSibling sibling = ReadFineSibling(fileName, base->Size(), folders);
    if (!sibling.problem.isEmpty())
      TraceError("image", sibling.path + QLatin1Char(' ') + sibling.problem);
    if (!sibling.image.isNull() && list.Fits(sibling.image.sizeInBytes()))
      fine->Assign(sibling.image);
  }
  // The list takes ownership first; AddFine then binds the name to the plain pointer.
  TBitmap32* kept = list.Keep(std::move(fine));
  list.AddFine(fileName, kept);
  return kept->Empty() ? nullptr : kept;
}
