#include "FileNames.h"

#include <QDir>
#include <QFileInfo>

QString CleanFileName(const QString& title, const QString& fallback, int maxLength) {
  static const QString kRefused = QStringLiteral("\\/:*?\"<>|");
  QString name = title.trimmed().left(maxLength).trimmed();
  for (QChar& c : name)
    if (kRefused.contains(c) || c.unicode() < 32) c = QLatin1Char('_');
  return name.isEmpty() ? fallback : name;
}

QString FreeFileName(const QString& folder, const QString& base, const QString& suffix,
                     const std::function<bool(const QString& path)>& keep) {
  const QDir dir(folder);
  for (int n = 1; n <= kMaxNameTries; ++n) {
    const QString name = n == 1 ? base : QStringLiteral("%1 (%2)").arg(base).arg(n);
    const QString path = dir.filePath(name + suffix);
    // A dangling link counts as taken: writing through it would create its target.
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return path;
    if (keep && keep(path)) return path;
  }
  return QString();
}
