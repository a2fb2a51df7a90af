#include "base/IniFiles.h"

#include <QFile>
#include <QTextStream>

namespace {

// A line longer than this is no setting of ours; reading stops there.
constexpr qint64 kLongestLine = 64 * 1024;

}  // namespace

QString IniValue(const QString& path, const QString& section, const QString& key,
                 Qt::CaseSensitivity cs) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
  QTextStream in(&file);
  const QString header = QLatin1Char('[') + section + QLatin1Char(']');
  bool inSection = false;
  QString line;
  while (in.readLineInto(&line, kLongestLine)) {
    line = line.trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      // Every header line resets the flag, so a section that appears twice is searched in both
      // places.
      inSection = line.compare(header, cs) == 0;
    } else if (inSection) {
      const qsizetype eq = line.indexOf(QLatin1Char('='));
      // Only the first "=" splits, so "a=b=c" gives "b=c"; a line starting with "=" has no key and
      // is passed over.
      if (eq > 0 && line.left(eq).trimmed().compare(key, cs) == 0)
        return line.mid(eq + 1).trimmed();
    }
  }
  return QString();
}
