#pragma once

#include <QImage>
#include <QRect>
#include <functional>

#include "skin/PixelBudget.h"

// A rectangle by its edges, right and bottom excluded.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
  bool operator==(const TRect& o) const {
    return Left == o.Left && Top == o.Top && Right == o.Right && Bottom == o.Bottom;
  }
};

// How a bitmap is drawn into another: its pixels copied as they are (alpha
// included), or blended over the destination by their alpha.
enum TDrawMode { dmOpaque, dmBlend };
enum TStretchFilter { sfNearest };

// A 32-bit ARGB bitmap, not premultiplied: a colour-keyed pixel keeps its RGB
// with alpha 0. Changes are announced through OnChange (held back while an
// update bracket is open) and size changes through OnResize.
class TBitmap32 {
 public:
  TBitmap32() = default;
  TBitmap32(const TBitmap32&) = delete;
  TBitmap32& operator=(const TBitmap32&) = delete;

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  QSize Size() const { return image_.size(); }
  bool Empty() const { return image_.isNull(); }
  QRect BoundsRect() const { return image_.rect(); }

  // New size, all pixels 0 (or, without clear, left as they come: the
  // caller writes every one); announces the resize and the change. The
  // memory is kept when the size stays, and across size changes while it
  // is large enough and not far too large (a skin rebuilt at every step of
  // a window's sizing). The pixels count against the pixel budget: past it
  // the bitmap is left empty.
  void SetSize(int width, int height, bool clear = true);
  // Size, pixels and settings of another bitmap.
  void Assign(const TBitmap32& other);
  // The pixels of an image of any format.
  void Assign(const QImage& image);

  QRgb* ScanLine(int y) { return reinterpret_cast<QRgb*>(image_.scanLine(y)); }
  const QRgb* ScanLine(int y) const {
    return reinterpret_cast<const QRgb*>(image_.constScanLine(y));
  }
  QRgb Pixel(int x, int y) const { return ScanLine(y)[x]; }
  const QImage& Image() const { return image_; }

  void FillRect(const QRect& rect, QRgb color);  // clipped to the bitmap
  void Clear(QRgb color) { FillRect(BoundsRect(), color); }

  // Copies src's srcRect into dstRect of this bitmap, stretched by
  // nearest neighbour, with src's draw mode. Both rectangles are clipped.
  void StretchDraw(const QRect& dstRect, const QRect& srcRect, const TBitmap32& src);

  void BeginUpdate() { ++updateCount_; }
  void EndUpdate() { --updateCount_; }
  // Announces a change, unless an update bracket is open.
  void Changed();

  TDrawMode DrawMode = dmOpaque;
  TStretchFilter StretchFilter = sfNearest;
  std::function<void()> OnChange;
  std::function<void()> OnResize;

 private:
  QImage image_;
  TPixelBlock block_;  // what image_ lies in, when SetSize made it
  int updateCount_ = 0;
};

// The source index, in [0, srcLength), that destination index i of a span
// of dstLength takes under nearest-neighbour stretching (pixel centres).
inline int NearestSource(int i, int srcLength, int dstLength) {
  return int((2 * qint64(i) + 1) * srcLength / (2 * qint64(dstLength)));
}
