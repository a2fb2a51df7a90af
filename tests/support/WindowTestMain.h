#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "shell/ProgramStart.h"
#include "web/GlShareContext.h"

// Shows a window at the screen's top left, active, and waits until it is
// on screen.
inline bool ShowAtTheTopLeft(QWidget& window) {
  window.move(0, 0);
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowExposed(&window);
}

// How a test that builds real main windows starts: the program's own
// start-up (sandbox, platform), an X server required. With the engine
// linked in, the OpenGL context is made with the application object; with
// the engine loaded as the browser loads it (its module, after the first
// frame), the context is left to be made after the first frame.
enum class TEngineContext { WithApplication, AfterFirstFrame };

template <typename TestClass>
int RunWindowTest(int argc, char* argv[], const char* name, TEngineContext context) {
  // The engine's stores of the test's own, for it and the programs it runs.
  const QTemporaryDir stores;
  qputenv("XDG_DATA_HOME", stores.filePath(QStringLiteral("data")).toUtf8());
  qputenv("XDG_CACHE_HOME", stores.filePath(QStringLiteral("cache")).toUtf8());
  PrepareProgramStart();
  if (context == TEngineContext::AfterFirstFrame)
    ReserveGlShareContext();
  else
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  SettleGlIntegration();
  if (!HasDisplay()) {
    std::fprintf(stderr, "%s needs an X server: run the tests under xvfb-run\n", name);
    return 1;
  }
  TestClass test;
  const int status = QTest::qExec(&test, argc, argv);
  EndGlShareContext();
  return status;
}

#define VENEER_WINDOW_TEST_MAIN(TestClass)                                                    \
  int main(int argc, char* argv[]) {                                                          \
    return RunWindowTest<TestClass>(argc, argv, #TestClass, TEngineContext::WithApplication); \
  }

#define VENEER_ENGINE_MODULE_TEST_MAIN(TestClass)                                             \
  int main(int argc, char* argv[]) {                                                          \
    return RunWindowTest<TestClass>(argc, argv, #TestClass, TEngineContext::AfterFirstFrame); \
  }
