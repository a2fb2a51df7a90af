#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

// With VENEER_TRACE=1 the browser prints one line per event to stderr:
//   veneer: <event> key=value ...
// Values that hold blanks (or are empty) stand in double quotes.
bool TraceEnabled();
void Trace(const char* event, std::initializer_list<std::pair<const char*, QString>> fields);
