#include "FineImages.h"

#include <QFileInfo>
#include <memory>

#include "KUtilities.h"
#include "PictureLoader.h"
#include "Trace.h"

QString FineSiblingName(const QString& name) {
  const qsizetype component =
      std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1;
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const qsizetype at = dot > component ? dot : name.size();
  return name.left(at) + QLatin1String("@2x") + name.mid(at);
}

TFineSibling ReadFineSibling(const QString& fileName, QSize baseSize,
                             const TDesignFolders& folders) {
  TFineSibling sibling;
  const QString path = folders.Resolve(FineSiblingName(fileName));
  if (!QFileInfo(path).isFile()) return sibling;
  sibling.path = path;
  const QImage image = LoadPicture(path);
  const QSize wanted = baseSize * 2;
  if (image.isNull())
    sibling.problem = QStringLiteral("cannot be read as an image");
  else if (image.size() != wanted)
    sibling.problem = QStringLiteral("is %1x%2, not twice the image's %3x%4")
                          .arg(image.width())
                          .arg(image.height())
                          .arg(baseSize.width())
                          .arg(baseSize.height());
  else
    sibling.image = image;
  return sibling;
}

const TBitmap32* GetFineMedia(KMediaList& list, const QString& fileName,
                              const TDesignFolders& folders) {
  if (const TBitmap32* cached = list.FindFine(fileName)) return cached->Empty() ? nullptr : cached;
  const TBitmap32* base = GetMedia(list, fileName, folders);
  const QString placeholder = folders.PlaceholderName();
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
  TBitmap32* kept = list.Keep(std::move(fine));
  list.AddFine(fileName, kept);
  return kept->Empty() ? nullptr : kept;
}
