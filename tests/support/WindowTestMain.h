#pragma once

#include <QApplication>
#include <QtTest>
#include <cstdio>

#include "ProgramStart.h"

// The main of a test that builds real main windows: the program's own
// start-up (sandbox, platform), an X server required.
#define VENEER_WINDOW_TEST_MAIN(TestClass)                                                   \
  int main(int argc, char* argv[]) {                                                         \
    PrepareProgramStart();                                                                   \
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                              \
    QApplication app(argc, argv);                                                            \
    if (!HasDisplay()) {                                                                     \
      std::fprintf(stderr, #TestClass " needs an X server: run the tests under xvfb-run\n"); \
      return 1;                                                                              \
    }                                                                                        \
    TestClass test;                                                                          \
    return QTest::qExec(&test, argc, argv);                                                  \
  }
