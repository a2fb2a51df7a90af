#include "DesignFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "DesignPaths.h"

namespace {

const QString kWorkingFolderAtStart = QDir::currentPath();

struct TNamedDesign {
  QString folder;
};

TNamedDesign& NamedDesign() {
  static TNamedDesign design;
  return design;
}

}  // namespace

void SetDesignFolder(const QString& folder) {
  NamedDesign() = {QDir(folder).absolutePath()};
}

QString CurrentFolder() {
  const TNamedDesign& design = NamedDesign();
  return design.folder.isEmpty() ? QDir::currentPath() : design.folder;
}

QString StartFolder() {
  const TNamedDesign& design = NamedDesign();
  return design.folder.isEmpty() ? kWorkingFolderAtStart : design.folder;
}

QString ProgramFileFolder(const QString& relative) {
  const QString program = QCoreApplication::applicationDirPath();
  const QString& designFolder = NamedDesign().folder;
  if (designFolder.isEmpty() || designFolder == program) return program;
  const auto exists = [&relative](const QString& folder) {
    return QFileInfo::exists(ResolveDesignPath(folder + QLatin1Char('/') + relative));
  };
  return !exists(program) && exists(designFolder) ? designFolder : program;
}
