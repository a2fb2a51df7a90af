#pragma once

#include <QFile>
#include <QMap>
#include <QStringList>

#include "base/DesktopExec.h"

// Reads a Desktop Entry file back as a desktop would: the keys of its
// [Desktop Entry] group with their string escapes undone, and the Exec line
// split into the program and its arguments by the quoting rules.
class TDesktopEntry {
 public:
  explicit TDesktopEntry(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) Parse(QString::fromUtf8(file.readAll()));
  }
  static TDesktopEntry FromText(const QString& text) {
    TDesktopEntry entry;
    entry.Parse(text);
    return entry;
  }

  QString Value(const QString& key) const { return values_.value(key); }
  int Lines() const { return static_cast<int>(values_.size()); }

  // The Exec line as a program and its arguments; empty when malformed.
  QStringList Command() const { return ExecWords(Value(QStringLiteral("Exec"))); }

 private:
  TDesktopEntry() = default;

  void Parse(const QString& text) {
    bool inGroup = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
      if (line.startsWith(QLatin1Char('['))) inGroup = line == QLatin1String("[Desktop Entry]");
      const qsizetype eq = line.indexOf(QLatin1Char('='));
      if (inGroup && eq > 0)
        values_[line.left(eq).trimmed()] = Unescaped(line.mid(eq + 1).trimmed());
    }
  }

  static QString Unescaped(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
      if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
        text += value[i];
        continue;
      }
      const QChar next = value[++i];
      if (next == QLatin1Char('s'))
        text += QLatin1Char(' ');
      else if (next == QLatin1Char('n'))
        text += QLatin1Char('\n');
      else if (next == QLatin1Char('t'))
        text += QLatin1Char('\t');
      else if (next == QLatin1Char('r'))
        text += QLatin1Char('\r');
      else
        text += next;
    }
    return text;
  }

  QMap<QString, QString> values_;
};
