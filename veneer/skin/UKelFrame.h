#pragma once

#include "TKelSkinned.h"
#include "UZFrame.h"

// A skinned, shaped child control.
class TKelFrame : public TZFrame, public TKelSkinned {
  Q_OBJECT

 public:
  explicit TKelFrame(QWidget* parent = nullptr);

  void Resize() override;
};
