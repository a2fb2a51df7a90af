#pragma once

#include "TBKel.h"

// A skinned panel window that holds buttons, labels and edits.
class TBPanel : public TBKel {
  Q_OBJECT

 public:
  explicit TBPanel(TDesignHost& owner);

  void ApplyLine(const QString& line, TReadMode mode) override;
};
