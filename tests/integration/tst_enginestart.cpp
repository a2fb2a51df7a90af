// The engine's start, with the engine loaded as the browser loads it (its
// module, after the first frame): its page processes fork from one zygote,
// the switches a user gave the engine reach it, and the environment that
// programs the browser starts inherit is the user's own. Run without
// switches of the user's, with an empty set and with one.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include "DesignFixture.h"
#include "WindowTestMain.h"
#include "shell/TKVBuilder.h"
#include "web/TEmbeddedWB.h"

namespace {

constexpr char kSwitchesVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";

// The command lines of the processes whose parent is parent.
QList<QStringList> ChildrenOf(qint64 parent) {
  QList<QStringList> children;
  const QStringList pids = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")});
  for (const QString& pid : pids) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) continue;  // ended meanwhile
    // pid (name) state ppid ...: the name may hold spaces and brackets.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> after = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (after.size() < 2 || after[1].toLongLong() != parent) continue;
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmdline.open(QIODevice::ReadOnly)) continue;
    QStringList arguments;
    for (const QByteArray& argument : cmdline.readAll().split('\0'))
      if (!argument.isEmpty()) arguments << QString::fromLocal8Bit(argument);
    children << arguments;
  }
  return children;
}

}  // namespace

class TestEngineStart : public QObject {
  Q_OBJECT

 private slots:
  void startsOneZygoteWithTheUsersSwitches() {
    const bool userSet = qEnvironmentVariableIsSet(kSwitchesVariable);
    const QByteArray users = qgetenv(kSwitchesVariable);
    const auto folder =
        SkinnedFolder({300, 200}, {"Width=300", "Height=200", "NormalState=Normal"},
                      QStringList{"Object=Web", "Startpage=<_currentdir_>\\page.html", "end"} +
                          StateWithWeb("Normal", {20, 20, 260, 160}));
    folder->Write(QStringLiteral("page.html"), "<body>page</body>");
    TKVBuilder window(folder->Folders());
    QSignalSpy loaded(window.Web, &TEmbeddedWB::loadFinished);
    window.show();
    QVERIFY(loaded.wait(60000));
    QCOMPARE(qEnvironmentVariableIsSet(kSwitchesVariable), userSet);
    QCOMPARE(qgetenv(kSwitchesVariable), users);
    QStringList zygotes;
    for (const QStringList& child : ChildrenOf(QCoreApplication::applicationPid())) {
      if (!child.contains(QStringLiteral("--type=zygote"))) continue;
      zygotes << child.join(' ');
      QVERIFY2(!child.contains(QStringLiteral("--no-zygote-sandbox")),
               "an unsandboxed zygote was started");
      // Chromium hands on to the zygote only some switches (--v among them).
      for (const QByteArray& each : users.split(' '))
        if (!each.isEmpty()) QVERIFY2(child.contains(QString::fromLocal8Bit(each)), each);
    }
    QVERIFY2(zygotes.size() == 1, qPrintable(zygotes.join('\n')));
  }
};

VENEER_ENGINE_MODULE_TEST_MAIN(TestEngineStart)

#include "tst_enginestart.moc"
