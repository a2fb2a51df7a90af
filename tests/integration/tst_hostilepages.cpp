// Pages that hurt, on the real engine: a page whose process dies leaves a
// note with a Reload button that brings it back; a window a page opened
// closes when its page asks, the first window does not.
#include <signal.h>

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QtTest>

#include "DesignFixture.h"
#include "LocalServer.h"
#include "PageElements.h"
#include "StderrCapture.h"
#include "TEmbeddedWB.h"
#include "TKVBuilder.h"
#include "WindowTestMain.h"

namespace {

// The windows on the screen.
int ShownWindows() {
  int shown = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) shown += w->isVisible();
  return shown;
}

}  // namespace

class TestHostilePages : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qputenv("VENEER_TRACE", "1");
    server_.Page("/page", "<title>Page</title><p>page");
    server_.Page("/opener",
                 "<title>Opener</title><button id=open style='width:300px;height:100px' "
                 "onclick=\"window.open('/closer', '', 'width=300,height=200')\">open</button>");
    server_.Page("/closer",
                 "<title>Closer</title><script>setTimeout(() => window.close(), 500)</script>");
    MakeWindow(QStringLiteral("Allow"));
  }

  // Killed, the page's process leaves a note and a trace line; the note's
  // Reload, clicked, loads the page again in a new process.
  void recoversFromAPageWhoseProcessDied() {
    QSignalSpy loaded(window_->Web, &TEmbeddedWB::loadFinished);
    window_->Web->Navigate(server_.Url(QStringLiteral("/page")));
    QVERIFY(loaded.wait(30000));
    const qint64 process = window_->Web->page()->renderProcessPid();
    QVERIFY(process > 0);
    TStderrCapture trace;
    QCOMPARE(::kill(pid_t(process), SIGKILL), 0);
    auto* reload = window_->Web->findChild<QPushButton*>(QStringLiteral("Reload"));
    QVERIFY(reload);
    QTRY_VERIFY_WITH_TIMEOUT(reload->isVisible(), 10000);
    QVERIFY(trace.Lines().filter(QStringLiteral("veneer: error where=renderer")).size() == 1);
    QCOMPARE(QApplication::widgetAt(reload->mapToGlobal(reload->rect().center())), reload);
    loaded.clear();
    QTest::mouseClick(reload, Qt::LeftButton);
    QVERIFY(loaded.wait(30000));
    QCOMPARE(window_->Web->title(), QStringLiteral("Page"));
    QVERIFY(!reload->isVisible());
    QVERIFY(window_->Web->page()->renderProcessPid() != process);
  }

  // A page closes a window opened for a page, skinned or plain, and not the
  // first window.
  void closesOnlyAWindowOpenedForAPage_data() {
    QTest::addColumn<QString>("policy");
    QTest::newRow("a skinned window") << "Allow";
    QTest::newRow("a plain window") << "";
  }
  void closesOnlyAWindowOpenedForAPage() {
    QFETCH(QString, policy);
    MakeWindow(policy);
    QSignalSpy loaded(window_->Web, &TEmbeddedWB::loadFinished);
    window_->Web->Navigate(server_.Url(QStringLiteral("/opener")));
    QVERIFY(loaded.wait(30000));
    const QPoint button =
        window_->Web->View()->mapToGlobal(ElementCentre(*window_->Web->View(), "open"));
    QProcess::execute(QStringLiteral("xdotool"), {"mousemove", QString::number(button.x()),
                                                  QString::number(button.y()), "click", "1"});
    QTRY_COMPARE_WITH_TIMEOUT(ShownWindows(), 2, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(ShownWindows(), 1, 30000);
    // The first window stays whatever its page asks.
    loaded.clear();
    window_->Web->Navigate(server_.Url(QStringLiteral("/closer")));
    QVERIFY(loaded.wait(30000));
    QTest::qWait(1500);
    QVERIFY(window_->isVisible());
  }

  void cleanupTestCase() {
    window_.reset();
    folder_.reset();
  }

 private:
  void MakeWindow(const QString& policy) {
    window_.reset();
    folder_ = SkinnedFolder({400, 300}, {"NormalState=Normal"},
                            QStringList{"Object=Web", "NewWindow=" + policy, "end"} +
                                StateWithWeb(QStringLiteral("Normal"), {0, 0, 400, 300}));
    window_ = std::make_unique<TKVBuilder>(folder_->Folders());
    window_->move(0, 0);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  TLocalServer server_;
  std::unique_ptr<TDesignFolder> folder_;
  std::unique_ptr<TKVBuilder> window_;
};

VENEER_WINDOW_TEST_MAIN(TestHostilePages)
#include "tst_hostilepages.moc"
