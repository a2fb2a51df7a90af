#include "base/ProgramModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPluginLoader>

QObject* LoadProgramModule(const char* name, const char* iid, QString& reason) {
  // Qt's library paths start with the program's own folder; the
  // installation puts the modules in a folder of their own.
  QStringList folders = QCoreApplication::libraryPaths();
  folders
      << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VENEER_MODULE_DIR));
  QStringList reasons;
  for (const QString& folder : std::as_const(folders)) {
    QPluginLoader loader(QDir(folder).filePath(QLatin1String(name)));
    if (!QFileInfo::exists(loader.fileName())) {
      // Something of the module's name the loader passed over: a folder,
      // a link to nothing.
      const QDir here(folder);
      for (const QString& entry : here.entryList({QStringLiteral("*%1*").arg(QLatin1String(name))},
                                                 QDir::AllEntries | QDir::System | QDir::Hidden))
        if (QLibrary::isLibrary(entry))
          reasons << QStringLiteral("%1: not a module file").arg(here.filePath(entry));
      continue;
    }
    // The interface is read from the file, without loading it.
    const QString found = loader.metaData().value(QLatin1String("IID")).toString();
    if (!found.isEmpty() && found != QLatin1String(iid)) {
      reasons << QStringLiteral("%1 is a module of %2, not of %3")
                     .arg(loader.fileName(), found, QLatin1String(iid));
      continue;
    }
    if (QObject* instance = loader.instance()) return instance;
    // Some of the loader's reasons ("Permission denied") name no file.
    const QString error = loader.errorString();
    reasons << (error.contains(loader.fileName())
                    ? error
                    : QStringLiteral("%1: %2").arg(loader.fileName(), error));
  }
  reason = reasons.isEmpty() ? QStringLiteral("no module %1 in %2")
                                   .arg(QLatin1String(name), folders.join(QLatin1Char(':')))
                             : reasons.join(QStringLiteral("; "));
  return nullptr;
}
