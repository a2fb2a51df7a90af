#pragma once

#include "TBKel.h"

// A text label: fixed text, page title or status text.
class TBLabel : public TBKel {
  Q_OBJECT

 public:
  explicit TBLabel(TDesignHost& owner);

  void ApplyLine(const QString& line, TReadMode mode) override;
};
