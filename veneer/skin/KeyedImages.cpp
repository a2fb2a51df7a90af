#include "skin/KeyedImages.h"

#include <algorithm>

#include "skin/PixelBudget.h"

namespace {

// Whether keying would leave every pixel as it is: all opaque, none of the
// key's colour.
bool KeyingChangesNothing(const QImage& image, std::optional<QRgb> key) {
  const QRgb keyed = key ? *key | 0xFF000000u : 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* p = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    quint32 alpha = 0xFF000000u;
    bool hit = false;
    for (int x = 0; x < image.width(); ++x) {
      alpha &= p[x];
      hit |= p[x] == keyed;
    }
    if (alpha != 0xFF000000u || hit) return false;
  }
  return true;
}

}  // namespace

QImage KeyImage(const QImage& source, std::optional<QRgb> key) {
  const QImage pixels = source.convertToFormat(QImage::Format_ARGB32);
  // Nothing would change (an opaque image without the key's colour): the
  // image itself, shared.
  if (KeyingChangesNothing(pixels, key)) return pixels;
  QImage copy = PixelBudget.Allocate(pixels.size(), "key");
  // No room: the image as it is, unkeyed.
  if (copy.isNull()) return pixels;
  // The order of the visit shows nowhere.
  for (int y = 0; y < copy.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(copy.scanLine(y));
    for (int x = 0; x < copy.width(); ++x) {
      const QRgb rgb = in[x] & 0xFFFFFFu;
      out[x] = key && rgb == *key ? rgb : rgb | 0xFF000000u;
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
