#include "TEngineParts.h"

#include "BrowserCommands.h"
#include "MainWebCommands.h"
#include "TEngineBrowser.h"

std::unique_ptr<TBrowserEngine> TEngineParts::Start(TEmbeddedWB& control) {
  return std::make_unique<TEngineBrowser>(control);
}

bool TEngineParts::RunBrowserCommand(TEmbeddedWB& web, QWidget* window,
                                     const TDesignFolders& folders, const QString& command,
                                     const QString& parameter) {
  return ::RunBrowserCommand(web, window, folders, command, parameter);
}

bool TEngineParts::RunMainWebCommand(TWebPanel& panel, const TDesignFolders& folders,
                                     const QString& lastTitle, const QString& command,
                                     const QString& parameter) {
  return ::RunMainWebCommand(panel, folders, lastTitle, command, parameter);
}
