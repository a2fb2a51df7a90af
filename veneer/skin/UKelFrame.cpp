#include "UKelFrame.h"

TKelFrame::TKelFrame(QWidget* parent) : TZFrame(parent), TKelSkinned(*this, kFrame) {}

void TKelFrame::Resize() {
  TZFrame::Resize();
  ResizeSkin();
}
