/*
 * Keeps favourites purely as .url files, with no list held in memory: each listing walks the
 * folder and reads every shortcut again, and adding one writes a file that ReadUrl can read back.
 */
#include "web/TFavorites.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "base/FileNames.h"
#include "base/IniFiles.h"
#include "base/UserFolders.h"

namespace Favorites {

QString Folder() {
  return ReadShellFolder(1);
}

QString ReadUrl(const QString& path) {
  return IniValue(path, QStringLiteral("InternetShortcut"), QStringLiteral("URL"),
                  Qt::CaseInsensitive);
}

QList<TFavorite> List(const QString& folder) {
  QList<TFavorite> favorites;
  QDirIterator it(folder, {QStringLiteral("*.url")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    favorites.append({QFileInfo(path).completeBaseName(), path, ReadUrl(path)});
  }
  // Names that differ only in case compare equal, and std::sort leaves such entries in no set
  // order.
  std::sort(favorites.begin(), favorites.end(), [](const TFavorite& a, const TFavorite& b) {
    return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
  });
  return favorites;
}

QString Add(const QString& folder, const QString& title, const QString& url) {
  if (!QDir().mkpath(folder)) return QString();
  QFile file;
  // The callback tells whether an existing file already holds this address. A path that comes back
  // with the file unopened is returned as it is, so nothing is written twice.
  const QString path = CreateFreeFile(
      file, folder, CleanFileName(title, QStringLiteral("Untitled")), QStringLiteral(".url"),
      [&url](const QString& existing) { return ReadUrl(existing) == url; });
  if (path.isEmpty()) return QString();
  if (!file.isOpen()) return path;  // already there
  file.write(QByteArray("[InternetShortcut]\r\nURL=") + url.toUtf8() + "\r\n");
  return file.error() == QFile::NoError ? path : QString();
}

}  // namespace Favorites
