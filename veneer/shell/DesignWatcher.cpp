#include "shell/DesignWatcher.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>

#include "base/DesignErrors.h"
#include "design/DesignFile.h"
#include "design/DesignFiles.h"
#include "design/DesignLintWalk.h"
#include "shell/TKVBuilder.h"
#include "skin/FineImages.h"

namespace {

// The design file first, then the files it names as it stands now (a design
// that cannot be read names none), each image with its @2x sibling, which
// may come later.
QStringList WatchedFiles(const TDesignHost& design) {
  const QString file = QFileInfo(design.LastLoad.file).absoluteFilePath();
  QStringList files{file};
  QSet<QString> seen{file};
  try {
    const TDesignText text = ReadDesignFile(file);
    const auto add = [&](const QString& named) {
      if (files.size() > TDesignWatcher::kMaxFiles) return;
      const QString path = QFileInfo(named).absoluteFilePath();
      if (!seen.contains(path)) files << path;
      seen.insert(path);
    };
    for (const TNamedFile& named : NamedFiles(WalkDesign(design, text.lines), design.Folders)) {
      add(named.path);
      if (!named.sound) add(design.Folders.Resolve(FineSiblingName(named.path)));
    }
  } catch (const EDesignError&) {
  }
  return files;
}

}  // namespace

TDesignWatcher::TDesignWatcher(TKVBuilder& window) : QObject(&window), window_(window) {
  quiet_.setSingleShot(true);
  quiet_.setInterval(kQuietMs);
  connect(&quiet_, &QTimer::timeout, this, &TDesignWatcher::Settled);
  const auto touched = [this] { quiet_.start(); };
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, touched);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, touched);
  Rewatch({});
}

QString TDesignWatcher::StampOf(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return QString();
  return QStringLiteral("%1 %2 %3")
      .arg(info.size())
      .arg(info.lastModified().toMSecsSinceEpoch())
      .arg(info.metadataChangeTime().toMSecsSinceEpoch());
}

void TDesignWatcher::Rewatch(const QHash<QString, QString>& known) {
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  stamps_.clear();
  QSet<QString> folders;
  for (const QString& path : WatchedFiles(window_)) {
    stamps_.insert(path, known.contains(path) ? known.value(path) : StampOf(path));
    if (QFileInfo::exists(path)) watcher_.addPath(path);
    folders.insert(QFileInfo(path).absolutePath());
  }
  for (const QString& folder : std::as_const(folders))
    if (QFileInfo(folder).isDir()) watcher_.addPath(folder);
}

void TDesignWatcher::Settled() {
  // Taken before the design is read, so that a change made while it is
  // being read is seen at the next look.
  QHash<QString, QString> now;
  QString changed;
  for (auto it = stamps_.cbegin(); it != stamps_.cend(); ++it) {
    now.insert(it.key(), StampOf(it.key()));
    if (changed.isEmpty() && now.value(it.key()) != it.value()) changed = it.key();
  }
  if (changed.isEmpty()) return;
  window_.ReloadDesign(QFileInfo(changed).fileName());
  Rewatch(now);
  // A change while the watch was being renewed may have sent no signal.
  quiet_.start();
}
