#include "SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#include "SoundOutput.h"
#include "Trace.h"

namespace {

const char kModuleName[] = "veneersound";

TSoundModule* LoadSoundModule() {
  // Qt's library paths start with the program's own folder; the
  // installation puts the module in a folder of its own.
  QStringList folders = QCoreApplication::libraryPaths();
  folders
      << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VENEER_MODULE_DIR));
  QStringList reasons;
  for (const QString& folder : std::as_const(folders)) {
    QPluginLoader loader(QDir(folder).filePath(QLatin1String(kModuleName)));
    if (auto* module = qobject_cast<TSoundModule*>(loader.instance())) return module;
    if (QFileInfo::exists(loader.fileName())) reasons << loader.errorString();
  }
  TraceError("sound", reasons.isEmpty()
                          ? QStringLiteral("no sound module %1 in %2")
                                .arg(QLatin1String(kModuleName), folders.join(QLatin1Char(':')))
                          : reasons.join(QStringLiteral("; ")));
  return nullptr;
}

}  // namespace

TSoundModule* SoundModule() {
  static TSoundModule* const module = LoadSoundModule();
  return module;
}
