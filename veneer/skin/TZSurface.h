#pragma once

#include <QColor>
#include <QVector>
#include <QWidget>
#include <functional>

#include "TBitmap32.h"
#include "TLayerCollection.h"

enum TScaleMode { smNormal, smStretch, smScale, smResize };

enum TStageKind : quint32 {
  stCustom = 1,
  stClearBuffer = 2,
  stClearBackground = 3,
  stDrawBitmap = 4,
  stDrawLayers = 5,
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
// they are on screen.
class TZSurface : public QWidget {
  Q_OBJECT

 public:
  using TImgMouseEvent =
      std::function<void(TZSurface*, Qt::MouseButton, TShiftState, int, int, TCustomLayer*)>;
  using TImgMouseMoveEvent = std::function<void(TZSurface*, TShiftState, int, int, TCustomLayer*)>;
  using TNotifyEvent = std::function<void(TZSurface*)>;
  using TPaintStageEvent = std::function<void(TZSurface*, TBitmap32&, unsigned)>;

  explicit TZSurface(QWidget* parent, Qt::WindowFlags flags);
  ~TZSurface() override;

  TBitmap32 Buffer;
  int BufferSlack = 40;  // -1: the buffer always takes the exact size
  bool BufferValid = false;
  TNotifyEvent OnGDIOverlay;
  TBitmap32 Bitmap;
  TLayerCollection Layers;
  TNotifyEvent OnBitmapResize;
  TNotifyEvent OnChange;
  TNotifyEvent OnInitStages;
  TImgMouseEvent OnMouseDown;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TImgMouseMoveEvent OnMouseMove;
  TImgMouseEvent OnMouseUp;
  TPaintStageEvent OnPaintStage;
  QVector<TPaintStage> Stages;
  int UpdateCount = 0;
  TRect BitmapRectCache;
  bool CacheValid = false;
  QColor Color;
  bool AutoSize = false;

  // Property writers with their side effects.
  void SetBitmap(const TBitmap32& bitmap);
  void SetOffsetHorz(float value);
  void SetOffsetVert(float value);
  void SetScale(float value);
  void SetScaleMode(TScaleMode value);
  float OffsetHorz() const { return offsetHorz_; }
  float OffsetVert() const { return offsetVert_; }
  float Scale() const { return scale_; }
  TScaleMode ScaleMode() const { return scaleMode_; }

  virtual void PaintBuffer();
  virtual void PaintOverlay();
  virtual void BitmapResized();
  virtual void InitStages();
  virtual void ScaleChanged() {}
  virtual void AddDefaultStages();
  virtual QRect GetViewportRect() const;
  virtual void BeginUpdate() { ++UpdateCount; }
  virtual void Changed();
  virtual void EndUpdate() { --UpdateCount; }
  virtual void PaintBitmapFrame(TBitmap32& dest, int stageNum);
  virtual void ClearBackground(TBitmap32& dest, int stageNum);
  virtual void ClearBuffer(TBitmap32& dest, int stageNum);
  virtual void PaintControlFrame(TBitmap32& dest, int stageNum);
  virtual void PaintCustomStage(TBitmap32& dest, int stageNum);
  virtual void DrawBitmap(TBitmap32& dest, int stageNum);
  virtual void DrawLayers(TBitmap32& dest, int stageNum);
  virtual TRect GetBitmapRect() const;
  virtual QSize GetBitmapSize() const;

  void ResizeBuffer();
  void UpdateCache();
  // Whether the buffer would hold nothing but the bitmap: drawn opaque, at
  // its own size, over the whole viewport, by no other stage than the
  // default ones (for the cached placement).
  bool ShowsBitmapAsIs() const;
  void InvalidateCache() { CacheValid = false; }
  // Marks the rendering stale and asks for a repaint.
  void Invalidate();
  void SetBounds(int left, int top, int width, int height);
  // After every size change.
  virtual void Resize();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QSize AutoSizeFromBitmap() const;
  QRgb SurfaceColor() const { return Color.rgb() | 0xFF000000u; }

  float offsetHorz_ = 0;
  float offsetVert_ = 0;
  float scale_ = 1.0f;
  TScaleMode scaleMode_ = smNormal;
};
