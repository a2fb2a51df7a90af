#include "skin/TKelSkinned.h"

#include <QPainterPath>
#include <utility>

#include "base/ValueForms.h"
#include "skin/NineSlice.h"
#include "skin/TZSurface.h"

namespace {

// The alpha region of a skin. Buttons that show one image share its keyed
// copy, so they come one after another with the same pixels: the last
// region made is kept for them. An image's cache key changes with any write
// into its pixels.
QRegion SkinAlphaRegion(const TBitmap32& skin, int threshold) {
  static qint64 lastImage = 0;
  static int lastThreshold = 0;
  static QRegion last;
  const qint64 image = skin.Image().cacheKey();
  if (image != lastImage || threshold != lastThreshold) {
    last = RegionFromAlpha(skin, threshold);
    lastImage = image;
    lastThreshold = threshold;
  }
  return last;
}

}  // namespace

TKelSkinned::TKelSkinned(TZSurface& surface, TKind kind)
    : Graphic(new KGraphic(&surface)), surface_(surface), kind_(kind) {
  Graphic->SetOnChange([this](KGraphic*) { GraphicChanged(); });
  // The skin is rebuilt at the surface's size: no larger than a screen shows.
  surface_.setMaximumSize(kMaxExtent, kMaxExtent);
}

void TKelSkinned::FollowSlicing() {
  surface_.SetScaleMode(Graphic->Sliced() ? smNormal : smStretch);
}

void TKelSkinned::SetShape(TSkinShape value) {
  // The skin follows every change that it depends on, and so does the cut,
  // except after a size change that an alpha shape with no image skips.
  if (value == Shape && surface_.size() == skinSize_) return;
  Shape = value;
  FollowSlicing();
  Refresh(true, true);
}

void TKelSkinned::SetRegionThreshold(int value) {
  if (value == RegionThreshold) return;
  RegionThreshold = value;
  if (Shape == skUnshaped || Shape == skAlpha) Refresh(false, true);
}

void TKelSkinned::GraphicChanged() {
  if (surface_.Bitmap.Empty()) surface_.Bitmap.Assign(Graphic->GetBitmap());
  FollowSlicing();
  Refresh(true, true);
}

void TKelSkinned::Refresh(bool rebuild, bool cut) {
  rebuildHeld_ = rebuildHeld_ || rebuild;
  cutHeld_ = cutHeld_ || cut;
  if (skinUpdates_ > 0) return;
  // Cleared first: a rebuild that changes the size comes back here.
  const bool rebuildNow = std::exchange(rebuildHeld_, false);
  const bool cutNow = std::exchange(cutHeld_, false);
  if (rebuildNow) RebuildSkin();
  if (cutNow) ApplyRegion();
}

void TKelSkinned::EndSkinUpdate() {
  if (--skinUpdates_ == 0) Refresh(false, false);
}

void TKelSkinned::RebuildSkin() {
  if (Graphic->FileName().isEmpty()) return;
  TBitmap32& bitmap = surface_.Bitmap;
  const TBitmap32& src = Graphic->GetBitmap();
  bitmap.BeginUpdate();
  BuildSkin(bitmap, src, 1);
  // No room in the pixel budget for the skin at this size: the skin as it
  // is, which the surface shows stretched or at its own size.
  if (bitmap.Empty()) bitmap.Assign(src);
  RebuildFineSkin();
  bitmap.EndUpdate();
  bitmap.Changed();
}

void TKelSkinned::RebuildFineSkin() {
  TBitmap32& fine = surface_.FineBitmap;
  const TBitmap32* src = surface_.devicePixelRatioF() >= 2 ? Graphic->GetFineBitmap() : nullptr;
  if (src) BuildSkin(fine, *src, 2);
  // Only a twin of the skin at twice its size is drawn; the skin shown as
  // it is for want of room has none.
  if (!src || fine.Size() != surface_.Bitmap.Size() * 2) fine.SetSize(0, 0);
}

void TKelSkinned::BuildSkin(TBitmap32& out, const TBitmap32& src, int scale) {
  const int w = surface_.width() * scale;
  const int h = surface_.height() * scale;
  if (Graphic->Sliced()) {
    const TRect& s = Graphic->SliceRect;
    BuildNineSlice(out, src, {s.Left * scale, s.Top * scale, s.Right * scale, s.Bottom * scale}, w,
                   h);
  } else if (kind_ == kForm && Shape < skAlpha) {
    // The display stretches it to the window.
    out.Assign(src);
  } else if (kind_ == kFrame || Shape == skAlpha) {
    // At window size, so that an alpha region fits the window; a skin of
    // that size already is taken as it is, shared.
    if (src.Size() == QSize(w, h)) {
      out.Assign(src);
    } else {
      out.SetSize(w, h, false);
      out.StretchDraw(QRect(0, 0, w, h), src.BoundsRect(), src);
    }
  }
}

QRegion TKelSkinned::ShapeRegion() const {
  const QRect rect(0, 0, surface_.width(), surface_.height());
  switch (Shape) {
    case skEllipse:
      return QRegion(rect, QRegion::Ellipse);
    case skRoundRect: {
      const qreal corner = kind_ == kForm ? 10 : 4;  // the corner ellipse's width and height
      QPainterPath path;
      path.addRoundedRect(rect, corner / 2, corner / 2);
      return QRegion(path.toFillPolygon().toPolygon());
    }
    case skAlpha:
      return surface_.Bitmap.Empty() ? QRegion(rect)
                                     : SkinAlphaRegion(surface_.Bitmap, RegionThreshold);
    default:
      return QRegion(rect);
  }
}

void TKelSkinned::ApplyRegion() {
  if (Shape == skUnshaped) {
    surface_.clearMask();
    skinSize_ = surface_.size();
    return;
  }
  const QRegion region = ShapeRegion();
  // Qt reads an empty mask as no mask at all; a window with nothing inside
  // its region gets a mask that lies wholly outside it.
  surface_.setMask(region.isEmpty() ? QRegion(-1, -1, 1, 1) : region);
  skinSize_ = surface_.size();
}

void TKelSkinned::ResizeSkin() {
  if (surface_.size() == skinSize_) return;
  const bool file = !Graphic->FileName().isEmpty();
  if (Shape == skAlpha && !file) return;
  Refresh(file, true);
}
