#include "TBLabel.h"

#include "TDesignLines.h"

TBLabel::TBLabel(TDesignHost& owner) : TBKel(owner) {}

void TBLabel::ApplyLine(const QString& line, TReadMode mode) {
  if (KeyOf(line) == QLatin1String("Name")) RegisterName(ValueOf(line), mode);
}
