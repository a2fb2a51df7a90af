#include "base/DesktopExec.h"

namespace {

// Characters that make an argument need quotes.
const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");

// Characters that a backslash escapes inside quotes.
bool EscapedInQuotes(QChar c) {
  return c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
         c == QLatin1Char('\\');
}

// What separates the words of an Exec line: the blanks that the writer
// always quotes, so that any other character stays inside its word.
bool Separates(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

}  // namespace

QString QuoteExecArgument(const QString& argument) {
  QString text = argument;
  text.replace(QLatin1Char('%'), QLatin1String("%%"));
  bool reserved = text.isEmpty();
  for (const QChar c : text)
    if (kReserved.contains(c)) reserved = true;
  if (!reserved) return text;
  QString quoted = QStringLiteral("\"");
  for (const QChar c : text) {
    if (EscapedInQuotes(c)) quoted += QLatin1Char('\\');
    quoted += c;
  }
  return quoted + QLatin1Char('"');
}

QStringList ExecWords(const QString& exec) {
  QStringList words;
  QString word;
  bool quoted = false;
  // Whether the word has begun: a quoted empty argument is a word, a field
  // code alone is not.
  bool inWord = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    if (quoted && c == QLatin1Char('\\') && i + 1 < exec.size()) {
      word += exec[++i];
    } else if (c == QLatin1Char('"')) {
      quoted = !quoted;
      inWord = true;
    } else if (c == QLatin1Char('%') && i + 1 < exec.size()) {
      if (exec[++i] == QLatin1Char('%')) {
        word += c;
        inWord = true;
      }
    } else if (!quoted && Separates(c)) {
      if (inWord) words << word;
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) return {};
  if (inWord) words << word;
  return words;
}
