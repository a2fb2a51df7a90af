#include "base/Trace.h"

#include <cstdio>

bool TraceEnabled() {
  // Read once, at the first call; later changes to the environment have no effect.
  static const bool enabled = qgetenv("VENEER_TRACE") == "1";
  return enabled;
}

namespace {

QString Quoted(const QString& value) {
  bool needsQuotes = value.isEmpty();
  for (const QChar c : value)
    if (c.isSpace() || c == QLatin1Char('"')) needsQuotes = true;
  if (!needsQuotes) return value;
  QString escaped = value;
  // Backslashes go first, or those added before quotes would be doubled too: a"b becomes "a\"b".
  escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
      .replace(QLatin1Char('"'), QLatin1String("\\\""));
  return QLatin1Char('"') + escaped + QLatin1Char('"');
}

}  // namespace

void Trace(const char* event, std::initializer_list<std::pair<const char*, QString>> fields) {
  if (!TraceEnabled()) return;
  QString line = QStringLiteral("veneer: ") + QLatin1String(event);
  for (const auto& [key, value] : fields)
    line += QLatin1Char(' ') + QLatin1String(key) + QLatin1Char('=') + Quoted(value);
  line += QLatin1Char('\n');
  std::fputs(line.toLocal8Bit().constData(), stderr);
  // Flushed at once, so the line is not lost if the program dies right after.
  std::fflush(stderr);
}

void TraceError(const char* where, const QString& reason, int line) {
  if (line > 0)
    Trace("error",
          {{"where", QLatin1String(where)}, {"line", QString::number(line)}, {"reason", reason}});
  else
    Trace("error", {{"where", QLatin1String(where)}, {"reason", reason}});
}
