#pragma once

#include <QString>
#include <QStringList>

// The program the user's desktop starts for a kind of client ("Mail",
// "News", "Calendar", "Internet Call", "Contacts"), as a program and its
// arguments; an empty program when none is registered.
struct TClientCommand {
  QString program;
  QStringList arguments;
};
TClientCommand DefaultClientCommand(const QString& kind, bool expandProgramFiles);

// Splits a registered command line into program and parameters the way the
// platform's client registry is read: no "/" means no parameters; otherwise
// the program ends one character before the first "/".
TClientCommand SplitClientCommand(const QString& command);
