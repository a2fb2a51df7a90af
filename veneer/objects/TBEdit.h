#pragma once

#include "TBKel.h"

// An address edit.
class TBEdit : public TBKel {
  Q_OBJECT

 public:
  explicit TBEdit(TDesignHost& owner);

  void ApplyLine(const QString& line, TReadMode mode) override;
};
