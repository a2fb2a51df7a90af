/*
 * Sets up a frameless top-level surface and updates its surface room before the base resize.
 */
#include "skin/UZForm.h"

#include "skin/OpenGlViews.h"
#include "skin/SurfaceRoom.h"

TZForm::TZForm(QWidget* owner) : TZSurface(owner, Qt::Window | Qt::FramelessWindowHint) {
  resize(396, 334);
  PrepareForOpenGlViews(*this);
}

void TZForm::Resize() {
  KeepSurfaceRoom(*this, surfaceRoom_);
  TZSurface::Resize();
}
