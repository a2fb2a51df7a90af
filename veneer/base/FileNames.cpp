#include "FileNames.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Windows keeps these names for devices, with any extension and in any case.
bool IsReservedName(const QString& name) {
  static const QStringList kDevices = {QStringLiteral("CON"),    QStringLiteral("PRN"),
                                       QStringLiteral("AUX"),    QStringLiteral("NUL"),
                                       QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
  const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
  if (kDevices.contains(stem)) return true;
  return stem.size() == 4 &&
         (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
         stem.at(3) >= QLatin1Char('0') && stem.at(3) <= QLatin1Char('9');
}

// The longest start of name within maxLength characters and maxBytes UTF-8
// bytes that does not end inside a surrogate pair.
QString CutName(const QString& name, int maxLength, int maxBytes) {
  qsizetype end = 0;
  int bytes = 0;
  while (end < name.size() && end < maxLength) {
    const bool pair = name.at(end).isHighSurrogate() && end + 1 < name.size() &&
                      name.at(end + 1).isLowSurrogate();
    const int units = pair ? 2 : 1;
    const char32_t c =
        pair ? QChar::surrogateToUcs4(name.at(end), name.at(end + 1)) : name.at(end).unicode();
    const int size = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    if (end + units > maxLength || bytes + size > maxBytes) break;
    end += units;
    bytes += size;
  }
  return name.left(end);
}

}  // namespace

QString CleanFileName(const QString& title, const QString& fallback, int maxLength) {
  static const QString kRefused = QStringLiteral("\\/:*?\"<>|");
  QString name = CutName(title.trimmed(), maxLength, kMaxNameBytes);
  for (QChar& c : name)
    if (kRefused.contains(c) || c.unicode() < 32) c = QLatin1Char('_');
  while (!name.isEmpty() && (name.back() == QLatin1Char('.') || name.back().isSpace()))
    name.chop(1);
  name = name.trimmed();
  if (name.isEmpty()) return fallback;
  return IsReservedName(name) ? QLatin1Char('_') + name : name;
}

QString CreateFreeFile(QFile& file, const QString& folder, const QString& base,
                       const QString& suffix,
                       const std::function<bool(const QString& path)>& keep) {
  const QDir dir(folder);
  for (int n = 1; n <= kMaxNameTries; ++n) {
    const QString name = n == 1 ? base : QStringLiteral("%1 (%2)").arg(base).arg(n);
    const QString path = dir.filePath(name + suffix);
    file.setFileName(path);
    // Created new or not at all: an existing file or link is never opened.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return path;
    const QFileInfo info(path);
    if (keep && info.isFile() && keep(path)) return path;
    // Anything but a taken name (no such folder, no right to write) ends the
    // search: the next names would fail the same way.
    if (!info.exists() && !info.isSymLink()) return QString();
  }
  return QString();
}
