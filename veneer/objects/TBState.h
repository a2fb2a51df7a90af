#pragma once

#include "base/TDesignLines.h"
#include "objects/TBKel.h"

// A named, stored copy of object records; applying it is the window's work.
class TBState : public TBKel {
  Q_OBJECT

 public:
  explicit TBState(TDesignHost& owner);

  // Called with the cursor on the name line; stores every line up to
  // "endState" unread and leaves the cursor on "endState".
  void ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) override;

  const TDesignLines& Lines() const { return lines_; }
  // The 1-based line of the design file that the first stored line came from.
  int FirstLine = 0;

 private:
  TDesignLines lines_;
};
