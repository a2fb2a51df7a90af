#pragma once

#include "objects/TBKel.h"

// A target, a command and a parameter: what a button or hook does.
class TBAction : public TBKel {
  Q_OBJECT

 public:
  explicit TBAction(TDesignHost& owner);

  // Its record stands inside the record of its owner.
  static constexpr char kKind[] = "Action";
  static const TKeyTable kKeys;
  const TKeyTable* RecordKeys() const override { return &kKeys; }

  QString Target;
  QString Command;
  QString Parameter;
};
