#pragma once

#include "TBKel.h"

class TBHooks;

// A tool web view: a further browser with its own hooks.
class TBToolWeb : public TBKel {
  Q_OBJECT

 public:
  explicit TBToolWeb(TDesignHost& owner);

  void ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) override;
  void ApplyLine(const QString& line, TReadMode mode) override;

  TBHooks* Hooks;
};
