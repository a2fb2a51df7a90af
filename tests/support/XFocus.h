#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Gives the X input focus to the root window: no window of the test is
// active any more, as when the user works in another program.
inline void FocusNoWindow() {
  QProcess info;
  info.start(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
  info.waitForFinished();
  const QString root = QString::fromLatin1(info.readAllStandardOutput())
                           .section(QStringLiteral("Window id: "), 1)
                           .section(QLatin1Char(' '), 0, 0);
  QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), root});
}
