#pragma once

#include <QList>

#include "TBKel.h"

class TBHookAction;

// A web view's hook list: match texts with their actions, in file order.
class TBHooks : public TBKel {
  Q_OBJECT

 public:
  explicit TBHooks(TDesignHost& owner);

  // Called on the "Object=Hooks" line; returns on the "end" that closes the list.
  void ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) override;

  int Count() const { return int(hooks_.size()); }
  const QString& MatchText(int i) const { return hooks_.at(i).match; }
  TBHookAction* HookAction(int i) const { return hooks_.at(i).action; }

 private:
  struct THook {
    QString match;
    TBHookAction* action;  // owned by the main window
  };
  QList<THook> hooks_;
};
