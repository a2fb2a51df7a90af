#include <QObject>
#include <QPluginLoader>
#include <cstdio>

#include "base/ProgramModules.h"
#include "base/Trace.h"
#include "web/TEngineSide.h"

namespace {

TEngineModule* LoadEngineModule() {
  // A plugin linked into the program comes first.
  for (QObject* linked : QPluginLoader::staticInstances())
    if (auto* module = qobject_cast<TEngineModule*>(linked)) return module;
  QString reason;
  auto* module = LoadProgramModule<TEngineModule>("veneerengine", reason);
  if (!module) {
    // Without its engine the browser shows its skin and no page: the user
    // is told why.
    std::fprintf(stderr, "veneer: the web engine could not be loaded: %s\n", qPrintable(reason));
    TraceError("engine", reason);
  }
  return module;
}

}  // namespace

TEngineModule* EngineModule() {
  static TEngineModule* const module = LoadEngineModule();
  return module;
}
