// Pages nobody can see wait: a minimised window's pages are frozen, and a
// tool web view's reload timer holds its reload, until the window is shown
// again; then they go on where they were.
#include <QSignalSpy>
#include <QtTest>

#include "DesignFixture.h"
#include "LocalServer.h"
#include "StderrCapture.h"
#include "WindowTestMain.h"
#include "objects/TBKel.h"
#include "shell/TKVBuilder.h"
#include "web/TEmbeddedWB.h"

class TestSight : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qputenv("VENEER_TRACE", "1");
    // The main page counts in its title, ten times a second.
    server_.Page("/count",
                 "<title>0</title><script>let n = 0;"
                 "setInterval(() => document.title = String(++n), 100);</script>");
    server_.Page("/ticker", "<title>ticker</title>");
    folder_ = SkinnedFolder(
        {500, 400}, {"NormalState=Normal"},
        QStringList{"Object=Web",
                    "end",
                    "Object=Toolweb",
                    "Name=Ticker",
                    "Parent=Main Dialog",
                    "Startpage=" + server_.Url("/ticker"),
                    "Reload=1",
                    "end",
                    "Object=Panel",
                    "Name=Side",
                    "Bitmap=skin.bmp",
                    "Style=Free",
                    "Left=600",
                    "Visible=1",
                    "end",
                    "Object=Toolweb",
                    "Name=OnSide",
                    "Parent=Side",
                    "Startpage=" + server_.Url("/count"),
                    "end"} +
            StateWithWeb(QStringLiteral("Normal"), {0, 0, 500, 300},
                         {"Object=Toolweb", "Name=Ticker", "Left=0", "Top=300", "Width=500",
                          "Height=100", "end", "Object=Toolweb", "Name=OnSide", "Left=0", "Top=0",
                          "Width=200", "Height=200", "end"}));
    window_ = std::make_unique<TKVBuilder>(folder_->Folders());
    QVERIFY(ShowAtTheTopLeft(*window_));
  }

  // The window has a panel that shows a page of the same site: hiding the
  // panel's window with the main one showed the main page again.
  void aMinimisedWindowsPagesWaitAndGoOn() {
    TEmbeddedWB& web = *window_->Web;
    web.Navigate(server_.Url(QStringLiteral("/count")));
    QTRY_VERIFY_WITH_TIMEOUT(web.title().toInt() >= 3, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(Reloads() >= 2, 30000);  // the ticker's timer runs
    TStderrCapture trace;
    window_->showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(!web.Seen(), 10000);
    QTest::qWait(300);  // titles already on their way from the page land
    const int counted = web.title().toInt();
    const qsizetype reloads = Reloads();
    // Nothing changes: the counter steps every 0.1 s, the reload every second.
    QTest::qWait(1500);
    QCOMPARE(web.title().toInt(), counted);  // frozen: the counter waits
    QCOMPARE(Reloads(), reloads);            // and so does the ticker's reload
    window_->showNormal();
    QTRY_VERIFY_WITH_TIMEOUT(web.Seen(), 10000);
    // Woken where it was: the count goes on from its value, not from 0.
    QTRY_VERIFY_WITH_TIMEOUT(web.title().toInt() > counted, 10000);
    QVERIFY(web.title().toInt() < counted + 10);
    QTRY_VERIFY_WITH_TIMEOUT(Reloads() > reloads, 10000);  // the reload it held
    const QStringList sight = trace.Lines().filter(QStringLiteral("veneer: page-sight "));
    for (const QString browser : {"\"Main Web\"", "Ticker"})
      QVERIFY2(sight.contains("veneer: page-sight browser=" + browser + " seen=0") &&
                   sight.contains("veneer: page-sight browser=" + browser + " seen=1"),
               qPrintable(sight.join('\n')));
  }

  // The panel's tool web view counts too.
  void aHiddenPanelsPageWaitsAndGoesOn() {
    auto* onSide = qobject_cast<TEmbeddedWB*>(window_->FindControl(QStringLiteral("OnSide")));
    QVERIFY(onSide);
    QTRY_VERIFY_WITH_TIMEOUT(onSide->title().toInt() >= 3, 30000);
    TBKel* side = window_->FindObject(QStringLiteral("Side"));
    side->RunCommand(QStringLiteral("Hide"), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!onSide->Seen(), 10000);
    QVERIFY(window_->Web->Seen());  // the main page is still in view
    QTest::qWait(300);              // titles already on their way from the page land
    const int counted = onSide->title().toInt();
    QTest::qWait(500);  // five of the counter's steps
    QCOMPARE(onSide->title().toInt(), counted);
    side->RunCommand(QStringLiteral("Show"), QString());
    QTRY_VERIFY_WITH_TIMEOUT(onSide->title().toInt() > counted, 10000);
    QVERIFY(onSide->title().toInt() < counted + 10);
  }

  void cleanupTestCase() { window_.reset(); }

 private:
  qsizetype Reloads() const { return server_.Requests().count(QStringLiteral("/ticker")); }

  TLocalServer server_;
  std::unique_ptr<TDesignFolder> folder_;
  std::unique_ptr<TKVBuilder> window_;
};

VENEER_WINDOW_TEST_MAIN(TestSight)
#include "tst_sight.moc"
