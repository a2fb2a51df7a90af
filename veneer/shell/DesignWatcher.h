#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

class TKVBuilder;

// Watches a window's design file and every image and sound file it names,
// and has the window read its design again once they have stood still for a
// moment after a change. Editors that write a new file and rename it over
// the old one are seen through the folders, which are watched as well; what
// else changes in those folders reads nothing again.
class TDesignWatcher : public QObject {
  Q_OBJECT

 public:
  // Changes this close together are taken as one.
  static constexpr int kQuietMs = 250;
  // Files named beyond this many are not watched; the design file always is.
  static constexpr int kMaxFiles = 1000;

  explicit TDesignWatcher(TKVBuilder& window);

 private:
  // What is watched, after every read of the design; files already known
  // keep the stamps they had when it was read.
  void Rewatch(const QHash<QString, QString>& known);
  void Settled();
  // A file's size, time and identity, or nothing for a missing file.
  static QString StampOf(const QString& path);

  TKVBuilder& window_;
  QFileSystemWatcher watcher_;
  QTimer quiet_;
  QHash<QString, QString> stamps_;  // by path, as last read
};
