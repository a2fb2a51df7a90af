#pragma once

#include <QColor>
#include <QVector>
#include <QWidget>

#include "skin/TBitmap32.h"

enum TScaleMode { smNormal, smStretch, smScale, smResize };

enum TStageKind : quint32 {
  stCustom = 1,
  stClearBuffer = 2,
  stClearBackground = 3,
  stDrawBitmap = 4,
  stDrawLayers = 5,  // nothing lies over a surface: passed over
  stControlFrame = 6,
  stBitmapFrame = 7,
};

struct TPaintStage {
  bool DesignTime = false;
  bool RunTime = true;
  quint32 Kind = 0;
  quint32 Parameter = 0;
};

// The keys and buttons held during a mouse event.
struct TShiftState {
  Qt::KeyboardModifiers keys;
  Qt::MouseButtons buttons;
};

// A window or child control whose whole area is painted from a 32-bit bitmap
// through a back buffer, rendered by an ordered list of paint stages and
// kept until something invalidates it; one copy to the screen per paint.
// When the stages would only copy an opaque bitmap that covers the surface
// at its own size (a skin built at the window's size), the bitmap is shown
// as it is and no buffer is held.
// Top-level windows (TZForm) and child frames (TZFrame) differ only in what
// they are on screen. What happens on the surface is told by its signals.
class TZSurface : public QWidget {
  Q_OBJECT

 public:
  explicit TZSurface(QWidget* parent, Qt::WindowFlags flags);
  ~TZSurface() override;

  TBitmap32 Buffer;
  int BufferSlack = 40;  // -1: the buffer always takes the exact size
  bool BufferValid = false;
  TBitmap32 Bitmap;
  // The bitmap at twice its resolution, drawn instead of it on a screen of
  // a device pixel ratio of 2 or more; empty when there is none. Places and
  // sizes stay the bitmap's.
  TBitmap32 FineBitmap;
  QVector<TPaintStage> Stages;
  bool CacheValid = false;
  QColor Color;

  // Property writers with their side effects.
  void SetScale(float value);
  void SetScaleMode(TScaleMode value);
  float Scale() const { return scale_; }
  TScaleMode ScaleMode() const { return scaleMode_; }

  void PaintBuffer();
  void BeginUpdate() { ++updateCount_; }
  void Changed();
  void EndUpdate() { --updateCount_; }
  TRect GetBitmapRect() const;
  QSize GetBitmapSize() const;

  void ResizeBuffer();
  void UpdateCache();
  // Marks the rendering stale and asks for a repaint.
  void Invalidate();
  void SetBounds(int left, int top, int width, int height);
  // After every size change.
  virtual void Resize();

 signals:
  // A press or release of a mouse button on the surface itself (not on a
  // child control), at x, y in the surface.
  void MouseDown(Qt::MouseButton button, TShiftState shift, int x, int y);
  void MouseUp(Qt::MouseButton button, TShiftState shift, int x, int y);
  // Something that shows changed (outside an update bracket).
  void SurfaceChanged();
  // A custom stage paints into the buffer.
  void PaintStage(TBitmap32& buffer, int stage);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void AddDefaultStages();
  QRect GetViewportRect() const;
  void ClearBackground(TBitmap32& dest);
  void DrawBitmap(TBitmap32& dest);
  // The device pixels a design pixel is painted with: 2 where the fine
  // bitmap is drawn (only by the default stages, which know no other), 1
  // where the screen scales the bitmap itself.
  int PaintScale() const;
  const TBitmap32& Drawn() const { return pixelScale_ == 2 ? FineBitmap : Bitmap; }
  bool OnlyDefaultStages() const;
  void BitmapResized();
  void InvalidateCache() { CacheValid = false; }
  // Whether the buffer would hold nothing but the drawn bitmap: opaque, at
  // its own size, over the whole viewport, by no other stage than the
  // default ones (for the cached placement).
  bool ShowsBitmapAsIs() const;
  QRgb SurfaceColor() const { return Color.rgb() | 0xFF000000u; }

  int updateCount_ = 0;
  TRect bitmapRectCache_;
  float scale_ = 1.0f;
  int pixelScale_ = 1;  // what the buffer is painted at
  TScaleMode scaleMode_ = smNormal;
};
