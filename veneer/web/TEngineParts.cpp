#include "TEngineParts.h"

#include <QQuickWindow>
#include <utility>

#include "EngineCommands.h"
#include "TEngineBrowser.h"
#include "ViewDrawing.h"

namespace {

// The toolkit's scene graph takes its renderer once, with the first view,
// and the engine reads it as it makes its first page.
void ChooseHowViewsAreDrawn() {
  static bool chosen = false;
  if (std::exchange(chosen, true)) return;
  if (ViewsDrawnInSoftware()) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

}  // namespace

std::unique_ptr<TBrowserEngine> TEngineParts::Start(TEmbeddedWB& control) {
  ChooseHowViewsAreDrawn();
  return std::make_unique<TEngineBrowser>(control);
}

bool TEngineParts::RunBrowserCommand(TEmbeddedWB& web, QWidget* window, const QString& command) {
  return RunEngineCommand(web, window, command);
}

bool TEngineParts::RunMainWebCommand(TEmbeddedWB& web, QWidget* window, const QString& command) {
  return RunMainEngineCommand(web, window, command);
}
