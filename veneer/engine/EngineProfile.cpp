/*
 * Makes the engine profile on the first call and returns the same one from then on. The process
 * that gets the lock file in the data folder keeps its stores on disk; otherwise the profile lives
 * in memory.
 */
#include "engine/EngineProfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QWebEngineProfile>

#include "base/Trace.h"

QWebEngineProfile* ProgramProfile() {
  static QPointer<QWebEngineProfile> profile;
  if (profile) return profile;
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  const QString storage = QDir(data).filePath(QStringLiteral("engine"));
  // Held until the process ends; a holder that died leaves a lock that the
  // next start takes over (its process is gone).
  static QLockFile lock(QDir(data).filePath(QStringLiteral("engine.lock")));
  // Zero turns off staleness by age. With the default of 30 seconds, a holder still running could
  // lose its lock to a second process.
  lock.setStaleLockTime(0);
  QCoreApplication* app = QCoreApplication::instance();
  // The folder must exist before a lock file can be made in it. The single try does not wait, so a
  // held lock does not delay the start.
  if (QDir().mkpath(data) && lock.tryLock(0)) {
    profile = new QWebEngineProfile(QStringLiteral("engine"), app);
    profile->setPersistentStoragePath(storage);
    profile->setCachePath(QDir(cache).filePath(QStringLiteral("engine")));
    Trace("profile", {{"storage", QStringLiteral("disk")}, {"path", storage}});
  } else {
    profile = new QWebEngineProfile(app);
    Trace("profile",
          {{"storage", QStringLiteral("memory")},
           {"reason", lock.error() == QLockFile::LockFailedError
                          ? QStringLiteral("another process of the browser uses %1").arg(storage)
                          : QStringLiteral("%1 cannot be locked").arg(storage)}});
  }
  return profile;
}
