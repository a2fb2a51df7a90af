#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

// What a folder tree holds: every path under it (links not followed) with
// its kind and, for files, a hash of the content. Two snapshots compare
// equal when nothing in the tree was added, removed or changed.
using TTree = QMap<QString, QByteArray>;

inline void SnapshotInto(const QString& root, const QString& folder, TTree& tree, int depth) {
  const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
  for (const QFileInfo& entry : QDir(folder).entryInfoList(all, QDir::Name)) {
    const QString path = QDir(root).relativeFilePath(entry.filePath());
    if (entry.isSymLink()) {
      tree[path] = "link " + entry.symLinkTarget().toUtf8();
    } else if (entry.isDir()) {
      tree[path] = "folder";
      if (depth < 32) SnapshotInto(root, entry.filePath(), tree, depth + 1);
    } else {
      QFile file(entry.filePath());
      file.open(QIODevice::ReadOnly);
      tree[path] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
    }
  }
}

inline TTree Snapshot(const QString& root) {
  TTree tree;
  SnapshotInto(root, root, tree, 0);
  return tree;
}

// The paths of before that after lacks or holds differently, and the new ones.
inline QStringList Changed(const TTree& before, const TTree& after) {
  QStringList changed;
  for (auto it = before.begin(); it != before.end(); ++it)
    if (after.value(it.key()) != it.value()) changed << it.key();
  for (auto it = after.begin(); it != after.end(); ++it)
    if (!before.contains(it.key())) changed << it.key();
  return changed;
}
