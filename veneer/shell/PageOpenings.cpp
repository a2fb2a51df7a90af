#include "shell/PageOpenings.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QWidget>

#include "base/TOpenQuota.h"

namespace {

// A few a second, as a person clicks; a handful open at once (each is a
// whole browser).
constexpr int kPerSecond = 3;
constexpr int kOpenAtOnce = 6;
// How long a browser started for a page has to end before it is killed.
constexpr int kEndWaitMs = 3000;

TOpenQuota& Quota() {
  static TOpenQuota quota(kPerSecond, kOpenAtOnce);
  return quota;
}

QList<QPointer<QObject>>& OpenedByPages() {
  static QList<QPointer<QObject>> opened;
  return opened;
}

void End(QObject* opened) {
  if (auto* process = qobject_cast<QProcess*>(opened)) {
    process->terminate();
    if (!process->waitForFinished(kEndWaitMs)) {
      process->kill();
      process->waitForFinished(kEndWaitMs);
    }
  }
  delete opened;
}

}  // namespace

QString PageOpeningRefusal() {
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  return Quota().Refusal(clock.elapsed());
}

void TrackPageOpening(QObject* opened) {
  Quota().Opened();
  OpenedByPages() << opened;
  QObject::connect(opened, &QObject::destroyed, [opened] {
    Quota().Closed();
    OpenedByPages().removeIf(
        [opened](const QPointer<QObject>& o) { return !o || o.data() == opened; });
  });
}

void StartPageProcess(const QString& program, const QStringList& arguments, const QString& folder) {
  auto* process = new QProcess;
  // Its trace goes where ours goes.
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setWorkingDirectory(folder);
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError e) {
    if (e == QProcess::FailedToStart) process->deleteLater();
  });
  TrackPageOpening(process);
  process->start(program, arguments);
}

void EndPageOpenings() {
  // Closing one may close others: each is taken while it is still there.
  const QList<QPointer<QObject>> opened = OpenedByPages();
  for (const QPointer<QObject>& object : opened)
    if (object) End(object);
}
