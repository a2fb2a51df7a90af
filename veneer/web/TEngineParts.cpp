#include "TEngineParts.h"

#include <QQuickWindow>
#include <utility>

#include "EngineCommands.h"
#include "TEngineBrowser.h"
#include "ViewDrawing.h"

namespace {

#ifdef Q_OS_LINUX
// Chromium's switches, read once, as the first page makes the engine's
// context: they are set for that moment only, after any the user set, so
// that programs the browser starts inherit none of them.
class TEngineSwitches {
 public:
  explicit TEngineSwitches(const QByteArray& switches)
      : userSet_(qEnvironmentVariableIsSet(kVariable)), users_(qgetenv(kVariable)) {
    qputenv(kVariable, (users_ + ' ' + switches).trimmed());
  }
  ~TEngineSwitches() {
    if (userSet_)
      qputenv(kVariable, users_);
    else
      qunsetenv(kVariable);
  }
  TEngineSwitches(const TEngineSwitches&) = delete;
  TEngineSwitches& operator=(const TEngineSwitches&) = delete;

 private:
  static constexpr char kVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
  const bool userSet_;
  const QByteArray users_;
};

// Pages' processes fork from the engine's zygote. Chromium starts a second,
// unsandboxed zygote for the few helper processes that run unsandboxed (the
// audio service, printing, where they are processes at all); without it,
// such a helper is started on its own, as on a system without zygotes. That
// zygote's start took a core's work (about 120 ms) beside the engine's own,
// and its process about 8 MiB for as long as the browser ran.
constexpr char kEngineSwitches[] = "--no-unsandboxed-zygote";
#endif

}  // namespace

std::unique_ptr<TBrowserEngine> TEngineParts::Start(TEmbeddedWB& control) {
  static bool contextMade = false;
  if (std::exchange(contextMade, true)) return std::make_unique<TEngineBrowser>(control);
  // The engine's context is made with the first page: it reads then how the
  // toolkit's scene graph draws (taken once, with the first view) and
  // Chromium's switches.
  if (ViewsDrawnInSoftware()) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
#ifdef Q_OS_LINUX
  const TEngineSwitches switches(kEngineSwitches);
#endif
  return std::make_unique<TEngineBrowser>(control);
}

bool TEngineParts::RunBrowserCommand(TEmbeddedWB& web, QWidget* window, const QString& command) {
  return RunEngineCommand(web, window, command);
}

bool TEngineParts::RunMainWebCommand(TEmbeddedWB& web, QWidget* window, const QString& command) {
  return RunMainEngineCommand(web, window, command);
}
