#include "engine/TWebEngineModule.h"

#include <QQuickWindow>
#include <utility>

#include "engine/EngineCommands.h"
#include "engine/EngineProfile.h"
#include "engine/TWebEngineSide.h"
#include "engine/ViewDrawing.h"

namespace {

#ifdef Q_OS_LINUX
// Chromium's switches, read once, as the engine's context is made. They are
// set for that moment only, ahead of any the user set (a value of theirs
// may end in an open quote), so that programs the browser starts inherit
// none of them: a program on Qt's engine that finds the variable set drops
// the engine switches of its own command line. The engine's threads run
// when it is taken back, but none starts a program then.
class TEngineSwitches {
 public:
  explicit TEngineSwitches(const QByteArray& switches)
      : userSet_(qEnvironmentVariableIsSet(kVariable)), users_(qgetenv(kVariable)) {
    qputenv(kVariable, (switches + ' ' + users_).trimmed());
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

// Pages' processes fork from the engine's zygote. Chromium starts a second
// zygote for helpers that start unsandboxed and then sandbox themselves. Qt's
// engine runs its network service in the browser's process, and its audio
// service (made when a page first plays sound) runs without a sandbox and is
// started as a program of its own, whether the sandbox is on or off. The
// second zygote's own start competed with the engine's for the processor
// (bench/README.md).
constexpr char kEngineSwitches[] = "--no-unsandboxed-zygote";

// Qt's engine leaves its pages out of the accessible tree on Linux unless
// this is set as its context is made; with it, a page builds its tree only
// once a screen reader or another assistive program asks for one.
class TPageAccessibility {
 public:
  TPageAccessibility() : userSet_(qEnvironmentVariableIsSet(kVariable)) {
    if (!userSet_) qputenv(kVariable, "1");
  }
  ~TPageAccessibility() {
    if (!userSet_) qunsetenv(kVariable);
  }
  TPageAccessibility(const TPageAccessibility&) = delete;
  TPageAccessibility& operator=(const TPageAccessibility&) = delete;

 private:
  static constexpr char kVariable[] = "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY";
  const bool userSet_;
};
#endif

}  // namespace

std::unique_ptr<TEngineSide> TWebEngineModule::Start(TEmbeddedWB& control) {
  static bool contextMade = false;
  if (std::exchange(contextMade, true)) return std::make_unique<TWebEngineSide>(control);
  // The engine's context, made with the profile, reads how the toolkit's
  // scene graph draws (taken once, with the first view) and Chromium's
  // switches.
  if (ViewsDrawnInSoftware()) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  {
#ifdef Q_OS_LINUX
    const TEngineSwitches switches(kEngineSwitches);
    const TPageAccessibility accessibility;
#endif
    ProgramProfile();
  }
  return std::make_unique<TWebEngineSide>(control);
}

bool TWebEngineModule::RunBrowserCommand(TEmbeddedWB& web, QWidget* window,
                                         const QString& command) {
  return RunEngineCommand(web, window, command);
}

bool TWebEngineModule::RunMainWebCommand(TEmbeddedWB& web, QWidget* window,
                                         const QString& command) {
  return RunMainEngineCommand(web, window, command);
}
