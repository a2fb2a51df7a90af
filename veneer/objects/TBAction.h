#pragma once

#include "TBKel.h"

// A target, a command and a parameter: what a button or hook does.
class TBAction : public TBKel {
  Q_OBJECT

 public:
  explicit TBAction(TDesignHost& owner);

  void ApplyLine(const QString& line, TReadMode mode) override;

  QString Target;
  QString Command;
  QString Parameter;
};
