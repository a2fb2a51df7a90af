#pragma once

#include <QImage>
#include <optional>
#include <vector>

// Skins as they are shown: every pixel opaque and, with a colour key, the
// pixels of that colour transparent, keeping their RGB. Copies are kept and
// handed out again, so that a thousand buttons that show one image with one
// key hold one copy between them, and so do the windows that show one large
// skin; the copies are shared until someone writes into one. What is kept
// is bounded in count and bytes, the least recently used copy going first:
// small copies in one list, and the few large ones (a window's skin, up to
// the largest image there is) in another, so that they never push the many
// small ones out.
class TKeyedImages {
 public:
  static constexpr int kMaxKept = 256;
  static constexpr qsizetype kMaxKeptBytes = qsizetype(8) * 1024 * 1024;
  // Larger copies go to the list of large ones.
  static constexpr qsizetype kMaxSharedBytes = kMaxKeptBytes / 8;
  static constexpr int kMaxLargeKept = 2;
  static constexpr qsizetype kMaxLargeBytes = qsizetype(256) * 1024 * 1024;

  // The keyed copy of an ARGB32 image (no key: only made opaque).
  QImage Keyed(const QImage& source, std::optional<QRgb> key);
  // What both lists keep.
  int Count() const { return int(small_.kept.size() + large_.kept.size()); }
  qsizetype Bytes() const { return small_.bytes + large_.bytes; }

 private:
  struct TEntry {
    qint64 source;  // the source's cache key: its pixels as they were
    std::optional<QRgb> key;
    QImage copy;
  };
  struct TList {
    int maxCount;
    qsizetype maxBytes;
    std::vector<TEntry> kept;  // the most recently used last
    qsizetype bytes = 0;

    QImage Keyed(const QImage& source, std::optional<QRgb> key);
    void MakeRoom(qsizetype more);
  };

  TList small_{kMaxKept, kMaxKeptBytes, {}};
  TList large_{kMaxLargeKept, kMaxLargeBytes, {}};
};

// The keyed copy itself, made anew, or the image itself when nothing would
// change or the pixel budget has no room for a copy.
QImage KeyImage(const QImage& source, std::optional<QRgb> key);
