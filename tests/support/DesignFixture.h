#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "DesignFolders.h"
#include "TDesignLines.h"

// Design text from lines, joined with CR LF as the design tool writes them.
inline QByteArray DesignBytes(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += line.toLatin1() + "\r\n";
  return bytes;
}

inline TDesignLines DesignLines(const QStringList& lines) {
  return TDesignLines::Split(DesignBytes(lines));
}

// A folder of its own with a Config.KEL in it.
class TDesignFolder {
 public:
  explicit TDesignFolder(const QByteArray& design) { Write(QStringLiteral("Config.KEL"), design); }
  void Write(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(Path(name)).path());
    QFile file(Path(name));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }
  QString Path(const QString& name = QString()) const {
    return name.isEmpty() ? dir_.path() : dir_.filePath(name);
  }
  // Its design as a window is given it: found in the folder, not named.
  TDesignFolders Folders() const {
    return TDesignFolders(Path(QStringLiteral("Config.KEL")), false);
  }

 private:
  QTemporaryDir dir_;
};
