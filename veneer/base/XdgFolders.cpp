/*
 * Maps shell-folder kinds to freedesktop paths, working from the environment snapshot that
 * FromProcess takes. Folder values pass through Absolute, which turns an unset or relative one
 * into an empty string, and empty means unknown from there on: Below hands it along instead of
 * building a path from the root. The desktop, documents and templates folders also depend on
 * user-dirs.dirs, which is read again at each call. Root gets system places for menu entries and
 * installed programs, while kinds such as fonts and autostart still follow the user's own folders.
 */
#include "base/XdgFolders.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Only absolute values count; the base directory rules ignore the rest.
// (Qt also calls ":name", a resource, absolute: no folder on disk.)
QString Absolute(const QString& value) {
  // Cleaning also drops a trailing slash, so "/data/" gives "/data"; the root itself stays "/".
  return value.startsWith(QLatin1Char('/')) ? QDir::cleanPath(value) : QString();
}

QString Env(const char* name) {
  return QString::fromLocal8Bit(qgetenv(name));
}

// A folder below a known one; unknown below an unknown one. Clean, so that
// the root folder gives "/name", not "//name".
QString Below(const QString& folder, const QString& relative) {
  return folder.isEmpty() ? QString() : QDir::cleanPath(folder + QLatin1Char('/') + relative);
}

QString UnderHome(const XdgEnvironment& env, const QString& relative) {
  return Below(Absolute(env.home), relative);
}

// A relative value counts as unset: with a home of /home/u, a dataHome of "share" gives
// /home/u/.local/share.
QString BaseDir(const XdgEnvironment& env, const QString& value, const char* fallback) {
  const QString absolute = Absolute(value);
  return absolute.isEmpty() ? UnderHome(env, QLatin1String(fallback)) : absolute;
}

QString DataHome(const XdgEnvironment& env) {
  return BaseDir(env, env.dataHome, ".local/share");
}
QString ConfigHome(const XdgEnvironment& env) {
  return BaseDir(env, env.configHome, ".config");
}

// The first usable entry of a colon-separated list, else the fallback.
QString FirstDir(const QString& list, const char* fallback) {
  // Empty and relative entries are passed over: "rel::/usr/share/:/x" gives "/usr/share".
  for (const QString& entry : list.split(QLatin1Char(':'))) {
    const QString absolute = Absolute(entry);
    if (!absolute.isEmpty()) return absolute;
  }
  // The callers pass absolute fallbacks, so a lookup for root succeeds even without a usable HOME.
  return QLatin1String(fallback);
}

// One value of user-dirs.dirs: "$HOME/rest" or "/absolute", in double quotes
// with backslash escapes. Anything else is not a value.
QString UserDirValue(const XdgEnvironment& env, const QString& quoted) {
  if (quoted.size() < 2 || !quoted.startsWith(QLatin1Char('"')) ||
      !quoted.endsWith(QLatin1Char('"')))
    return QString();
  QString value;
  for (qsizetype i = 1; i < quoted.size() - 1; ++i) {
    // A backslash gives way to the character after it. The bound keeps it from taking the closing
    // quote, so a backslash standing last is kept as itself.
    if (quoted[i] == QLatin1Char('\\') && i + 1 < quoted.size() - 1) ++i;
    value += quoted[i];
  }
  // "$HOME/" is six characters long, so "$HOME/Docs" leaves "Docs". For a bare "$HOME" the cut
  // lies past the end and leaves nothing, which gives the home folder itself.
  if (value.startsWith(QLatin1String("$HOME/")) || value == QLatin1String("$HOME"))
    return UnderHome(env, value.mid(6));
  return Absolute(value);
}

// XDG_<NAME>_DIR of user-dirs.dirs (the last line naming it wins, as when the
// file is sourced), else ~/fallback.
QString UserDir(const XdgEnvironment& env, const char* name, const char* fallback) {
  constexpr qint64 kMaxFileSize = 64 * 1024;
  QString found;
  const QString config = ConfigHome(env);
  QFile file(config + QLatin1String("/user-dirs.dirs"));
  // With no config folder the name would be "/user-dirs.dirs" in the root folder, so the open is
  // tried only when the folder is known.
  if (!config.isEmpty() && file.open(QIODevice::ReadOnly)) {
    const QString key = QStringLiteral("XDG_%1_DIR").arg(QLatin1String(name));
    const QString text = QString::fromUtf8(file.read(kMaxFileSize));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
      const QString trimmed = line.trimmed();
      const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
      // The position is -1 without a "=" and 0 when nothing stands before it. The name must match
      // exactly, so a blank before the "=" rules the line out.
      if (eq <= 0 || trimmed.startsWith(QLatin1Char('#')) || trimmed.left(eq) != key) continue;
      const QString value = UserDirValue(env, trimmed.mid(eq + 1));
      // A later line with an unusable value leaves an earlier good one standing.
      if (!value.isEmpty()) found = value;
    }
  }
  return found.isEmpty() ? UnderHome(env, QLatin1String(fallback)) : found;
}

QString ProgramFiles(const XdgEnvironment& env) {
  const QString given = Absolute(env.programFiles);
  // The override wins for root as well; without it only an ordinary user's folder depends on HOME.
  if (!given.isEmpty()) return given;
  return env.root ? QStringLiteral("/opt") : UnderHome(env, QStringLiteral(".local/opt"));
}

}  // namespace

XdgEnvironment XdgEnvironment::FromProcess() {
  XdgEnvironment env;
  env.home = Env("HOME");
  env.dataHome = Env("XDG_DATA_HOME");
  env.configHome = Env("XDG_CONFIG_HOME");
  env.cacheHome = Env("XDG_CACHE_HOME");
  env.dataDirs = Env("XDG_DATA_DIRS");
  env.configDirs = Env("XDG_CONFIG_DIRS");
  env.tmpDir = Env("TMPDIR");
  env.programFiles = Env("VENEER_PROGRAM_FILES");
#ifdef Q_OS_UNIX
  // The effective user decides, not the one who logged in. On other systems the default of false
  // stays.
  env.root = geteuid() == 0;
#endif
  return env;
}

QString XdgProgramsFolder(const XdgEnvironment& env) {
  const QString data = env.root ? FirstDir(env.dataDirs, "/usr/local/share") : DataHome(env);
  return Below(data, QStringLiteral("applications"));
}

QString XdgDesktopFolder(const XdgEnvironment& env) {
  return UserDir(env, "DESKTOP", "Desktop");
}

QString XdgDirectoryEntryFolder(const XdgEnvironment& env) {
  const QString data = env.root ? FirstDir(env.dataDirs, "/usr/local/share") : DataHome(env);
  return Below(data, QStringLiteral("desktop-directories"));
}

QString XdgMenuMergeFolder(const XdgEnvironment& env) {
  const QString config = env.root ? FirstDir(env.configDirs, "/etc/xdg") : ConfigHome(env);
  return Below(config, QStringLiteral("menus/applications-merged"));
}

QString XdgFolder(int kind, const XdgEnvironment& env) {
  switch (kind) {
    case xfDesktop:
      return XdgDesktopFolder(env);
    case xfStartMenu:
    case xfPrograms:
      return XdgProgramsFolder(env);
    case xfStartup:
      return Below(ConfigHome(env), QStringLiteral("autostart"));
    case xfPersonal:
      return UserDir(env, "DOCUMENTS", "Documents");
    case xfAppData:
      return ConfigHome(env);
    case xfFonts:
      return Below(DataHome(env), QStringLiteral("fonts"));
    case xfCache:
      return BaseDir(env, env.cacheHome, ".cache");
    case xfTemplates:
      return UserDir(env, "TEMPLATES", "Templates");
    case xfLocalAppData:
      return DataHome(env);
    case xfTemporary: {
      const QString tmp = Absolute(env.tmpDir);
      return tmp.isEmpty() ? QStringLiteral("/tmp") : tmp;
    }
    case xfSystemDrive:  // the drive of the system folder
      return QStringLiteral("/");
    case xfProgramFiles:
      return ProgramFiles(env);
    default:  // no counterpart here
      return QString();
  }
}
