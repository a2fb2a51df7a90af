/*
 * Holds the pixels of a 32-bit bitmap and the copying, filling and stretching done on them. The
 * image lies either in a budgeted block, after SetSize, or in memory shared with another image,
 * after Assign; each switch to a shared image releases the block. SetSize and both Assigns call
 * OnResize first, if the size differs, and then Changed. The drawing methods announce nothing, so
 * their callers call Changed themselves.
 */
#include "skin/TBitmap32.h"

#include <QVector>
#include <cstring>

void TBitmap32::SetSize(int width, int height, bool clear) {
  const QSize before = Size();
  if (width <= 0 || height <= 0) {
    image_ = QImage();
    block_.Release();
  } else {
    // An image still shared after Assign is replaced even at the same size, as writing into it
    // would first copy all its pixels.
    if (before != QSize(width, height) || !image_.isDetached()) {
      // The old image goes first: its block is then free for the new size,
      // and a large buffer is never held twice.
      image_ = QImage();
      image_ = block_.Image(QSize(width, height), "bitmap");
    }
    if (clear && !image_.isNull()) image_.fill(0);
  }
  // An update bracket holds back OnChange but not this call.
  if (Size() != before && OnResize) OnResize();
  Changed();
}

void TBitmap32::Assign(const TBitmap32& other) {
  const bool resized = other.Size() != Size();
  image_ = other.image_;
  block_.Release();
  DrawMode = other.DrawMode;
  StretchFilter = other.StretchFilter;
  if (resized && OnResize) OnResize();
  Changed();
}

void TBitmap32::Assign(const QImage& image) {
  const bool resized = image.size() != Size();
  image_ = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32);
  block_.Release();
  if (resized && OnResize) OnResize();
  Changed();
}

void TBitmap32::Changed() {
  // Closing a bracket does not make up for announcements held back in it: the caller calls Changed
  // after EndUpdate.
  if (updateCount_ == 0 && OnChange) OnChange();
}

void TBitmap32::FillRect(const QRect& rect, QRgb color) {
  const QRect r = rect.intersected(BoundsRect());
  for (int y = r.top(); y <= r.bottom(); ++y) std::fill_n(ScanLine(y) + r.left(), r.width(), color);
}

namespace {

// Source over destination by the source's alpha, on straight (not
// premultiplied) colours.
QRgb Blend(QRgb src, QRgb dst) {
  const int a = qAlpha(src);
  if (a == 255) return src;
  if (a == 0) return dst;
  const int da = qAlpha(dst);
  const int outA = a + da * (255 - a) / 255;
  if (outA == 0) return 0;
  // Source 200 at alpha 128 over an opaque 100: outA is 128 + 127 = 255, and the result (25600 +
  // 12700) / 255 = 150.
  const auto mix = [&](int s, int d) { return (s * a + d * da * (255 - a) / 255) / outA; };
  return qRgba(mix(qRed(src), qRed(dst)), mix(qGreen(src), qGreen(dst)),
               mix(qBlue(src), qBlue(dst)), outA);
}

}  // namespace

void TBitmap32::StretchDraw(const QRect& dstRect, const QRect& srcRect, const TBitmap32& src) {
  const QRect source = srcRect.intersected(src.BoundsRect());
  if (source.isEmpty() || dstRect.isEmpty() || srcRect.isEmpty()) return;
  const QRect dest = dstRect.intersected(BoundsRect());
  if (dest.isEmpty()) return;
  if (srcRect.size() == dstRect.size() && src.DrawMode == dmOpaque) {
    // Nothing to stretch: row by row, as memory copies.
    const QPoint offset = srcRect.topLeft() - dstRect.topLeft();
    // With srcRect at x 5 and dstRect at x 20 the offset is -15, so column 22 reads source column
    // 7.
    const QRect copy = dest.intersected(source.translated(-offset));
    for (int y = copy.top(); y <= copy.bottom(); ++y)
      std::memcpy(ScanLine(y) + copy.left(),
                  src.ScanLine(y + offset.y()) + copy.left() + offset.x(),
                  sizeof(QRgb) * size_t(copy.width()));
    return;
  }
  // Map over the whole destination rectangle, then clip, so that a clipped
  // copy places its pixels where the unclipped one would.
  QVector<int> columns(dest.width());
  // A srcRect reaching beyond src gives columns without a source; their pixels stay untouched, so
  // such rows cannot be copied from the row above.
  bool allColumnsInside = true;
  for (int x = dest.left(); x <= dest.right(); ++x) {
    // Two source pixels over four give 0, 0, 1, 1.
    const int sx =
        srcRect.left() + NearestSource(x - dstRect.left(), srcRect.width(), dstRect.width());
    columns[x - dest.left()] = sx;
    allColumnsInside = allColumnsInside && sx >= source.left() && sx <= source.right();
  }
  int previousRow = -1;
  for (int y = dest.top(); y <= dest.bottom(); ++y) {
    const int sy =
        srcRect.top() + NearestSource(y - dstRect.top(), srcRect.height(), dstRect.height());
    QRgb* out = ScanLine(y) + dest.left();
    if (sy < source.top() || sy > source.bottom()) continue;
    // When enlarging, neighbouring rows often share a source row, and the finished one is copied.
    // Blending cannot do so, since each row mixes with its own destination pixels.
    if (sy == previousRow && src.DrawMode == dmOpaque && allColumnsInside) {
      std::memcpy(out, ScanLine(y - 1) + dest.left(), sizeof(QRgb) * size_t(dest.width()));
      continue;
    }
    const QRgb* in = src.ScanLine(sy);
    for (int i = 0; i < dest.width(); ++i) {
      const int sx = columns[i];
      if (sx < source.left() || sx > source.right()) continue;
      out[i] = src.DrawMode == dmOpaque ? in[sx] : Blend(in[sx], out[i]);
    }
    previousRow = sy;
  }
}
