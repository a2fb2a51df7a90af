#pragma once

#include <QString>
#include <QStringList>

// The Exec line of a freedesktop Desktop Entry, written and read by one set
// of quoting rules.

// One argument of an Exec line, quoted when the rules ask for it, with "%"
// doubled so that it is never read as a field code.
QString QuoteExecArgument(const QString& argument);

// The program and its arguments of an Exec line, as a launcher that passes
// no files or addresses starts it: "%%" is a percent sign, any other field
// code stands for nothing, and a word of field codes alone is no word. A
// line with a quote left open is malformed and gives no words.
QStringList ExecWords(const QString& exec);
