#include "UZForm.h"

#include "OpenGlViews.h"

TZForm::TZForm(QWidget* owner) : TZSurface(owner, Qt::Window | Qt::FramelessWindowHint) {
  resize(396, 334);
  PrepareForOpenGlViews(*this);
}
