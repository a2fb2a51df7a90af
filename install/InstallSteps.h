#pragma once

#include <QList>
#include <QString>

// The names the installer works with.
namespace InstallNames {
inline const QString kPackage = QStringLiteral("vrmb_browser");  // package and install folder
inline const QString kGroup = QStringLiteral("Vrumble");         // program group
inline const QString kShortcut = QStringLiteral("Vrumble");      // program shortcuts, caption
inline const QString kUninstallShortcut = QStringLiteral("Uninstallation");
#ifdef Q_OS_WIN
inline const QString kProgram = QStringLiteral("veneer.exe");
inline const QString kUninstaller = QStringLiteral("Install.exe");
#else
inline const QString kProgram = QStringLiteral("veneer");
inline const QString kUninstaller = QStringLiteral("Install");
#endif
inline const QString kDesign = QStringLiteral("Config.KEL");
inline const QString kGraphics = QStringLiteral("Graphics");
inline const QString kUninstallFolder = QStringLiteral("uninst");
}  // namespace InstallNames

// Whether the installer in ownFolder stands beside the package (install) or
// is the installed copy (uninstall).
bool IsInstallMode(const QString& ownFolder);

// A file or folder that a step could not deal with, and why, in words for
// the user.
struct TFailedStep {
  QString path;
  QString reason;
};
using TFailedSteps = QList<TFailedStep>;

// Copies the package beside the installer into the program files folder
// and makes the program group, its two shortcuts and the desktop shortcut.
// Answers what failed; nothing when every step worked. When the copy fails
// no shortcut is made, as it would start a package that is not all there.
TFailedSteps InstallPackage(const QString& ownFolder);

// Removes the program, its design, its graphics, the desktop shortcut and
// the program group; what is gone already counts as removed. A step whose
// folder is not known is skipped and answered as failed, and nothing
// outside the install folder, the group and the desktop shortcut is touched.
TFailedSteps UninstallPackage();
