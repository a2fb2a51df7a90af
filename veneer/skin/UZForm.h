#pragma once

#include "skin/TZSurface.h"

// A top-level window painted from a bitmap through a back buffer; borderless
// and hidden until shown.
class TZForm : public TZSurface {
  Q_OBJECT

 public:
  explicit TZForm(QWidget* owner = nullptr);

  void Resize() override;

 private:
  qint64 surfaceRoom_ = 0;  // see KeepSurfaceRoom
};
