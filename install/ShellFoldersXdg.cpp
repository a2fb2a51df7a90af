// The freedesktop backend: XDG folders, Desktop Entry files for shortcuts,
// menu files for program groups, and a copy with its own progress dialog.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "DesktopEntry.h"
#include "FolderCopy.h"
#include "ShellFolders.h"
#include "ShellPaths.h"
#include "base/XdgFolders.h"

namespace {

// Deeper trees are loops or not ours; a group holds a handful of entries.
constexpr int kMaxDepth = 32;
constexpr int kMaxGroupEntries = 1000;
// Read by everyone, written only by the owner. The group's menu and directory files get this;
// launchers get the execute bits as well.
constexpr QFile::Permissions kPlainFile =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}
std::string S(const QString& text) {
  return text.toStdString();
}

QString Tr(const char* text) {
  return QCoreApplication::translate("Install", text);
}

// Adds what failed, when the caller wants to know; false for chaining.
bool Report(TShellFailures* failures, const QString& path, const QString& reason) {
  if (failures) failures->push_back({S(path), S(reason)});
  return false;
}

// Writes text as a new file, replacing a file or link of that name.
bool WriteNewFile(const QString& path, const QString& text, QFile::Permissions permissions,
                  TShellFailures* failures) {
  // NewOnly below refuses a name that exists, so the old entry goes first. A link is removed
  // itself, and its target keeps its contents. The result is not checked, because a name that
  // could not be removed makes the open fail and be reported.
  QFile::remove(path);
  QFile file(path);
  const QByteArray bytes = text.toUtf8();
  // A short write counts as a failure. Setting the permissions explicitly keeps the process umask
  // from deciding whether others can read or start the file.
  if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(bytes) == bytes.size() &&
      file.setPermissions(permissions))
    return true;
  return Report(failures, path, file.errorString());
}

// Makes a folder with the ones above it that are missing.
bool MakeFolder(const QString& folder, TShellFailures* failures) {
  // mkpath also succeeds when the folder is there already, so callers need not test for it.
  return QDir().mkpath(folder) || Report(failures, folder, Tr("the folder cannot be made"));
}

// A file in a folder; nothing when the folder is not known.
QString InFolder(const QString& folder, const QString& file) {
  // Without the empty case an unknown folder would give a path at the root, such as
  // /veneer-Vrumble.menu.
  return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + file;
}

// The merge file refers to the directory file by this name, so both the path and the menu text
// must take it from here.
QString DirectoryFileName(const QString& group) {
  return QStringLiteral("veneer-%1.directory").arg(group);
}
QString DirectoryFilePath(const XdgEnvironment& env, const QString& group) {
  return InFolder(XdgDirectoryEntryFolder(env), DirectoryFileName(group));
}
// CreateShortcut takes the existence of this file as the sign that a folder is a program group
// made here.
QString MergeFilePath(const XdgEnvironment& env, const QString& group) {
  return InFolder(XdgMenuMergeFolder(env), QStringLiteral("veneer-%1.menu").arg(group));
}

// Lists the group's launchers in its merge file, by their desktop file ids.
bool WriteGroupMenu(const XdgEnvironment& env, const QString& groupFolder, const QString& group,
                    TShellFailures* failures) {
  // The list is rebuilt from the folder on every call, so repeated calls add no duplicates and
  // deleted launchers drop out. An id is the path below the programs folder with dashes for
  // slashes: Uninstallation.desktop in group Vrumble becomes Vrumble-Uninstallation.desktop.
  QStringList ids;
  const QStringList entries =
      QDir(groupFolder)
          .entryList({QStringLiteral("*.desktop")}, QDir::Files | QDir::Hidden, QDir::Name);
  for (const QString& entry : entries.mid(0, kMaxGroupEntries))
    ids << group + QLatin1Char('-') + entry;
  const QString path = MergeFilePath(env, group);
  if (path.isEmpty()) return Report(failures, group, Tr("the menu folder is not known"));
  return MakeFolder(XdgMenuMergeFolder(env), failures) &&
         WriteNewFile(path, MenuMergeText(group, DirectoryFileName(group), ids), kPlainFile,
                      failures);
}

// Empties a folder before removing it, as rmdir takes only empty ones. A failed entry does not
// stop the others, but makes the answer false.
bool RemoveTree(const QString& path, int depth) {
  const QFileInfo info(path);
  // The link test is needed because isDir follows links: a link to a folder is removed as a link,
  // and the tree behind it stays. A path that does not exist ends here too and answers false.
  if (info.isSymLink() || !info.isDir()) return QFile::remove(path);
  if (depth >= kMaxDepth) return false;
  bool ok = true;
  // Hidden and System bring in dot files, broken links and sockets; any left out would keep the
  // folder from being removed.
  const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
  for (const QFileInfo& entry : QDir(path).entryInfoList(all))
    ok = RemoveTree(entry.filePath(), depth + 1) && ok;
  return QDir().rmdir(path) && ok;
}

void ListFilesIn(const QString& folder, std::vector<std::string>& list, const QString& mask,
                 bool recursive, int depth) {
  QDir dir(folder);
  // "*.*" matches every name, dotted or not, as on Windows.
  if (mask != QLatin1String("*.*")) dir.setNameFilters({mask});
  const QDir::Filters files = QDir::Files | QDir::Hidden | QDir::System;
  for (const QString& name : dir.entryList(files, QDir::Unsorted))
    list.push_back(JoinPath(S(folder), S(name)));
  // The starting folder has depth 0, so files at depth 32 are still listed but nothing below them.
  if (!recursive || depth >= kMaxDepth) return;
  // A fresh QDir without the name filter, since the mask would apply to folders too: *.png would
  // hide a subfolder named icons.
  const QDir::Filters folders = QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;
  for (const QString& name : QDir(folder).entryList(folders, QDir::Unsorted))
    ListFilesIn(Q(JoinPath(S(folder), S(name))), list, mask, recursive, depth + 1);
}

QString LocationFolder(int location, const std::string& subfolder) {
  const XdgEnvironment env = XdgEnvironment::FromProcess();
  switch (location) {
    case slDesktop:
      return XdgDesktopFolder(env);
    case slStartup:
      return XdgFolder(xfStartup, env);
    case slStartMenu:
      return XdgProgramsFolder(env);
    case slFolder:
      return Q(subfolder);
    default:  // no quick launch bar here
      return QString();
  }
}

// The icon of a program is the picture of the same name beside it.
QString IconOf(const QString& target) {
  // Only the last suffix is dropped: tool.v2.sh looks for tool.v2.png, and veneer for veneer.png.
  const QFileInfo info(target);
  const QString icon = info.absoluteDir().filePath(info.completeBaseName() + QLatin1String(".png"));
  return QFileInfo::exists(icon) ? icon : QString();
}

}  // namespace

std::string GetShellFolder(int kind) {
  QString folder = XdgFolder(kind, XdgEnvironment::FromProcess());
  // An empty answer must stay empty. With a separator added it would become the root folder, which
  // InstallSteps would accept as a known absolute path.
  if (folder.isEmpty()) return std::string();
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return S(folder);
}

std::string ProgramsFolder() {
  return S(XdgProgramsFolder(XdgEnvironment::FromProcess()));
}

std::string DesktopFolder() {
  return S(XdgDesktopFolder(XdgEnvironment::FromProcess()));
}

bool CopyFolder(const std::string& source, const std::string& destination,
                TShellFailures* failures) {
  // A new object for each call, so a "replace all" or a cancel from one copy does not carry over
  // to the next.
  TFolderCopy copy;
  const bool copied = copy.Run(Q(source), Q(destination));
  if (failures) failures->insert(failures->end(), copy.Failures().begin(), copy.Failures().end());
  return copied;
}

bool DeleteFolder(const std::string& folder) {
  // An empty path is refused up front, as QDir reads it as the current folder.
  return !folder.empty() && RemoveTree(Q(folder), 0);
}

std::string ShortcutFileName(const std::string& name) {
  return name + ".desktop";
}

std::string CreateShortcut(const std::string& target, int location, const std::string& subfolder,
                           const std::string& workingFolder, const std::string& arguments,
                           const std::string& name, TShellFailures* failures) {
  const QString folder = LocationFolder(location, subfolder);
  if (folder.isEmpty()) {
    Report(failures, Q(name), Tr("the folder for the shortcut is not known"));
    return std::string();
  }
  if (!PlainFileName(name)) {
    Report(failures, Q(name), Tr("it is not a plain file name"));
    return std::string();
  }
  const std::string file = ShortcutFileName(name);
  // For slFolder the subfolder is already the whole folder, so it is not joined again. Neither
  // that folder nor a subfolder of another location is made here; it must exist, which is why the
  // installer makes the group before its shortcuts.
  const std::string path = !subfolder.empty() && location != slFolder
                               ? JoinPath(JoinPath(S(folder), subfolder), file)
                               : JoinPath(S(folder), file);
  const QString program = Q(target);
  const QString working = workingFolder.empty() ? QFileInfo(program).path() : Q(workingFolder);
  // A new account may not have its desktop or menu folders yet.
  if (location != slFolder && !MakeFolder(folder, failures)) return std::string();
  // Started like a desktop launcher: executable, so that desktops trust it.
  if (!WriteNewFile(Q(path),
                    ApplicationEntryText(Q(name), program, QProcess::splitCommand(Q(arguments)),
                                         working, IconOf(program)),
                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther,
                    failures))
    return std::string();
  // A shortcut in a program group joins the group's submenu.
  const XdgEnvironment env = XdgEnvironment::FromProcess();
  // The folder that holds the shortcut, which is a group only if its parent is the programs
  // folder. Both sides are cleaned below so that a trailing or doubled slash does not hide a
  // match.
  const QFileInfo group(QFileInfo(Q(path)).path());
  const QString mergeFile = MergeFilePath(env, group.fileName());
  if (QDir::cleanPath(group.path()) == QDir::cleanPath(XdgProgramsFolder(env)) &&
      !mergeFile.isEmpty() && QFileInfo::exists(mergeFile) &&
      !WriteGroupMenu(env, group.filePath(), group.fileName(), failures))
    return std::string();
  return path;
}

bool CreateProgramGroup(const std::string& programsFolder, const std::string& name,
                        TShellFailures* failures) {
  const QString group = Q(name);
  if (!PlainFileName(name)) return Report(failures, group, Tr("it is not a plain file name"));
  const XdgEnvironment env = XdgEnvironment::FromProcess();
  const QString folder = Q(JoinPath(programsFolder, name));
  // Looked up before anything is made, so that an unknown folder leaves no group folder behind.
  const QString directoryFile = DirectoryFilePath(env, group);
  if (directoryFile.isEmpty()) return Report(failures, group, Tr("the menu folder is not known"));
  // The group folder comes first because WriteGroupMenu lists it. For a new group that list is
  // empty, and CreateShortcut rewrites it as launchers arrive.
  return MakeFolder(folder, failures) && MakeFolder(XdgDirectoryEntryFolder(env), failures) &&
         WriteNewFile(directoryFile, DirectoryEntryText(group), kPlainFile, failures) &&
         WriteGroupMenu(env, folder, group, failures);
}

bool DeleteProgramGroup(const std::string& programsFolder, const std::string& name) {
  const QString group = Q(name);
  // This check guards a recursive deletion: a name of ".." would otherwise remove the folder above
  // the programs folder.
  if (!PlainFileName(name)) return false;
  const XdgEnvironment env = XdgEnvironment::FromProcess();
  // Failures here are ignored; the answer tells only whether the group folder was removed, and is
  // false when it was already gone.
  for (const QString& file : {MergeFilePath(env, group), DirectoryFilePath(env, group)})
    if (!file.isEmpty()) QFile::remove(file);
  return DeleteFolder(JoinPath(programsFolder, name));
}

void ListFiles(const std::string& folder, std::vector<std::string>& list, const std::string& mask,
               bool recursive) {
  ListFilesIn(Q(folder), list, Q(mask), recursive, 0);
}
