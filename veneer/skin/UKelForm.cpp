#include "UKelForm.h"

TKelForm::TKelForm(QWidget* owner) : TZForm(owner), TKelSkinned(*this, kForm) {
  setWindowTitle(QStringLiteral("KelForm"));
}

void TKelForm::Resize() {
  ResizeSkin();
  TZForm::Resize();
}
