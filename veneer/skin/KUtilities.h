#pragma once

#include <QObject>
#include <QRegion>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/DesignFolders.h"
#include "base/TNamedList.h"
#include "skin/KeyedImages.h"
#include "skin/TBitmap32.h"

// Every image file loaded once per run, by name (letter case ignored, the
// name used as given), and the keyed copies the skins show of them. A file
// that cannot be loaded, or whose image would take the images kept past
// their budget, is bound to the placeholder image for the rest of the run.
class KMediaList {
 public:
  // Two images of the largest size there is.
  static constexpr qint64 kMaxBytes = qint64(256) * 1024 * 1024;

  explicit KMediaList(qint64 budget = kMaxBytes) : budget_(budget) {}
  // Whether an image of this many bytes still fits in the budget.
  bool Fits(qint64 bytes) const { return bytes <= budget_ - bytes_; }
  TBitmap32* Find(const QString& name) const { return names_.Find(name); }
  void Add(const QString& name, TBitmap32* bitmap) { names_.Add(name, bitmap); }
  // The @2x siblings (FineImages.h) by the name of their image; an empty
  // bitmap where there is none to draw.
  TBitmap32* FindFine(const QString& name) const { return fineNames_.Find(name); }
  void AddFine(const QString& name, TBitmap32* bitmap) { fineNames_.Add(name, bitmap); }
  TBitmap32* Keep(std::unique_ptr<TBitmap32> bitmap);
  int Count() const { return names_.Count(); }
  // Drops every image, so that each is read from its file again when next
  // asked for (the files have changed). Pointers handed out before are left
  // dangling: nothing may keep one past the call that got it.
  void Forget();

  TKeyedImages Keyed;

 private:
  qint64 budget_;
  qint64 bytes_ = 0;
  TNamedList<TBitmap32> names_;
  TNamedList<TBitmap32> fineNames_;
  std::vector<std::unique_ptr<TBitmap32>> bitmaps_;
};

extern KMediaList MediaList;

// The cached bitmap of a name, loaded on first use from the design's folders
// (the placeholder of those folders when it cannot be). The cache keeps it.
TBitmap32* GetMedia(KMediaList& list, const QString& fileName, const TDesignFolders& folders);

enum TTransparency : quint8 { trNone, trColorKey };

// A skin: one cached image, copied and made transparent by a colour key, with
// the rectangle that nine-slice stretching keeps the borders around. Every
// change is announced to the owner.
class KGraphic : public QObject {
  Q_OBJECT

 public:
  explicit KGraphic(QObject* owner);

  virtual void Changed();
  void SetOnChange(std::function<void(KGraphic*)> handler) { onChange_ = std::move(handler); }
  void SetFileName(const QString& name);
  void SetSliced(bool value);
  void SetTransparency(TTransparency value);
  // A design colour (0x00BBGGRR, or a system colour by index).
  void SetTransparentColor(int value);
  // The keyed copy of the image, made when it is first asked for after a
  // change (shared with other graphics of the same image and key).
  const TBitmap32& GetBitmap();
  // The same for the image's @2x sibling, with the same key; null when it
  // has none to draw.
  const TBitmap32* GetFineBitmap();

  const QString& FileName() const { return fileName_; }
  bool Sliced() const { return sliced_; }
  TTransparency Transparency() const { return transparency_; }
  int TransparentColor() const { return transparentColor_; }

  TRect SliceRect{10, 10, 30, 30};
  // Where a relative file name is read from.
  TDesignFolders Folders;

 private:
  QString fileName_;
  bool sliced_ = false;
  // The colour key the copies are made with.
  std::optional<QRgb> Key() const;
  void MarkStale() { stale_ = fineStale_ = true; }

  TBitmap32 bitmap_;
  TBitmap32 fineBitmap_;
  bool stale_ = true;  // the image, the key or the colour changed since the copy
  bool fineStale_ = true;
  TTransparency transparency_ = trNone;
  std::function<void(KGraphic*)> onChange_;
  int transparentColor_ = 0;
};

// The pixels whose alpha is above the threshold (only its low 8 bits count),
// as one-pixel-high runs handed to the region in one call.
QRegion RegionFromAlpha(const TBitmap32& bitmap, int threshold);

// "Kelvaro1", "Kelvaro2", ...
QString NewComponentName();
