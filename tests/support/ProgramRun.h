#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

// Runs one of our programs in a folder of its own, with its own settings
// store and engine stores, and reads its stderr lines.
class TProgramRun {
 public:
  TProgramRun(const QString& program, const QString& folder, const QStringList& arguments = {},
              const QProcessEnvironment& extra = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), config_.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), config_.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("VENEER_TRACE"), QStringLiteral("1"));
    for (const QString& key : extra.keys()) env.insert(key, extra.value(key));
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(folder);
    process_.start(program, arguments);
  }
  ~TProgramRun() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(10000);
    }
  }

  QString ConfigHome() const { return config_.path(); }

  // Waits until a stderr line starts with prefix (the nth such line, from
  // 0); returns it, or an empty text when the program ended or the time ran
  // out first.
  QString WaitForLine(const QString& prefix, int timeoutMs = 60000, int nth = 0) {
    QElapsedTimer timer;
    timer.start();
    for (;;) {
      if (const QString line = NthLine(prefix, nth); !line.isEmpty()) return line;
      if (timer.elapsed() > timeoutMs) return QString();
      if (process_.state() == QProcess::NotRunning) {
        ReadLines();
        return NthLine(prefix, nth);
      }
      WaitAMoment();
    }
  }

  // Waits for the end; returns the exit code, or -1 if it did not end.
  int WaitForExit(int timeoutMs = 60000) {
    QElapsedTimer timer;
    timer.start();
    while (process_.state() != QProcess::NotRunning && timer.elapsed() <= timeoutMs) WaitAMoment();
    if (process_.state() != QProcess::NotRunning) return -1;
    ReadLines();
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }

  const QStringList& Lines() const { return lines_; }
  bool Running() const { return process_.state() == QProcess::Running; }

 private:
  // Events go on meanwhile, so that a server of the test's own answers.
  void WaitAMoment() {
    QEventLoop wait;
    QTimer::singleShot(100, &wait, &QEventLoop::quit);
    QObject::connect(&process_, &QProcess::readyReadStandardError, &wait, &QEventLoop::quit);
    QObject::connect(&process_, &QProcess::finished, &wait, &QEventLoop::quit);
    wait.exec();
    ReadLines();
  }

  QString NthLine(const QString& prefix, int nth) const {
    for (const QString& line : std::as_const(lines_))
      if (line.startsWith(prefix) && nth-- == 0) return line;
    return QString();
  }

  void ReadLines() {
    partial_ += QString::fromLocal8Bit(process_.readAllStandardError());
    qsizetype nl;
    while ((nl = partial_.indexOf(QLatin1Char('\n'))) >= 0) {
      lines_ << partial_.left(nl);
      partial_.remove(0, nl + 1);
    }
  }

  QTemporaryDir config_;
  QProcess process_;
  QString partial_;
  QStringList lines_;
};
