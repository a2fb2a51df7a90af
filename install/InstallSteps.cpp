#include "InstallSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>
#include <vector>

#include "ShellFolders.h"
#include "Trace.h"

using namespace InstallNames;

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}
std::string S(const QString& text) {
  return text.toStdString();
}
QString Join(const QString& folder, const QString& name) {
  return Q(JoinPath(S(folder), S(name)));
}

void TraceStep(const char* step, const QString& path, bool ok) {
  Trace("install", {{"step", QLatin1String(step)},
                    {"path", QDir::toNativeSeparators(path)},
                    {"ok", ok ? QStringLiteral("1") : QStringLiteral("0")}});
}

// A folder the platform did not name (or named relative to wherever we
// happen to run) is unknown: joining a name to it would point at the
// current folder or at the root of a drive.
bool Known(const QString& folder) {
  return !folder.isEmpty() && QDir::isAbsolutePath(folder);
}

// Runs a step on a path under folder, or traces it as skipped.
template <typename Step>
void InFolder(const QString& folder, const QString& path, const char* name, Step step) {
  if (!Known(folder)) {
    TraceStep("skip", path, false);
    return;
  }
  TraceStep(name, path, step());
}

// A real folder, not a link that would lead the deletions elsewhere.
bool RealFolder(const QString& path) {
  const QFileInfo info(path);
  return info.isDir() && !info.isSymLink();
}

void RemoveFile(const QString& path) {
  TraceStep("delete", path, QFile::remove(path));
}

void DeleteGraphics(const QString& installFolder) {
  const QString graphics = Join(installFolder, kGraphics);
  if (!RealFolder(graphics)) {
    TraceStep("skip", graphics, false);
    return;
  }
  std::vector<std::string> files;
  ListFiles(S(graphics), files, "*.*", false);
  for (const std::string& file : files) RemoveFile(Q(file));
}

}  // namespace

bool IsInstallMode(const QString& ownFolder) {
  return QFileInfo::exists(Join(Join(ownFolder, kPackage), kProgram));
}

void InstallPackage(const QString& ownFolder) {
  const QString programFiles = Q(GetShellFolder(21));
  const QString installed = Join(programFiles, kPackage);
  InFolder(programFiles, installed, "copy",
           [&] { return CopyFolder(S(Join(ownFolder, kPackage)), S(programFiles)); });
  const QString programs = Q(ProgramsFolder());
  const QString group = Join(programs, kGroup);
  InFolder(programs, group, "group", [&] { return CreateProgramGroup(S(programs), S(kGroup)); });
  const QString program = Join(installed, kProgram);
  const QString uninstaller = Join(Join(installed, kUninstallFolder), kUninstaller);
  const QString desktop = Q(DesktopFolder());
  const struct {
    QString target;
    int location;
    QString group;   // the folder of a shortcut in the group
    QString parent;  // the platform folder the shortcut goes under
    QString name;
  } shortcuts[] = {{program, slFolder, group, programs, kShortcut},
                   {uninstaller, slFolder, group, programs, kUninstallShortcut},
                   {program, slDesktop, QString(), desktop, kShortcut}};
  for (const auto& s : shortcuts) {
    const QString file = Q(ShortcutFileName(S(s.name)));
    const QString path = Join(s.location == slFolder ? s.group : desktop, file);
    // A shortcut to a program in an unknown folder would start nothing.
    InFolder(Known(programFiles) ? s.parent : QString(), path, "shortcut", [&] {
      const std::string made =
          CreateShortcut(S(s.target), s.location, S(s.group), "", "", S(s.name));
      return !made.empty() && QFileInfo::exists(Q(made));
    });
  }
}

void UninstallPackage() {
  const QString programFiles = Q(GetShellFolder(21));
  const QString installed = Join(programFiles, kPackage);
  if (Known(programFiles) && RealFolder(installed)) {
    RemoveFile(Join(installed, kProgram));
    RemoveFile(Join(installed, kDesign));
    DeleteGraphics(installed);
  } else {
    TraceStep("skip", installed, false);
  }
  const QString desktop = Q(DesktopFolder());
  const QString entry = Join(desktop, Q(ShortcutFileName(S(kShortcut))));
  InFolder(desktop, entry, "delete", [&] { return QFile::remove(entry); });
  const QString programs = Q(ProgramsFolder());
  InFolder(programs, Join(programs, kGroup), "delete",
           [&] { return DeleteProgramGroup(S(programs), S(kGroup)); });
}
