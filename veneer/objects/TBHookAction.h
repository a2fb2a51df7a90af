#pragma once

#include "TBAction.h"

// A hook's action with the hook's settings: which event it listens to, whether
// it matches a part of the text, and what it sets a navigation's cancel flag to.
class TBHookAction : public TBAction {
  Q_OBJECT

 public:
  explicit TBHookAction(TDesignHost& owner);

  void ApplyLine(const QString& line, TReadMode mode) override;

  bool Fuzzy = false;
  bool Cancel = false;
  QString Source;
};
