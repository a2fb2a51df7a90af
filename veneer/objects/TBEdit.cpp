#include "TBEdit.h"

#include "TDesignLines.h"

TBEdit::TBEdit(TDesignHost& owner) : TBKel(owner) {}

void TBEdit::ApplyLine(const QString& line, TReadMode mode) {
  if (KeyOf(line) == QLatin1String("Name")) RegisterName(ValueOf(line), mode);
}
