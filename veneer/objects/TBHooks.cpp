#include "TBHooks.h"

#include "TBHookAction.h"
#include "TDesignLines.h"

TBHooks::TBHooks(TDesignHost& owner) : TBKel(owner) {}

void TBHooks::ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) {
  for (++cursor; lines.Line(cursor) != QLatin1String("end"); ++cursor) {
    const QString line = lines.Line(cursor);
    if (KeyOf(line) != QLatin1String("Hook")) continue;
    auto* action = new TBHookAction(Owner());
    hooks_.append({ValueOf(line), action});
    ++cursor;  // the line after a "Hook" line is not read
    action->ReadRecord(lines, cursor, mode);
  }
}
