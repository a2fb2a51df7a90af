#include "TBButton.h"

#include "TBAction.h"
#include "TDesignLines.h"

TBButton::TBButton(TDesignHost& owner) : TBKel(owner), Action(new TBAction(owner)) {}

void TBButton::ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) {
  ReadLines(lines, cursor, mode, QStringLiteral("Object=Action"), Action);
}

void TBButton::ApplyLine(const QString& line, TReadMode mode) {
  if (KeyOf(line) == QLatin1String("Name")) RegisterName(ValueOf(line), mode);
}
