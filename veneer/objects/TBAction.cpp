#include "TBAction.h"

#include "TDesignLines.h"

TBAction::TBAction(TDesignHost& owner) : TBKel(owner) {}

void TBAction::ApplyLine(const QString& line, TReadMode) {
  const QString key = KeyOf(line);
  if (key == QLatin1String("Target"))
    Target = ValueOf(line);
  else if (key == QLatin1String("Command"))
    Command = ValueOf(line);
  else if (key == QLatin1String("Parameter"))
    Parameter = ValueOf(line);
}
