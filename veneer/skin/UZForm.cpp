#include "UZForm.h"

#include "OpenGlViews.h"
#include "SurfaceRoom.h"

TZForm::TZForm(QWidget* owner) : TZSurface(owner, Qt::Window | Qt::FramelessWindowHint) {
  resize(396, 334);
  PrepareForOpenGlViews(*this);
}

void TZForm::Resize() {
  KeepSurfaceRoom(*this, surfaceRoom_);
  TZSurface::Resize();
}
