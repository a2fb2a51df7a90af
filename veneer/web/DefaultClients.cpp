/*
 * Finds the command that starts the default client of a given kind. On Windows the registry gives
 * the client's name, then that client's open command, which SplitClientCommand cuts in two.
 * Elsewhere the kind becomes a MIME type, the mime lists lead to an installed desktop entry, and
 * its Exec line gives the words; a step that finds nothing there yields an empty program.
 */
#include "web/DefaultClients.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTextStream>

#include "base/DesktopExec.h"
#include "base/IniFiles.h"
#include "base/UserFolders.h"

TClientCommand SplitClientCommand(const QString& command) {
  const qsizetype slash = command.indexOf(QLatin1Char('/'));
  if (slash < 0) return {command, {}};
  // "mail.exe /m" has its slash at 9, so the program is "mail.exe" and the single argument " /m"
  // keeps its space. The max keeps a command that starts with "/" from giving -1, which left()
  // would take as the whole string.
  const qsizetype programEnd = std::max<qsizetype>(slash - 1, 0);
  return {command.left(programEnd), {command.mid(programEnd)}};
}

#ifdef Q_OS_WIN

TClientCommand DefaultClientCommand(const QString& kind, bool expandProgramFiles) {
  const QString root = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Clients\\") + kind;
  // QSettings reads a registry key's default value under the name ".".
  const QString client =
      QSettings(root, QSettings::NativeFormat).value(QStringLiteral(".")).toString();
  const QString command =
      QSettings(root + QLatin1Char('\\') + client + QStringLiteral("\\shell\\open\\command"),
                QSettings::NativeFormat)
          .value(QStringLiteral("."))
          .toString();
  if (command.isEmpty()) return {};
  TClientCommand split = SplitClientCommand(command);
  const QString token = QStringLiteral("%ProgramFiles%");
  const qsizetype at = split.program.indexOf(token);
  // Done after the split, so only the program part is searched, and just the first token is
  // replaced.
  if (expandProgramFiles && at >= 0) split.program.replace(at, token.size(), GetProgramFilesDir());
  return split;
}

#else

namespace {

QString MimeTypeOf(const QString& kind) {
  if (kind == QLatin1String("Mail")) return QStringLiteral("x-scheme-handler/mailto");
  if (kind == QLatin1String("News")) return QStringLiteral("x-scheme-handler/news");
  if (kind == QLatin1String("Calendar")) return QStringLiteral("x-scheme-handler/webcal");
  if (kind == QLatin1String("Internet Call")) return QStringLiteral("x-scheme-handler/tel");
  if (kind == QLatin1String("Contacts")) return QStringLiteral("text/vcard");
  return QString();
}

QString EnvOr(const char* name, const QString& fallback) {
  const QString value = qEnvironmentVariable(name);
  // A variable that is set but empty counts as unset, as the XDG base directory rules ask.
  return value.isEmpty() ? fallback : value;
}

QStringList DataDirs() {
  // The user's own directory comes first, so DesktopFile prefers its entries over system ones with
  // the same id.
  QStringList dirs{EnvOr("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"))};
  dirs += EnvOr("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))
              .split(QLatin1Char(':'), Qt::SkipEmptyParts);
  return dirs;
}

QString DesktopFile(const QString& id) {
  for (const QString& dir : DataDirs()) {
    const QString path = dir + QStringLiteral("/applications/") + id;
    if (QFile::exists(path)) return path;
  }
  return QString();
}

// The desktop entry that the user's or the system's mime lists make the
// default for the type.
QString DefaultDesktopFile(const QString& mimeType) {
  QStringList lists{EnvOr("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config")) +
                    QStringLiteral("/mimeapps.list")};
  for (const QString& dir : EnvOr("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"))
                                .split(QLatin1Char(':'), Qt::SkipEmptyParts))
    lists << dir + QStringLiteral("/mimeapps.list");
  for (const QString& dir : DataDirs())
    lists << dir + QStringLiteral("/applications/mimeapps.list")
          << dir + QStringLiteral("/applications/defaults.list");
  // The order is the precedence: user configuration, system configuration, then the data
  // directories.
  for (const QString& list : std::as_const(lists)) {
    const QStringList ids = IniValue(list, QStringLiteral("Default Applications"), mimeType)
                                .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // An id without an installed desktop file is skipped, so a stale default falls through to the
    // next id or list.
    for (const QString& id : ids)
      if (const QString path = DesktopFile(id.trimmed()); !path.isEmpty()) return path;
  }
  return QString();
}

}  // namespace

TClientCommand DefaultClientCommand(const QString& kind, bool) {
  const QString mimeType = MimeTypeOf(kind);
  if (mimeType.isEmpty()) return {};
  const QString desktop = DefaultDesktopFile(mimeType);
  if (desktop.isEmpty()) return {};
  QStringList words =
      ExecWords(IniValue(desktop, QStringLiteral("Desktop Entry"), QStringLiteral("Exec")));
  if (words.isEmpty()) return {};
  const QString program = words.takeFirst();
  return {program, words};
}

#endif
