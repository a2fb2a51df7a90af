#include "base/UserFolders.h"

#include <iterator>

#ifdef Q_OS_WIN
#include <QSettings>

QString GetProgramFilesDir() {
  QSettings key(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion"),
                QSettings::NativeFormat);
  if (key.status() != QSettings::NoError) return QString();
  return key.value(QStringLiteral("ProgramFilesDir")).toString() + QLatin1Char('\\');
}

QString ReadShellFolder(unsigned index) {
  static const char* const kNames[] = {"Desktop",  "Favorites", "Fonts",  "NetHood",
                                       "Programs", "Recent",    "SendTo", "Start Menu",
                                       "Startup",  "Templates"};
  if (index >= std::size(kNames)) return QString();
  QSettings key(
      QStringLiteral("HKEY_CURRENT_"
                     "USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"),
      QSettings::NativeFormat);
  return key.value(QLatin1String(kNames[index])).toString();
}
#else
#include "base/XdgFolders.h"

QString GetProgramFilesDir() {
  const QString folder = XdgFolder(xfProgramFiles, XdgEnvironment::FromProcess());
  // The separator is added only to a folder that was found; otherwise a failure would read as "/",
  // the root.
  return folder.isEmpty() ? QString() : folder + QLatin1Char('/');
}

QString ReadShellFolder(unsigned index) {
  const XdgEnvironment env = XdgEnvironment::FromProcess();
  if (index == 1) {
    // The browser's own favourites: no desktop shares a folder of them.
    const QString data = XdgFolder(xfLocalAppData, env);
    return data.isEmpty() ? QString() : data + QStringLiteral("/Quorix/Favorites");
  }
  // By the index of the table; -1: no such folder here (favourites above,
  // network places, recent documents, send-to).
  static const int kKinds[] = {xfDesktop, -1, xfFonts,     -1,        xfPrograms,
                               -1,        -1, xfStartMenu, xfStartup, xfTemplates};
  // The range test must stand first, as it keeps the table from being read past its end. Index 7
  // gives xfStartMenu, while 3 finds -1 and returns empty.
  if (index >= std::size(kKinds) || kKinds[index] < 0) return QString();
  return XdgFolder(kKinds[index], env);
}
#endif
