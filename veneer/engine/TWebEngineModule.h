#pragma once

#include "web/TEngineSide.h"

// The engine module's export (see TEngineModule), on the Chromium engine.
class TWebEngineModule : public TEngineModule {
 public:
  std::unique_ptr<TEngineSide> Start(TEmbeddedWB& control) override;
  bool RunBrowserCommand(TEmbeddedWB& web, QWidget* window, const QString& command) override;
  bool RunMainWebCommand(TEmbeddedWB& web, QWidget* window, const QString& command) override;
};
