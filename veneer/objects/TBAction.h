#pragma once

#include "TBKel.h"

// A target, a command and a parameter: what a button or hook does.
class TBAction : public TBKel {
  Q_OBJECT

 public:
  explicit TBAction(TDesignHost& owner);

  // The line that opens an action inside the record of its owner.
  static constexpr char kOpening[] = "Object=Action";
  static const TKeyTable kKeys;
  const TKeyTable* RecordKeys() const override { return &kKeys; }

  QString Target;
  QString Command;
  QString Parameter;
};
