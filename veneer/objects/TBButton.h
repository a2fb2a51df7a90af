#pragma once

#include "TBKel.h"

class TBAction;

// An image button on the main window or a panel, with one action.
class TBButton : public TBKel {
  Q_OBJECT

 public:
  explicit TBButton(TDesignHost& owner);

  void ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) override;
  void ApplyLine(const QString& line, TReadMode mode) override;

  TBAction* Action;
};
