#include "TBToolWeb.h"

#include "TBHooks.h"
#include "TDesignLines.h"

TBToolWeb::TBToolWeb(TDesignHost& owner) : TBKel(owner), Hooks(new TBHooks(owner)) {}

void TBToolWeb::ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) {
  ReadLines(lines, cursor, mode, QStringLiteral("Object=Hooks"), Hooks);
}

void TBToolWeb::ApplyLine(const QString& line, TReadMode mode) {
  if (KeyOf(line) == QLatin1String("Name")) RegisterName(ValueOf(line), mode);
}
