/*
 * Declares the plugin object through which the program starts a browser engine, owned by the
 * caller, and runs named commands with a parameter on one browser or the main panel.
 */
#pragma once

#include "TBrowserEngine.h"

// The engine module's export (see TEngineModule), on the Chromium engine.
class TEngineParts : public TEngineModule {
 public:
  std::unique_ptr<TBrowserEngine> Start(TEmbeddedWB& control) override;
  bool RunBrowserCommand(TEmbeddedWB& web, QWidget* window, const TDesignFolders& folders,
                         const QString& command, const QString& parameter) override;
  bool RunMainWebCommand(TWebPanel& panel, const TDesignFolders& folders, const QString& lastTitle,
                         const QString& command, const QString& parameter) override;
};
