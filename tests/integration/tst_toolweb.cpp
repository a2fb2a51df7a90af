// Tool web views on the real engine with pages from a server on 127.0.0.1:
// forwarding to the main web view, hooks before forwarding, the reload timer
// under states, refused windows, placement, and what they route to labels,
// buttons and address boxes.
#include <QApplication>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include "BmpWriter.h"
#include "DesignFixture.h"
#include "LocalServer.h"
#include "NavigationSpy.h"
#include "PageElements.h"
#include "ProgramRun.h"
#include "StderrCapture.h"
#include "WindowTestMain.h"
#include "objects/ExecuteAction.h"
#include "objects/TBAction.h"
#include "objects/TBButton.h"
#include "objects/TBLabel.h"
#include "objects/TBToolWeb.h"
#include "shell/TKVBuilder.h"
#include "skin/UKelFrame.h"
#include "web/TAddressBox.h"
#include "web/TEmbeddedWB.h"

namespace {

// A 500 x 400 skin, a design of that size and the given records, made current.
std::unique_ptr<TDesignFolder> Folder(const QStringList& records, int width = 500,
                                      int height = 400) {
  return SkinnedFolder({500, 400},
                       {"Width=" + QString::number(width), "Height=" + QString::number(height),
                        "NormalState=Normal"},
                       records);
}

QStringList BackButton(const QString& name, const QString& target) {
  return {"Object=Button",
          "Name=" + name,
          "Parent=Main Dialog",
          "Object=Action",
          "Target=" + target,
          "Command=Back",
          "end",
          "end"};
}

// The main web view on the left; on the right a side bar that forwards its
// links (a URL hook of its own cancels "stop") above a ticker, with labels,
// back buttons and an address box for the ticker. "Fast" makes the ticker
// reload every second, "Still" stops it.
QStringList Design(const TLocalServer& server) {
  return QStringList{"Object=Web",         "Startpage=" + server.Url("/main"),
                     "NewWindow=Allow",    "end",
                     "Object=Toolweb",     "Name=Side",
                     "Parent=Main Dialog", "Startpage=" + server.Url("/side"),
                     "Forward=1",          "Object=Hooks"} +
         CancellingHook("stop") +
         QStringList{"end",
                     "end",
                     "Object=Toolweb",
                     "Name=Ticker",
                     "Parent=Main Dialog",
                     "Startpage=" + server.Url("/ticker"),
                     "end"} +
         StyledLabel("Title", "Page Title") + StyledLabel("Status", "Status") +
         QStringList{"Object=Edit", "Name=Address", "Style=Addressbar:Ticker", "Parent=Main Dialog",
                     "end"} +
         BackButton("Back", "Ticker") + BackButton("OtherCase", "ticker") +
         StateWithWeb(
             "Normal", {0, 0, 250, 400},
             {"Object=Toolweb", "Name=Side", "Alignment=left,top", "Left=250", "Top=0", "Width=250",
              "Height=200", "end", "Object=Toolweb", "Name=Ticker", "Alignment=left,top",
              "Left=250", "Top=200", "Width=250", "Height=200", "end"}) +
         QStringList{"Object=State",
                     "Name=Fast",
                     "Object=Toolweb",
                     "Name=Ticker",
                     "Reload=1",
                     "end",
                     "endState",
                     "Object=State",
                     "Name=Still",
                     "Object=Toolweb",
                     "Name=Ticker",
                     "Reload=0",
                     "end",
                     "endState"};
}

}  // namespace

class TestToolWeb : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Printed pages and remembered texts go to a home of the test's own.
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
    qputenv("VENEER_TRACE", "1");  // a reload says so as it is asked for
    server_.Page("/main", "<title>Main</title>");
    server_.Page("/side",
                 "<title>Side</title>"
                 "<a id=first href='/first'>first</a> <a id=second href='/second'>second</a>"
                 " <a id=stop href='/stop-here'>stop</a> <a id=inframe href='/frame2' "
                 "target=f>frame</a><iframe name=f src='/frame1'></iframe>");
    server_.Page("/ticker", "<title>Ticker</title><a id=blank href='/child' target=_blank>new</a>");
    server_.Page("/opener", "<title>Opener</title><a id=blank href='/child' target=_blank>new</a>");
    for (const char* path : {"/first", "/second", "/frame1", "/frame2", "/b", "/child"})
      server_.Page(QLatin1String(path), QByteArray("<title>") + (path + 1) + "</title>");
  }

  void init() {
    // These make designs of their own.
    for (const char* own :
         {"placesByAnchors", "tracesTheViewByName", "aRedirectedStartPageStaysInItsView"})
      if (qstrcmp(QTest::currentTestFunction(), own) == 0) return;
    folder_ = Folder(Design(server_));
    window_ = std::make_unique<TKVBuilder>(folder_->Folders());
    window_->move(0, 0);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    for (const char* name : {"Side", "Ticker"})
      QTRY_COMPARE_WITH_TIMEOUT(View(name)->Browser->title(), QString::fromLatin1(name), 30000);
    // Only the first window of a process opens the main start page.
    QSignalSpy loaded(window_->Web, &TEmbeddedWB::loadFinished);
    window_->Web->Navigate(server_.Url("/main"));
    QVERIFY(loaded.wait(30000));
  }

  // Each view is part of the skinned window, at its place: the window
  // draws through OpenGL only where the views draw their pages through it.
  void drawsItsViewsInTheSkinnedWindow() {
    for (const char* name : {"Side", "Ticker"}) {
      TEmbeddedWB* browser = View(name)->Browser;
      QVERIFY(browser->View()->isVisible());
      QCOMPARE(browser->View()->window(), window_.get());
      auto* view = qobject_cast<QQuickWidget*>(browser->View()->focusProxy());
      QVERIFY(view && view->quickWindow()->rendererInterface());
      const bool software =
          view->quickWindow()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
      QCOMPARE(window_->windowHandle()->surfaceType(),
               software ? QSurface::RasterSurface : QSurface::OpenGLSurface);
      QCOMPARE(browser->View()->mapToGlobal(QPoint(0, 0)), browser->mapToGlobal(QPoint(0, 0)));
      QCOMPARE(browser->View()->size(), browser->size());
    }
  }

  // The start page stays; every top-level page the user opens goes to the
  // main web view; a frame's page stays in its frame.
  void forwardsTheUsersPagesToTheMainView() {
    TBToolWeb* side = View("Side");
    QCOMPARE(side->Browser->url().path(), QStringLiteral("/side"));
    QVERIFY(!side->SkipForward);
    for (const char* link : {"first", "second"}) {
      Click(side, link);
      QTRY_COMPARE_WITH_TIMEOUT(window_->Web->url().path(), "/" + QString::fromLatin1(link), 30000);
      QCOMPARE(side->Browser->url().path(), QStringLiteral("/side"));
    }
    TNavigationSpy mainAsked(*window_->Web);
    Click(side, "inframe");
    QTRY_VERIFY_WITH_TIMEOUT(server_.Requests().contains(QStringLiteral("/frame2")), 30000);
    // Forwarded, the page would have been asked of the main view before
    // its request reached the server.
    QVERIFY(!AskedFor(mainAsked, "/frame2"));
    QCOMPARE(window_->Web->url().path(), QStringLiteral("/second"));
    QCOMPARE(side->Browser->url().path(), QStringLiteral("/side"));
    // A reload shows the same page again, in the view.
    QVERIFY(Run("Side", "Refresh"));
    QCOMPARE(side->Browser->url().path(), QStringLiteral("/side"));
    QCOMPARE(window_->Web->url().path(), QStringLiteral("/second"));
    // The page's own script navigates the view, not the main view.
    side->Browser->page()->runJavaScript(QStringLiteral("location.href = '/b'"));
    QTRY_COMPARE_WITH_TIMEOUT(side->Browser->url().path(), QStringLiteral("/b"), 30000);
    QCOMPARE(window_->Web->url().path(), QStringLiteral("/second"));
  }

  // A start page that the server redirects is still the start page: it
  // shows in the view, and the main view keeps its own.
  void aRedirectedStartPageStaysInItsView() {
    window_.reset();
    server_.Redirect(QStringLiteral("/side-folder"), server_.Url("/side"));
    folder_ = Folder({"Object=Web", "end", "Object=Toolweb", "Name=Side", "Parent=Main Dialog",
                      "Forward=1", "Startpage=" + server_.Url("/side-folder"), "end"});
    window_ = std::make_unique<TKVBuilder>(folder_->Folders());
    TNavigationSpy mainAsked(*window_->Web);
    window_->show();
    TBToolWeb* side = View("Side");
    QTRY_COMPARE_WITH_TIMEOUT(side->Browser->title(), QStringLiteral("Side"), 30000);
    // Forwarded at the redirect, the page would have been asked of the main
    // view before its view's page had loaded.
    QVERIFY(!AskedFor(mainAsked, "/side"));
    QVERIFY(!window_->Web->url().path().startsWith(QLatin1String("/side")));
  }

  // The view's URL hook cancels before forwarding is thought of, and the
  // skip-forward flag stays as it was: the next page stays in the view.
  void aCancellingHookComesBeforeForwarding() {
    TBToolWeb* side = View("Side");
    side->SkipForward = true;
    {
      TNavigationSpy sideAsked(*side->Browser);
      Click(side, "stop");
      QTRY_VERIFY_WITH_TIMEOUT(AskedFor(sideAsked, "/stop-here"), 30000);
    }
    // Decided as it was asked; a request let through would reach the server
    // within a round trip on 127.0.0.1.
    QTest::qWait(200);
    QVERIFY(!server_.Requests().contains(QStringLiteral("/stop-here")));
    QCOMPARE(window_->Web->url().path(), QStringLiteral("/main"));
    QVERIFY(side->SkipForward);
    Click(side, "first");
    QTRY_COMPARE_WITH_TIMEOUT(side->Browser->url().path(), QStringLiteral("/first"), 30000);
    QCOMPARE(window_->Web->url().path(), QStringLiteral("/main"));
    QVERIFY(!side->SkipForward);
  }

  // "Reload=1" in a state makes the ticker ask for its page every second;
  // "Reload=0" in another stops it. Its own start page is asked for once.
  void reloadsWhileAStateSaysSo() {
    const auto tickers = [this] {
      return int(server_.Requests().count(QStringLiteral("/ticker")));
    };
    // The start page was asked for as the view's title came (init).
    const int still = tickers();
    TStderrCapture trace;
    window_->ChangeState(QStringLiteral("Fast"));
    QTRY_VERIFY2_WITH_TIMEOUT(tickers() - still >= 2,
                              qPrintable(QString::number(tickers() - still)), 10000);
    window_->ChangeState(QStringLiteral("Still"));
    // Every reload asked for so far has reached the server.
    const int reloads = trace.Count(QStringLiteral("veneer: navigate browser=Ticker "));
    QTRY_COMPARE_WITH_TIMEOUT(tickers() - still, reloads, 10000);
    const int stopped = tickers();
    // Longer than the timer's period of a second: a reload would come.
    QTest::qWait(1500);
    QCOMPARE(tickers(), stopped);
  }

  // A script in a tool web view that opens a window gets nothing, and a
  // link into a new window opens nothing, whatever the main web view's policy.
  void refusesEveryNewWindow() {
    TEmbeddedWB* ticker = View("Ticker")->Browser;
    const int windows = int(QApplication::topLevelWidgets().size());
    QVariant opened;
    bool done = false;
    ticker->page()->runJavaScript(QStringLiteral("String(window.open('/child'))"),
                                  [&](const QVariant& v) {
                                    opened = v;
                                    done = true;
                                  });
    QTRY_VERIFY(done);
    QCOMPARE(opened.toString(), QStringLiteral("null"));
    TNavigationSpy asked(*ticker);
    Click(View("Ticker"), "blank");
    // The view answers the request as it comes, with nothing.
    QTRY_COMPARE_WITH_TIMEOUT(asked.Windows, 1, 10000);
    QCOMPARE(int(QApplication::topLevelWidgets().size()), windows);
    QVERIFY(!server_.Requests().contains(QStringLiteral("/child")));
  }

  // A window that a page opens (the main web view's policy allows it) does
  // not open the main start page, and opens its tool web views' pages
  // without waiting for one.
  void aWindowOpenedForAPageOpensItsToolPages() {
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    const int mains = int(server_.Requests().count(QStringLiteral("/main")));
    QSignalSpy loaded(window_->Web, &TEmbeddedWB::loadFinished);
    window_->Web->Navigate(server_.Url("/opener"));
    QVERIFY(loaded.wait(30000));
    Click(window_->Web, "blank");
    TKVBuilder* opened = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((opened = NewWindow(before)) != nullptr, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(opened->Web->url().path(), QStringLiteral("/child"), 30000);
    for (const char* name : {"Side", "Ticker"}) {
      auto* view = qobject_cast<TBToolWeb*>(opened->FindObject(QLatin1String(name)));
      QTRY_COMPARE_WITH_TIMEOUT(view->Browser->title(), QString::fromLatin1(name), 30000);
    }
    QCOMPARE(int(server_.Requests().count(QStringLiteral("/main"))), mains);
    opened->close();
  }

  // The ticker's pages reach the title label and its address box; its back
  // state reaches the back button that names it exactly, not the one that
  // names it in other letters, which still takes the ticker back.
  void routesToLabelsButtonsAndAddressBoxes() {
    TBToolWeb* ticker = View("Ticker");
    const auto enabled = [this](const char* name) {
      return qobject_cast<TBButton*>(window_->FindObject(QLatin1String(name)))->Button->isEnabled();
    };
    QTRY_VERIFY(!enabled("Back"));
    QVERIFY(enabled("OtherCase"));
    QVERIFY(Run("Ticker", "Navigate to Target", server_.Url("/b")));
    QTRY_COMPARE(Caption("Title"), QStringLiteral("b"));
    QTRY_VERIFY(enabled("Back"));
    QCOMPARE(
        qobject_cast<TAddressBox*>(window_->FindControl(QStringLiteral("Address")))->currentText(),
        server_.Url("/b"));
    emit ticker->Browser->StatusTextChange(QStringLiteral("from the ticker"));
    QCOMPARE(Caption("Status"), QStringLiteral("from the ticker"));
    ExecuteAction(
        *qobject_cast<TBButton*>(window_->FindObject(QStringLiteral("OtherCase")))->Action);
    QTRY_COMPARE_WITH_TIMEOUT(ticker->Browser->url().path(), QStringLiteral("/ticker"), 30000);
    QTRY_VERIFY(!enabled("Back"));
  }

  // The commands an action can give a tool web view, on its own browser.
  void runsItsCommandsOnItsOwnBrowser() {
    TBToolWeb* ticker = View("Ticker");
    QVERIFY(Run("ticker", "Navigate to Target", server_.Url("/b")));
    QVERIFY(Run("Ticker", "Back"));
    QCOMPARE(ticker->Browser->url().path(), QStringLiteral("/ticker"));
    QVERIFY(Run("Ticker", "Forward"));
    QCOMPARE(ticker->Browser->url().path(), QStringLiteral("/b"));
    const int before = int(server_.Requests().count(QStringLiteral("/b")));
    QVERIFY(Run("Ticker", "Refresh"));
    QCOMPARE(int(server_.Requests().count(QStringLiteral("/b"))), before + 1);
    // The main web view's commands are not the view's.
    QVERIFY(!Run("Ticker", "Navigate Silent", server_.Url("/first"), 1500));
    QCOMPARE(ticker->Browser->url().path(), QStringLiteral("/b"));
    QCOMPARE(window_->Web->url().path(), QStringLiteral("/main"));
  }

  // Printed without a dialog, each browser prints its own page: the
  // main web view's first, then the ticker's.
  void printsItsOwnPage() {
    for (const char* target : {"Main Web", "Ticker"}) {
      QSignalSpy printed(window_->FindObject(QLatin1String(target))->WebBrowser()->page(),
                         &QWebEnginePage::pdfPrintingFinished);
      Run(QLatin1String(target), "Print", QString(), 0);
      QVERIFY(printed.wait(30000));
    }
    const QStringList pdfs = QDir(home_.filePath("Documents")).entryList({"*.pdf"}, QDir::Files);
    QCOMPARE(pdfs, QStringList({"Main.pdf", "Ticker.pdf"}));
  }

  // The program's trace names the view whose browser navigates and loads,
  // and says where a page was passed on to.
  void tracesTheViewByName() {
    TDesignFolder folder(DesignBytes({"h", "", "Object=Toolweb", "Name=Side bar", "Forward=1",
                                      "Startpage=" + server_.Url("/side"), "end"}));
    TProgramRun run(QStringLiteral(VENEER_BINARY), folder.Path());
    const QString side = server_.Url("/side");
    QCOMPARE(run.WaitForLine(QStringLiteral("veneer: navigate browser=\"Side bar\"")),
             QStringLiteral("veneer: navigate browser=\"Side bar\" url=%1").arg(side));
    QCOMPARE(run.WaitForLine(QStringLiteral("veneer: loaded browser=\"Side bar\"")),
             QStringLiteral("veneer: loaded browser=\"Side bar\" url=%1 ok=1").arg(side));
  }

  // W x H 550 x 450 against a 500 x 400 skin; a design of 500 x 400, or of
  // 0 x 0, where the designed left and top stay.
  void placesByAnchors_data() {
    QTest::addColumn<QString>("alignment");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<int>("designWidth");
    QTest::addColumn<QRect>("placed");
    const QRect box(10, 20, 100, 50);
    QTest::newRow("stretched") << "left,top,right,bottom"
                               << "Main Dialog" << box << 500 << QRect(10, 20, 150, 100);
    QTest::newRow("left and top") << "left,top"
                                  << "Main Dialog" << box << 500 << box;
    QTest::newRow("right and bottom") << "right,bottom"
                                      << "Main Dialog" << box << 500 << QRect(60, 70, 100, 50);
    QTest::newRow("shares, halves up to even")
        << ""
        << "Main Dialog" << QRect(5, 12, 100, 50) << 500 << QRect(6, 14, 100, 50);
    QTest::newRow("shares, halves down to even")
        << ""
        << "Main Dialog" << QRect(15, 4, 100, 50) << 500 << QRect(16, 4, 100, 50);
    QTest::newRow("no designed size")
        << ""
        << "Main Dialog" << QRect(15, 4, 100, 50) << 0 << QRect(15, 4, 100, 50);
    QTest::newRow("on a panel, as designed") << "right,bottom"
                                             << "P" << box << 500 << box;
  }
  void placesByAnchors() {
    QFETCH(QString, alignment);
    QFETCH(QString, parent);
    QFETCH(QRect, designed);
    QFETCH(int, designWidth);
    QFETCH(QRect, placed);
    const QStringList record{"Object=Toolweb",
                             "Name=X",
                             "Alignment=" + alignment,
                             "Left=" + QString::number(designed.x()),
                             "Top=" + QString::number(designed.y()),
                             "Width=" + QString::number(designed.width()),
                             "Height=" + QString::number(designed.height())};
    auto folder = Folder(QStringList{"Object=Panel", "Name=P", "end"} + record +
                             QStringList{"Parent=" + parent, "end", "Object=State", "Name=S"} +
                             record + QStringList{"end", "endState"},
                         designWidth, designWidth * 4 / 5);
    TKVBuilder window(folder->Folders());
    window.resize(550, 450);
    window.SetState(QStringLiteral("S"));
    QWidget* browser = window.FindControl(QStringLiteral("X"));
    QCOMPARE(browser->parentWidget(), window.FindControl(parent));
    QCOMPARE(browser->geometry(), placed);
  }

  void cleanup() {
    window_.reset();
    folder_.reset();
  }

 private:
  TBToolWeb* View(const char* name) {
    return qobject_cast<TBToolWeb*>(window_->FindObject(QLatin1String(name)));
  }

  QString Caption(const char* label) {
    return qobject_cast<TBLabel*>(window_->FindObject(QLatin1String(label)))->Caption();
  }

  // Clicks a link of a browser's page as the user does: a press and a
  // release on the widget that takes the engine's input.
  void Click(TEmbeddedWB* browser, const char* id) {
    const QPoint at = ElementCentre(*browser->View(), id);
    QWidget* input = browser->View()->focusProxy();
    QVERIFY(input && input->rect().contains(at));
    QTest::mouseClick(input, Qt::LeftButton, {}, at);
  }
  void Click(TBToolWeb* view, const char* id) { Click(view->Browser, id); }

  // Whether a browser was asked to navigate to path.
  static bool AskedFor(const TNavigationSpy& asked, const char* path) {
    for (const TNavigationRequest& request : asked.Requests)
      if (request.url.path() == QLatin1String(path)) return true;
    return false;
  }

  // The skinned window shown since the windows in before, if any.
  static TKVBuilder* NewWindow(const QList<QWidget*>& before) {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (!before.contains(widget) && widget->isVisible())
        if (auto* window = qobject_cast<TKVBuilder*>(widget)) return window;
    return nullptr;
  }

  // Runs an action; true when a page of the target's browser then loaded
  // within waitMs (0: no waiting, true).
  bool Run(const QString& target, const QString& command, const QString& parameter = QString(),
           int waitMs = 30000) {
    TBAction action(*window_);
    action.Target = target;
    action.Command = command;
    action.Parameter = parameter;
    TBKel* object = window_->FindObject(target);
    QSignalSpy loaded(object->WebBrowser(), &TEmbeddedWB::loadFinished);
    ExecuteAction(action);
    return waitMs == 0 || loaded.wait(waitMs);
  }

  QTemporaryDir home_;
  TLocalServer server_;
  std::unique_ptr<TDesignFolder> folder_;
  std::unique_ptr<TKVBuilder> window_;
};

VENEER_WINDOW_TEST_MAIN(TestToolWeb)
#include "tst_toolweb.moc"
