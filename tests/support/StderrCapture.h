#pragma once

#include <unistd.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryFile>
#include <cstdio>

// Catches what this process writes to stderr (the trace) while it lives.
class TStderrCapture {
 public:
  TStderrCapture() {
    file_.open();
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    dup2(file_.handle(), STDERR_FILENO);
  }
  ~TStderrCapture() { Restore(); }
  TStderrCapture(const TStderrCapture&) = delete;
  TStderrCapture& operator=(const TStderrCapture&) = delete;

  // How often what was written so far holds text; the capture goes on.
  int Count(const QString& text) const {
    std::fflush(stderr);
    QFile written(file_.fileName());
    if (!written.open(QIODevice::ReadOnly)) return 0;
    return int(QString::fromLocal8Bit(written.readAll()).count(text));
  }

  QStringList Lines() {
    Restore();
    file_.seek(0);
    return QString::fromLocal8Bit(file_.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }

  QTemporaryFile file_;
  int saved_ = -1;
};

// The path of a trace line "veneer: install step=S path=P ok=N", unquoted.
inline QString TracedPath(const QString& line) {
  const qsizetype start = line.indexOf(QLatin1String(" path=")) + 6;
  if (start < 6 || start >= line.size()) return QString();
  if (line[start] != QLatin1Char('"')) return line.mid(start).section(QLatin1Char(' '), 0, 0);
  QString path;
  for (qsizetype i = start + 1; i < line.size() && line[i] != QLatin1Char('"'); ++i) {
    if (line[i] == QLatin1Char('\\') && i + 1 < line.size()) ++i;
    path += line[i];
  }
  return path;
}
