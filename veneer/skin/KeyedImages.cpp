#include "KeyedImages.h"

#include <algorithm>

QImage KeyImage(const QImage& source, std::optional<QRgb> key) {
  QImage copy = source.convertToFormat(QImage::Format_ARGB32);
  // The order of the visit shows nowhere.
  for (int y = 0; y < copy.height(); ++y) {
    auto* p = reinterpret_cast<QRgb*>(copy.scanLine(y));
    for (int x = 0; x < copy.width(); ++x) {
      const QRgb rgb = p[x] & 0xFFFFFFu;
      p[x] = key && rgb == *key ? rgb : rgb | 0xFF000000u;
    }
  }
  return copy;
}

QImage TKeyedImages::Keyed(const QImage& source, std::optional<QRgb> key) {
  if (source.isNull()) return QImage();
  const qsizetype bytes = source.sizeInBytes();
  if (bytes > kMaxSharedBytes) return KeyImage(source, key);
  const qint64 sourceKey = source.cacheKey();
  const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const TEntry& e) {
    return e.source == sourceKey && e.key == key;
  });
  if (found != kept_.end()) {
    std::rotate(found, found + 1, kept_.end());
    return kept_.back().copy;
  }
  MakeRoom(bytes);
  kept_.push_back({sourceKey, key, KeyImage(source, key)});
  keptBytes_ += kept_.back().copy.sizeInBytes();
  return kept_.back().copy;
}

void TKeyedImages::MakeRoom(qsizetype bytes) {
  qsizetype dropped = 0;
  std::size_t first = 0;
  while (first < kept_.size() &&
         (int(kept_.size() - first) >= kMaxKept || keptBytes_ - dropped + bytes > kMaxKeptBytes))
    dropped += kept_[first++].copy.sizeInBytes();
  kept_.erase(kept_.begin(), kept_.begin() + std::ptrdiff_t(first));
  keptBytes_ -= dropped;
}
