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
  return (source.sizeInBytes() > kMaxSharedBytes ? large_ : small_).Keyed(source, key);
}

QImage TKeyedImages::TList::Keyed(const QImage& source, std::optional<QRgb> key) {
  const qint64 sourceKey = source.cacheKey();
  const auto found = std::find_if(kept.begin(), kept.end(), [&](const TEntry& e) {
    return e.source == sourceKey && e.key == key;
  });
  if (found != kept.end()) {
    std::rotate(found, found + 1, kept.end());
    return kept.back().copy;
  }
  MakeRoom(source.sizeInBytes());
  kept.push_back({sourceKey, key, KeyImage(source, key)});
  bytes += kept.back().copy.sizeInBytes();
  return kept.back().copy;
}

void TKeyedImages::TList::MakeRoom(qsizetype more) {
  qsizetype dropped = 0;
  std::size_t first = 0;
  while (first < kept.size() &&
         (int(kept.size() - first) >= maxCount || bytes - dropped + more > maxBytes))
    dropped += kept[first++].copy.sizeInBytes();
  kept.erase(kept.begin(), kept.begin() + std::ptrdiff_t(first));
  bytes -= dropped;
}
