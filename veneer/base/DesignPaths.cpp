#include "DesignPaths.h"

#include <QDir>
#include <QFileInfo>

QString ResolveDesignPath(const QString& name) {
#ifdef Q_OS_WIN
  return name;
#else
  QString path = name;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (path.isEmpty() || QFileInfo::exists(path)) return path;
  // Find each part of the path in its folder without regard to case.
  const bool absolute = path.startsWith(QLatin1Char('/'));
  QDir dir(absolute ? QStringLiteral("/") : QDir::currentPath());
  const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (int i = 0; i < parts.size(); ++i) {
    const QString& part = parts[i];
    QString found;
    if (part == QLatin1String(".") || part == QLatin1String("..") || dir.exists(part)) {
      found = part;
    } else {
      const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
      for (const QString& entry : entries)
        if (QString::compare(entry, part, Qt::CaseInsensitive) == 0) {
          found = entry;
          break;
        }
    }
    if (found.isEmpty()) return path;
    if (i + 1 == parts.size()) return dir.filePath(found);
    if (!dir.cd(found)) return path;
  }
  return path;
#endif
}
