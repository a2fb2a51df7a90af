#include "TFavorites.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTextStream>

#include "KUtilities.h"

namespace Favorites {

QString Folder() {
  return ReadShellFolder(1);
}

QString ReadUrl(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
  QTextStream in(&file);
  bool inShortcut = false;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.startsWith(QLatin1Char('[')))
      inShortcut = line.compare(QLatin1String("[InternetShortcut]"), Qt::CaseInsensitive) == 0;
    else if (inShortcut && line.startsWith(QLatin1String("URL="), Qt::CaseInsensitive))
      return line.mid(4);
  }
  return QString();
}

QList<TFavorite> List(const QString& folder) {
  QList<TFavorite> favorites;
  QDirIterator it(folder, {QStringLiteral("*.url")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    favorites.append({QFileInfo(path).completeBaseName(), path, ReadUrl(path)});
  }
  std::sort(favorites.begin(), favorites.end(), [](const TFavorite& a, const TFavorite& b) {
    return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
  });
  return favorites;
}

namespace {

// A title as a file name: without the characters file systems refuse.
QString FileNameOf(const QString& title) {
  QString name = title.trimmed();
  static const QString kRefused = QStringLiteral("\\/:*?\"<>|");
  for (QChar& c : name)
    if (kRefused.contains(c) || c.unicode() < 32) c = QLatin1Char('_');
  return name.isEmpty() ? QStringLiteral("Untitled") : name.left(120);
}

}  // namespace

QString Add(const QString& folder, const QString& title, const QString& url) {
  if (!QDir().mkpath(folder)) return QString();
  const QString base = FileNameOf(title);
  for (int n = 1; n < 1000; ++n) {
    const QString name = n == 1 ? base : QStringLiteral("%1 (%2)").arg(base).arg(n);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".url"));
    if (QFile::exists(path)) {
      if (ReadUrl(path) == url) return path;  // already there
      continue;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return QString();
    file.write(QByteArray("[InternetShortcut]\r\nURL=") + url.toUtf8() + "\r\n");
    return file.error() == QFile::NoError ? path : QString();
  }
  return QString();
}

}  // namespace Favorites
