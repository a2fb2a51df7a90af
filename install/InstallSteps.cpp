#include "InstallSteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>
#include <vector>

#include "ShellFolders.h"
#include "base/Trace.h"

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

QString Tr(const char* text) {
  return QCoreApplication::translate("Install", text);
}

// A folder the platform did not name (or named relative to wherever we
// happen to run) is unknown: joining a name to it would point at the
// current folder or at the root of a drive.
bool Known(const QString& folder) {
  return !folder.isEmpty() && QDir::isAbsolutePath(folder);
}

bool Absent(const QString& path) {
  const QFileInfo info(path);
  return !info.exists() && !info.isSymLink();
}

// A real folder, not a link that would lead the deletions elsewhere.
bool RealFolder(const QString& path) {
  const QFileInfo info(path);
  return info.isDir() && !info.isSymLink();
}

// The steps of one run: each is traced, and what failed is kept.
class TSteps {
 public:
  // A step that ran. When it failed, the backend's failures say why, or
  // else the step's path with the fallback reason.
  bool Ran(const char* step, const QString& path, bool ok, const TShellFailures& failures,
           const char* fallback) {
    TraceStep(step, path, ok);
    if (ok) return true;
    for (const TShellFailure& failure : failures)
      failed_.append(
          {QString::fromStdString(failure.path), QString::fromStdString(failure.reason)});
    if (failures.empty()) failed_.append({path, Tr(fallback)});
    return false;
  }
  // A step that could not run: its folder is not known, or is not ours.
  void Skipped(const QString& path, const char* reason) {
    TraceStep("skip", path, false);
    failed_.append({path, Tr(reason)});
  }
  // A step on a path under folder, or skipped when folder is not known.
  template <typename Step>
  void InFolder(const QString& folder, const QString& path, const char* name, Step step,
                const char* fallback) {
    if (!Known(folder))
      return Skipped(path, QT_TRANSLATE_NOOP("Install", "its folder is not known"));
    TShellFailures failures;
    Ran(name, path, step(failures), failures, fallback);
  }
  void RemoveFile(const QString& path) {
    QFile file(path);
    // Gone already is as good as removed: uninstalling twice is not a fault.
    const bool ok = Absent(path) || file.remove();
    TraceStep("delete", path, ok);
    if (!ok) failed_.append({path, file.errorString()});
  }
  const TFailedSteps& Failed() const { return failed_; }

 private:
  TFailedSteps failed_;
};

void DeleteGraphics(TSteps& steps, const QString& installFolder) {
  const QString graphics = Join(installFolder, kGraphics);
  if (Absent(graphics)) return TraceStep("skip", graphics, false);
  if (!RealFolder(graphics))
    return steps.Skipped(graphics, QT_TRANSLATE_NOOP("Install", "it is not a real folder"));
  std::vector<std::string> files;
  ListFiles(S(graphics), files, "*.*", false);
  for (const std::string& file : files) steps.RemoveFile(Q(file));
}

// The program group with its two shortcuts, and the desktop shortcut.
void MakeShortcuts(TSteps& steps, const QString& installed) {
  const QString programs = Q(ProgramsFolder());
  const QString group = Join(programs, kGroup);
  const char* notMade = QT_TRANSLATE_NOOP("Install", "it could not be made");
  steps.InFolder(
      programs, group, "group",
      [&](TShellFailures& failures) {
        return CreateProgramGroup(S(programs), S(kGroup), &failures);
      },
      notMade);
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
    steps.InFolder(
        s.parent, path, "shortcut",
        [&](TShellFailures& failures) {
          const std::string made =
              CreateShortcut(S(s.target), s.location, S(s.group), "", "", S(s.name), &failures);
          return !made.empty() && QFileInfo::exists(Q(made));
        },
        notMade);
  }
}

}  // namespace

bool IsInstallMode(const QString& ownFolder) {
  return QFileInfo::exists(Join(Join(ownFolder, kPackage), kProgram));
}

TFailedSteps InstallPackage(const QString& ownFolder) {
  TSteps steps;
  const QString programFiles = Q(GetShellFolder(21));
  const QString installed = Join(programFiles, kPackage);
  if (!Known(programFiles)) {
    steps.Skipped(installed, QT_TRANSLATE_NOOP("Install", "the program files folder is not known"));
    return steps.Failed();
  }
  TShellFailures failures;
  const bool copied = CopyFolder(S(Join(ownFolder, kPackage)), S(programFiles), &failures);
  if (steps.Ran("copy", installed, copied, failures,
                QT_TRANSLATE_NOOP("Install", "it could not be copied")))
    MakeShortcuts(steps, installed);
  return steps.Failed();
}

TFailedSteps UninstallPackage() {
  TSteps steps;
  const QString programFiles = Q(GetShellFolder(21));
  const QString installed = Join(programFiles, kPackage);
  if (!Known(programFiles)) {
    steps.Skipped(installed, QT_TRANSLATE_NOOP("Install", "the program files folder is not known"));
  } else if (RealFolder(installed)) {
    steps.RemoveFile(Join(installed, kProgram));
    steps.RemoveFile(Join(installed, kDesign));
    DeleteGraphics(steps, installed);
  } else if (Absent(installed)) {
    TraceStep("skip", installed, false);
  } else {
    steps.Skipped(installed, QT_TRANSLATE_NOOP("Install", "it is not a real folder"));
  }
  const QString desktop = Q(DesktopFolder());
  const QString entry = Join(desktop, Q(ShortcutFileName(S(kShortcut))));
  if (Known(desktop))
    steps.RemoveFile(entry);
  else
    steps.Skipped(entry, QT_TRANSLATE_NOOP("Install", "its folder is not known"));
  const QString programs = Q(ProgramsFolder());
  const QString group = Join(programs, kGroup);
  steps.InFolder(
      programs, group, "delete",
      [&](TShellFailures&) { return DeleteProgramGroup(S(programs), S(kGroup)) || Absent(group); },
      QT_TRANSLATE_NOOP("Install", "it could not be deleted"));
  return steps.Failed();
}
