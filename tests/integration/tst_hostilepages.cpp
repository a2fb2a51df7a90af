// Pages that hurt, on the real engine: a page whose process dies leaves a
// note with a Reload button that brings it back.
#include <signal.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QtTest>

#include "DesignFixture.h"
#include "LocalServer.h"
#include "StderrCapture.h"
#include "TEmbeddedWB.h"
#include "TKVBuilder.h"
#include "WindowTestMain.h"

class TestHostilePages : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qputenv("VENEER_TRACE", "1");
    server_.Page("/page", "<title>Page</title><p>page");
    folder_ = SkinnedFolder({400, 300}, {"NormalState=Normal"},
                            StateWithWeb(QStringLiteral("Normal"), {0, 0, 400, 300}));
    window_ = std::make_unique<TKVBuilder>(folder_->Folders());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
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

  void cleanupTestCase() {
    window_.reset();
    folder_.reset();
  }

 private:
  TLocalServer server_;
  std::unique_ptr<TDesignFolder> folder_;
  std::unique_ptr<TKVBuilder> window_;
};

VENEER_WINDOW_TEST_MAIN(TestHostilePages)
#include "tst_hostilepages.moc"
