#include "DesignFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "DesignPaths.h"

namespace {

const QString kWorkingFolderAtStart = QDir::currentPath();

// The folder of the design named on the command line; empty without one.
QString& NamedDesignFolder() {
  static QString folder;
  return folder;
}

}  // namespace

void SetDesignFolder(const QString& folder) {
  NamedDesignFolder() = QDir(folder).absolutePath();
}

QString CurrentFolder() {
  const QString& design = NamedDesignFolder();
  return design.isEmpty() ? QDir::currentPath() : design;
}

QString StartFolder() {
  const QString& design = NamedDesignFolder();
  return design.isEmpty() ? kWorkingFolderAtStart : design;
}

QString ProgramFileFolder(const QString& relative) {
  const QString program = QCoreApplication::applicationDirPath();
  const QString& designFolder = NamedDesignFolder();
  if (designFolder.isEmpty() || designFolder == program) return program;
  const auto exists = [&relative](const QString& folder) {
    return QFileInfo::exists(ResolveDesignPath(folder + QLatin1Char('/') + relative));
  };
  return !exists(program) && exists(designFolder) ? designFolder : program;
}
