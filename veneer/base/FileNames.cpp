#include "base/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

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

// Characters that one file system or another refuses in a name.
const QString& RefusedCharacters() {
  static const QString kRefused = QStringLiteral("\\/:*?\"<>|");
  return kRefused;
}

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

// The path with its links and ".." resolved, as far as it exists.
QString ResolvedPath(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

}  // namespace

QString CleanFileName(const QString& title, const QString& fallback, int maxLength) {
  QString name = CutName(title.trimmed(), maxLength, kMaxNameBytes);
  for (QChar& c : name)
    if (RefusedCharacters().contains(c) || c.unicode() < 32) c = QLatin1Char('_');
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

QString DownloadFileName(const QString& suggested) {
  QString name = suggested.mid(
      std::max(suggested.lastIndexOf(QLatin1Char('/')), suggested.lastIndexOf(QLatin1Char('\\'))) +
      1);
  name.removeIf([](QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Other_Format ||
           RefusedCharacters().contains(c);
  });
  const auto hidden = [](QChar c) { return c == QLatin1Char('.') || c.isSpace(); };
  while (!name.isEmpty() && hidden(name.front())) name.remove(0, 1);
  while (!name.isEmpty() && hidden(name.back())) name.chop(1);
  if (name.isEmpty()) return QStringLiteral("download");
  if (IsReservedName(name)) name.prepend(QLatin1Char('_'));
  // The extension stays whole; a name that is all extension is cut as one.
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  QString extension = dot > 0 ? name.mid(dot) : QString();
  if (extension.toUtf8().size() >= kMaxDownloadNameBytes) extension.clear();
  const QString stem = name.left(name.size() - extension.size());
  const int extensionBytes = int(extension.toUtf8().size());
  return CutName(stem, int(stem.size()), kMaxDownloadNameBytes - extensionBytes) + extension;
}

bool LiesWithin(const QString& path, const QString& folder) {
  if (folder.isEmpty()) return false;
  const QString inside = ResolvedPath(path);
  QString root = ResolvedPath(folder);
  if (inside.compare(root, kPathCase) == 0) return true;
  if (!root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
  return inside.startsWith(root, kPathCase);
}
