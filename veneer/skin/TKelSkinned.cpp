#include "TKelSkinned.h"

#include <QPainterPath>

#include "NineSlice.h"
#include "TZSurface.h"
#include "ValueForms.h"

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
  Shape = value;
  FollowSlicing();
  RebuildSkin();
  ApplyRegion();
}

void TKelSkinned::SetRegionThreshold(int value) {
  if (value == RegionThreshold) return;
  RegionThreshold = value;
  if (Shape == skUnshaped || Shape == skAlpha) ApplyRegion();
}

void TKelSkinned::GraphicChanged() {
  if (surface_.Bitmap.Empty()) surface_.Bitmap.Assign(Graphic->GetBitmap());
  FollowSlicing();
  RebuildSkin();
  ApplyRegion();
}

void TKelSkinned::RebuildSkin() {
  if (Graphic->FileName().isEmpty()) return;
  TBitmap32& bitmap = surface_.Bitmap;
  const TBitmap32& src = Graphic->GetBitmap();
  const int w = surface_.width();
  const int h = surface_.height();
  bitmap.BeginUpdate();
  if (Graphic->Sliced()) {
    BuildNineSlice(bitmap, src, Graphic->SliceRect, w, h);
  } else if (kind_ == kForm && Shape < skAlpha) {
    // The display stretches it to the window.
    bitmap.Assign(src);
  } else if (kind_ == kFrame || Shape == skAlpha) {
    // At window size, so that an alpha region fits the window.
    bitmap.SetSize(w, h, false);
    bitmap.StretchDraw(QRect(0, 0, w, h), src.BoundsRect(), src);
  }
  bitmap.EndUpdate();
  bitmap.Changed();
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
                                     : RegionFromAlpha(surface_.Bitmap, RegionThreshold);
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
  if (Shape == skAlpha) {
    if (Graphic->FileName().isEmpty()) return;
    RebuildSkin();
    ApplyRegion();
    return;
  }
  if (!Graphic->FileName().isEmpty()) RebuildSkin();
  ApplyRegion();
}
