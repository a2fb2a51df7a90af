#include "ProgramModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

QObject* LoadProgramModule(const char* name, QString& reason) {
  // Qt's library paths start with the program's own folder; the
  // installation puts the modules in a folder of their own.
  QStringList folders = QCoreApplication::libraryPaths();
  folders
      << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VENEER_MODULE_DIR));
  QStringList reasons;
  for (const QString& folder : std::as_const(folders)) {
    QPluginLoader loader(QDir(folder).filePath(QLatin1String(name)));
    if (QObject* instance = loader.instance()) return instance;
    if (QFileInfo::exists(loader.fileName())) reasons << loader.errorString();
  }
  reason = reasons.isEmpty() ? QStringLiteral("no module %1 in %2")
                                   .arg(QLatin1String(name), folders.join(QLatin1Char(':')))
                             : reasons.join(QStringLiteral("; "));
  return nullptr;
}
