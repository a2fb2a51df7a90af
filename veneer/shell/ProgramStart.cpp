#include "shell/ProgramStart.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

#include "base/DesignErrors.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

void PrepareProgramStart() {
#ifdef Q_OS_UNIX
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
#ifdef Q_OS_LINUX
  // The browser places and shapes its own windows, which Wayland does not
  // allow; XWayland does. A platform the user chose still wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
      qputenv("QT_QPA_PLATFORM", "xcb");
    else if (qEnvironmentVariableIsEmpty("DISPLAY"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
  }
#endif
}

bool HasDisplay() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void ReportDesignError(const EDesignError& error) {
  const QString message = error.Message();
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  std::fflush(stderr);
  if (HasDisplay()) QMessageBox::critical(nullptr, QStringLiteral("veneer"), message);
}
