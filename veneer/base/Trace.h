#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

// With VENEER_TRACE=1 the browser prints one line per event to stderr:
//   veneer: <event> key=value ...
// Values that hold blanks (or are empty) stand in double quotes.
bool TraceEnabled();
void Trace(const char* event, std::initializer_list<std::pair<const char*, QString>> fields);

// An error that the program drops by design (a failing action, a state that
// an action switches to): traced all the same as
//   veneer: error where=WHAT line=N reason=TEXT
// with the design line when there is one (line > 0).
void TraceError(const char* where, const QString& reason, int line = 0);
