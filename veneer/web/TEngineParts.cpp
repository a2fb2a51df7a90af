#include "TEngineParts.h"

#include "EngineCommands.h"
#include "TEngineBrowser.h"

std::unique_ptr<TBrowserEngine> TEngineParts::Start(TEmbeddedWB& control) {
  return std::make_unique<TEngineBrowser>(control);
}

bool TEngineParts::RunBrowserCommand(TEmbeddedWB& web, QWidget* window, const QString& command) {
  return RunEngineCommand(web, window, command);
}

bool TEngineParts::RunMainWebCommand(TEmbeddedWB& web, QWidget* window, const QString& command) {
  return RunMainEngineCommand(web, window, command);
}
