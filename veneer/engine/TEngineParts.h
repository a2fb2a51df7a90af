#pragma once

#include "web/TBrowserEngine.h"

// The engine module's export (see TEngineModule), on the Chromium engine.
class TEngineParts : public TEngineModule {
 public:
  std::unique_ptr<TBrowserEngine> Start(TEmbeddedWB& control) override;
  bool RunBrowserCommand(TEmbeddedWB& web, QWidget* window, const QString& command) override;
  bool RunMainWebCommand(TEmbeddedWB& web, QWidget* window, const QString& command) override;
};
