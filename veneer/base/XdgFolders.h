#pragma once

#include <QString>

// The freedesktop places that stand in for the Windows shell folders. All
// come from one snapshot of the environment, so that the mapping can be
// looked at for a user and for root alike.
struct XdgEnvironment {
  QString home;
  QString dataHome;      // XDG_DATA_HOME
  QString configHome;    // XDG_CONFIG_HOME
  QString cacheHome;     // XDG_CACHE_HOME
  QString dataDirs;      // XDG_DATA_DIRS
  QString configDirs;    // XDG_CONFIG_DIRS
  QString tmpDir;        // TMPDIR
  QString programFiles;  // VENEER_PROGRAM_FILES: where programs are installed
  bool root = false;

  static XdgEnvironment FromProcess();
};

// The shell-folder kinds that have a counterpart here (of 0..26, the
// numbering of the installer's shell folders).
enum TXdgKind {
  xfDesktop = 0,
  xfStartMenu = 1,
  xfPrograms = 2,
  xfStartup = 3,
  xfPersonal = 4,
  xfAppData = 5,
  xfFonts = 6,
  xfCache = 10,
  xfTemplates = 15,
  xfLocalAppData = 16,
  xfTemporary = 19,
  xfSystemDrive = 20,
  xfProgramFiles = 21,
};

// The folder of a shell-folder kind (0..26), without a trailing separator;
// empty when there is no counterpart or it cannot be known (no usable HOME).
QString XdgFolder(int kind, const XdgEnvironment& env);

// The applications folder that holds program groups: the user's, or the
// system's when running as root.
QString XdgProgramsFolder(const XdgEnvironment& env);

// The user's desktop: XDG_DESKTOP_DIR of user-dirs.dirs, else ~/Desktop.
QString XdgDesktopFolder(const XdgEnvironment& env);

// Where the menu files of a program group go: the .directory entries and
// the menu merge files.
QString XdgDirectoryEntryFolder(const XdgEnvironment& env);
QString XdgMenuMergeFolder(const XdgEnvironment& env);
