#include "TBHookAction.h"

#include "TDesignLines.h"
#include "ValueForms.h"

TBHookAction::TBHookAction(TDesignHost& owner) : TBAction(owner) {}

void TBHookAction::ApplyLine(const QString& line, TReadMode mode) {
  TBAction::ApplyLine(line, mode);
  const QString key = KeyOf(line);
  if (key == QLatin1String("Fuzzy"))
    Fuzzy = StrToBool(ValueOf(line));
  else if (key == QLatin1String("Cancel"))
    Cancel = StrToBool(ValueOf(line));
  else if (key == QLatin1String("Source"))
    Source = ValueOf(line);
}
