#pragma once

#include <QImage>
#include <optional>
#include <vector>

// Skins as they are shown: every pixel opaque and, with a colour key, the
// pixels of that colour transparent, keeping their RGB. Copies of small
// images are kept and handed out again, so that a thousand buttons that
// show one image with one key hold one copy between them; the copies are
// shared until someone writes into one. What is kept is bounded in count
// and bytes, the least recently used copy going first.
class TKeyedImages {
 public:
  static constexpr int kMaxKept = 256;
  static constexpr qsizetype kMaxKeptBytes = qsizetype(8) * 1024 * 1024;
  // Larger copies are made for each caller and never kept.
  static constexpr qsizetype kMaxSharedBytes = kMaxKeptBytes / 8;

  // The keyed copy of an ARGB32 image (no key: only made opaque).
  QImage Keyed(const QImage& source, std::optional<QRgb> key);
  int Count() const { return int(kept_.size()); }
  qsizetype Bytes() const { return keptBytes_; }

 private:
  struct TEntry {
    qint64 source;  // the source's cache key: its pixels as they were
    std::optional<QRgb> key;
    QImage copy;
  };

  void MakeRoom(qsizetype bytes);

  std::vector<TEntry> kept_;  // the most recently used last
  qsizetype keptBytes_ = 0;
};

// The keyed copy itself, made anew.
QImage KeyImage(const QImage& source, std::optional<QRgb> key);
