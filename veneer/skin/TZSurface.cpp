#include "skin/TZSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "skin/ScreenCursor.h"

namespace {

// Nearest integer, ties to even.
int RoundEven(double value) {
  return int(std::nearbyint(value));
}

TShiftState ShiftOf(const QMouseEvent* event) {
  return {event->modifiers(), event->buttons()};
}

// A focus rectangle: a dotted frame that inverts what lies under it.
void DrawFocusRect(TBitmap32& dest, const QRect& rect) {
  const QRect r = rect.intersected(dest.BoundsRect());
  if (r.isEmpty()) return;
  const auto flip = [&](int x, int y) {
    if (((x + y) & 1) == 0) dest.ScanLine(y)[x] ^= 0x00FFFFFFu;
  };
  for (int x = r.left(); x <= r.right(); ++x) {
    flip(x, r.top());
    if (r.bottom() != r.top()) flip(x, r.bottom());
  }
  for (int y = r.top() + 1; y < r.bottom(); ++y) {
    flip(r.left(), y);
    if (r.right() != r.left()) flip(r.right(), y);
  }
}

}  // namespace

TZSurface::TZSurface(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
  // The surface paints every pixel itself and never has its background erased.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  Color = palette().color(QPalette::Button);
  Bitmap.OnChange = [this] { Changed(); };
  Bitmap.OnResize = [this] { BitmapResized(); };
  AddDefaultStages();
}

TZSurface::~TZSurface() {
  // No notification while the parts go.
  BeginUpdate();
  Bitmap.OnChange = nullptr;
  Bitmap.OnResize = nullptr;
}

void TZSurface::AddDefaultStages() {
  Stages.append({true, true, stClearBackground, 0});
  Stages.append({true, false, stControlFrame, 0});
  Stages.append({true, true, stDrawBitmap, 0});
  Stages.append({true, false, stBitmapFrame, 0});
  Stages.append({true, true, stDrawLayers, 0x80000000u});
}

QRect TZSurface::GetViewportRect() const {
  return QRect(0, 0, width(), height());
}

void TZSurface::SetScale(float value) {
  value = std::max(value, 0.001f);
  if (value == scale_) return;
  InvalidateCache();
  scale_ = value;
  Changed();
}

void TZSurface::SetScaleMode(TScaleMode value) {
  if (value == scaleMode_) return;
  InvalidateCache();
  scaleMode_ = value;
  Changed();
}

void TZSurface::Changed() {
  if (updateCount_ != 0) return;
  Invalidate();
  emit SurfaceChanged();
}

void TZSurface::Invalidate() {
  BufferValid = false;
  CacheValid = false;
  update();
}

void TZSurface::SetBounds(int left, int top, int width, int height) {
  BufferValid = false;
  setGeometry(left, top, width, height);
}

void TZSurface::ResizeBuffer() {
  const QRect viewport = GetViewportRect();
  const QSize need(std::max(viewport.width(), 0) * pixelScale_,
                   std::max(viewport.height(), 0) * pixelScale_);
  if (Buffer.Size() == need || (Buffer.Empty() && need.isEmpty())) return;
  QSize next = need;
  if (BufferSlack != -1) {
    const auto axis = [&](int current, int needed) {
      if (current < needed) return needed + BufferSlack;
      if (needed < current - BufferSlack) return needed;
      return current;
    };
    next = QSize(axis(Buffer.Width(), need.width()), axis(Buffer.Height(), need.height()));
    if (next == Buffer.Size()) return;
  }
  Buffer.SetSize(next.width(), next.height());
  BufferValid = false;
}

void TZSurface::UpdateCache() {
  if (CacheValid) return;
  bitmapRectCache_ = GetBitmapRect();
  CacheValid = true;
}

QSize TZSurface::GetBitmapSize() const {
  const int w = width();
  const int h = height();
  if (Bitmap.Empty() || w == 0 || h == 0) return QSize(0, 0);
  const int bw = Bitmap.Width();
  const int bh = Bitmap.Height();
  switch (scaleMode_) {
    case smNormal:
      return QSize(bw, bh);
    case smStretch:
      return QSize(w, h);
    case smResize: {
      const float sx = float(w) / float(bw);
      const float sy = float(h) / float(bh);
      if (sx >= sy) return QSize(RoundEven(double(bw) * double(sy)), h);
      return QSize(w, RoundEven(double(bh) * double(sx)));
    }
    default:
      return QSize(RoundEven(double(bw) * double(scale_)), RoundEven(double(bh) * double(scale_)));
  }
}

TRect TZSurface::GetBitmapRect() const {
  if (Bitmap.Empty()) return TRect{};
  const QSize s = GetBitmapSize();
  return TRect{0, 0, s.width(), s.height()};
}

void TZSurface::PaintBuffer() {
  UpdateCache();
  for (int i = 0; i < Stages.size(); ++i) {
    const TPaintStage& stage = Stages[i];
    if (!stage.RunTime) continue;  // the running program; nothing is designed here
    switch (stage.Kind) {
      case stCustom:
        emit PaintStage(Buffer, i);
        break;
      case stClearBuffer:
        Buffer.Clear(SurfaceColor());
        break;
      case stClearBackground:
        ClearBackground(Buffer);
        break;
      case stDrawBitmap:
        DrawBitmap(Buffer);
        break;
      case stControlFrame:
        DrawFocusRect(Buffer, QRect(0, 0, width(), height()));
        break;
      case stBitmapFrame:
        DrawFocusRect(Buffer, bitmapRectCache_.ToQRect());
        break;
      default:  // layers too: none lies over a surface
        break;
    }
  }
  BufferValid = true;
}

void TZSurface::ClearBackground(TBitmap32& dest) {
  const TBitmap32& drawn = Drawn();
  if (drawn.Empty() || drawn.DrawMode != dmOpaque) {
    dest.Clear(SurfaceColor());
    return;
  }
  const int s = pixelScale_;
  const TRect& d = bitmapRectCache_;
  const TRect r{d.Left * s, d.Top * s, d.Right * s, d.Bottom * s};
  const int w = width() * s;
  const int h = height() * s;
  if (r.Left <= 0 && r.Right >= w && r.Top <= 0 && r.Bottom >= h) return;
  const QRgb c = SurfaceColor();
  dest.FillRect(TRect{0, 0, w, r.Top}.ToQRect(), c);
  dest.FillRect(TRect{0, r.Bottom, w, h}.ToQRect(), c);
  dest.FillRect(TRect{0, r.Top, r.Left, r.Bottom}.ToQRect(), c);
  dest.FillRect(TRect{r.Right, r.Top, w, r.Bottom}.ToQRect(), c);
}

void TZSurface::DrawBitmap(TBitmap32& dest) {
  const TBitmap32& drawn = Drawn();
  const TRect r = bitmapRectCache_;
  if (drawn.Empty() || r.Right <= r.Left || r.Bottom <= r.Top) return;
  const int s = pixelScale_;
  dest.StretchDraw(QRect(r.Left * s, r.Top * s, (r.Right - r.Left) * s, (r.Bottom - r.Top) * s),
                   drawn.BoundsRect(), drawn);
}

int TZSurface::PaintScale() const {
  const bool fine = devicePixelRatioF() >= 2 && !FineBitmap.Empty() &&
                    FineBitmap.Size() == Bitmap.Size() * 2 && OnlyDefaultStages();
  return fine ? 2 : 1;
}

void TZSurface::BitmapResized() {
  InvalidateCache();
  Invalidate();
}

void TZSurface::Resize() {
  // The buffer follows at the next paint: a control that is never painted
  // (a button that has no image yet, thousands of them) holds none.
  InvalidateCache();
  BufferValid = false;
}

void TZSurface::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Resize();
}

bool TZSurface::ShowsBitmapAsIs() const {
  const TBitmap32& drawn = Drawn();
  if (drawn.Empty() || drawn.DrawMode != dmOpaque) return false;
  const TRect r = bitmapRectCache_;
  const QRect viewport = GetViewportRect();
  const int s = pixelScale_;
  if (r.Left != 0 || r.Top != 0 || r.Right * s != drawn.Width() || r.Bottom * s != drawn.Height() ||
      r.Right < viewport.width() || r.Bottom < viewport.height())
    return false;
  return OnlyDefaultStages();
}

bool TZSurface::OnlyDefaultStages() const {
  return std::all_of(Stages.cbegin(), Stages.cend(), [](const TPaintStage& stage) {
    return !stage.RunTime || stage.Kind == stClearBackground || stage.Kind == stDrawBitmap ||
           stage.Kind == stDrawLayers;
  });
}

void TZSurface::paintEvent(QPaintEvent*) {
  UpdateCache();
  if (const int scale = PaintScale(); scale != pixelScale_) {
    pixelScale_ = scale;
    BufferValid = false;
  }
  const TBitmap32* shown = &Drawn();
  if (!ShowsBitmapAsIs()) {
    ResizeBuffer();
    if (!BufferValid) PaintBuffer();
    // No room in the pixel budget for a buffer: the bitmap as it is.
    if (!Buffer.Empty()) shown = &Buffer;
  } else if (!Buffer.Empty()) {
    Buffer.SetSize(0, 0);
    BufferValid = false;
  }
  const QRect r = GetViewportRect();
  if (shown->Empty() || r.isEmpty()) return;
  // The same bits as an image without alpha: the screen ignores alpha, and
  // Qt copies such an image as fast as memory allows.
  const QImage& image = shown->Image();
  QImage view(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
              QImage::Format_RGB32);
  // The buffer and the bitmap it is drawn from share one scale.
  const int s = pixelScale_;
  view.setDevicePixelRatio(s);
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPointF(r.topLeft()), view, QRectF(0, 0, r.width() * s, r.height() * s));
}

void TZSurface::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // A press that a child control (a label, the browsing area) let pass is
  // not on the surface itself: it goes no further.
  if (childAt(p)) return;
  // Qt holds the mouse for the surface while any button is down.
  emit MouseDown(event->button(), ShiftOf(event), p.x(), p.y());
}

void TZSurface::mouseMoveEvent(QMouseEvent*) {
  // The surface's cursor stands over the whole application while the
  // pointer moves over it.
  SetScreenCursor(this);
}

void TZSurface::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MouseUp(event->button(), ShiftOf(event), p.x(), p.y());
}

void TZSurface::leaveEvent(QEvent* event) {
  ResetScreenCursor();
  QWidget::leaveEvent(event);
}
