#pragma once

#include <QRegion>

#include "skin/KUtilities.h"

class TZSurface;

enum TSkinShape : quint8 {
  skRectangle = 0,
  skEllipse = 1,
  skRoundRect = 2,
  skUnshaped = 3,
  skAlpha = 4
};

// What makes a surface a skinned, shaped window: a skin graphic that its
// bitmap is rebuilt from (stretched whole or by nine slices) whenever the
// skin or the size changes, and a cut of the window to a shape or to the
// bitmap's pixels above an alpha threshold. Skinned forms and frames differ
// in the corners of a rounded shape and in how a frame rebuilds an unsliced
// skin.
class TKelSkinned {
 public:
  virtual ~TKelSkinned() = default;

  void SetShape(TSkinShape value);
  void SetRegionThreshold(int value);
  // The graphic's change handler.
  void GraphicChanged();
  virtual void RebuildSkin();
  virtual void ApplyRegion();

  // Between these the skin is not rebuilt nor the window cut: what the
  // changes in between call for is done once, at the end, for the state
  // they leave. Brackets nest.
  void BeginSkinUpdate() { ++skinUpdates_; }
  void EndSkinUpdate();

  TSkinShape Shape = skRectangle;
  KGraphic* Graphic;
  int RegionThreshold = 0;

  // The region Shape cuts the window to.
  QRegion ShapeRegion() const;

 protected:
  enum TKind { kForm, kFrame };
  TKelSkinned(TZSurface& surface, TKind kind);
  // The skin's part of a size change: rebuild and recut.
  void ResizeSkin();

 private:
  void FollowSlicing();
  // The skin from src at the surface's size times scale into out.
  void BuildSkin(TBitmap32& out, const TBitmap32& src, int scale);
  // The surface's fine bitmap from the @2x image, on a screen that draws it.
  void RebuildFineSkin();
  // Rebuilds and cuts now, or at the end of the open bracket.
  void Refresh(bool rebuild, bool cut);

  TZSurface& surface_;
  TKind kind_;
  // The size the skin was last rebuilt and cut for: a size change event
  // for that same size (Qt delivers the one it held back while the window
  // was hidden) changes nothing.
  QSize skinSize_;
  int skinUpdates_ = 0;
  bool rebuildHeld_ = false;
  bool cutHeld_ = false;
};

// A bracket of BeginSkinUpdate and EndSkinUpdate for a scope.
class TSkinUpdate {
 public:
  explicit TSkinUpdate(TKelSkinned& skinned) : skinned_(skinned) { skinned_.BeginSkinUpdate(); }
  ~TSkinUpdate() { skinned_.EndSkinUpdate(); }
  TSkinUpdate(const TSkinUpdate&) = delete;
  TSkinUpdate& operator=(const TSkinUpdate&) = delete;

 private:
  TKelSkinned& skinned_;
};
