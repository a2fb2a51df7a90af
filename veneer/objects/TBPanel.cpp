#include "TBPanel.h"

#include "TDesignLines.h"

TBPanel::TBPanel(TDesignHost& owner) : TBKel(owner) {}

void TBPanel::ApplyLine(const QString& line, TReadMode mode) {
  if (KeyOf(line) == QLatin1String("Name")) RegisterName(ValueOf(line), mode);
}
