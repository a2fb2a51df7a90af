/*
 * Declares a window that is both TZForm and TKelSkinned; moc needs the QObject base first.
 */
#pragma once

#include "skin/TKelSkinned.h"
#include "skin/UZForm.h"

// A skinned, shaped top-level window.
class TKelForm : public TZForm, public TKelSkinned {
  Q_OBJECT

 public:
  explicit TKelForm(QWidget* owner = nullptr);

  void Resize() override;

 private:
  void FitToScreens();
};
