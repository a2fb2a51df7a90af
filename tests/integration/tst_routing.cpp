// What pages report, routed to the design on the real engine with pages
// from a server on 127.0.0.1: labels, address boxes, URL hooks that cancel
// before any request, frames, new windows by policy, and the trace of
// script errors.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include "DesignFixture.h"
#include "LocalServer.h"
#include "NavigationSpy.h"
#include "PageElements.h"
#include "ProgramRun.h"
#include "StderrCapture.h"
#include "WindowTestMain.h"
#include "objects/TBEdit.h"
#include "objects/TBHooks.h"
#include "objects/TBLabel.h"
#include "objects/TBMainWeb.h"
#include "shell/TKVBuilder.h"
#include "web/TAddressBox.h"
#include "web/TEmbeddedWB.h"

namespace {

// The design: a status and a title label, an address box, a URL hook that
// cancels "blocked", one that goes round in a circle, a silent status hook, a
// title hook that reloads its page, and URL hooks that log into "Log".
QStringList Design(const QString& policy, const QString& loop) {
  return QStringList{"h",
                     "",
                     "Object=MainDialog",
                     "Width=500",
                     "Height=400",
                     "NormalState=Normal",
                     "PoppedState=Popped",
                     "end",
                     "Object=Web",
                     "NewWindow=" + policy,
                     "Object=Hooks"} +
         CancellingHook("blocked") +
         CancellingHook("circle",
                        {"Target=Main Web", "Command=Navigate to Target", "Parameter=" + loop}) +
         QStringList{"Hook=quiet",
                     "",
                     "Source=Silent Status",
                     "Fuzzy=1",
                     "end",
                     "Hook=Spinning",
                     "",
                     "Target=Main Web",
                     "Command=Refresh",
                     "Source=Title Change",
                     "Fuzzy=1",
                     "end"} +
         CancellingHook("#part", {"Target=Log", "Command=Set Text", "Parameter=<_Log.text_>P"}) +
         QStringList{"Hook=landing",
                     "",
                     "Target=Log",
                     "Command=Set Text",
                     "Parameter=<_Log.text_>R",
                     "Source=URL",
                     "Fuzzy=1",
                     "end",
                     "end",
                     "end"} +
         StyledLabel("Status", "Status") + StyledLabel("Title", "Page Title") +
         QStringList{"Object=Edit",
                     "Name=Log",
                     "Style=Simple",
                     "Parent=Main Dialog",
                     "end",
                     "Object=Edit",
                     "Name=Address",
                     "Style=Addressbar:Main Web",
                     "Parent=Main Dialog",
                     "end"} +
         StateWithWeb("Normal", {0, 0, 500, 300}) +
         QStringList{"Object=State", "Name=Popped", "endState"};
}

QString Caption(TKVBuilder& window, const char* label) {
  return qobject_cast<TBLabel*>(window.FindObject(QLatin1String(label)))->Caption();
}

QString Log(TKVBuilder& window) {
  return qobject_cast<TBEdit*>(window.FindObject(QStringLiteral("Log")))->EditText();
}

// How many navigations to path the browser was asked to make.
int Asked(const TNavigationSpy& before, const QString& path) {
  int asked = 0;
  for (const TNavigationRequest& call : before.Requests) asked += call.url.path() == path;
  return asked;
}

QString Address(TKVBuilder& window) {
  return qobject_cast<TAddressBox*>(window.FindControl(QStringLiteral("Address")))->currentText();
}

// The windows on the screen; an engine's view, set into a skinned window, is
// part of that window.
QList<QWidget*> ShownWindows() {
  QList<QWidget*> shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !(w->windowHandle() && w->windowHandle()->parent())) shown << w;
  return shown;
}

}  // namespace

class TestRouting : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qputenv("VENEER_TRACE", "1");  // the bounds on hook chains say when they stop one
    server_.Page("/a",
                 "<title>A page</title><a id=l href='/b' style='font-size:40px'>to b</a>"
                 "<a id=q href='/quiet' style='font-size:40px'>quiet</a>");
    server_.Page("/b", "<title>B page</title>");
    server_.Page("/framed", "<title>Framed</title><iframe src='/inner'></iframe>");
    server_.Page("/inner", "<title>Inner</title><a id=l href='/b'>b</a>");
    server_.Page(
        "/opener",
        "<title>Opener</"
        "title><style>a,button{display:block;width:300px;height:60px;font-size:40px}</style>"
        "<a id=link href='/child' target=_blank>link</a>"
        "<button id=script onclick=\"window.open('/child')\">script</button>"
        "<button id=popup onclick=\"window.open('/child', '', 'width=300,height=200')\">"
        "popup</button><button id=mover onclick=\"window.open('/mover', '', "
        "'width=300,height=200')\">mover</button>");
    server_.Page("/child", "<title>Child</title>");
    server_.Page("/circle", "<title>Circle</title>");
    server_.Page("/retry",
                 "<title>Retry</title><script>let n = 0; const t = setInterval(() => {"
                 " location.href = '/blocked'; if (++n == 40) { clearInterval(t);"
                 " document.title = 'tried'; } }, 60);</script>");
    server_.Page("/spin",
                 "<title>Spinning</title><script>document.title = 'Spinning ' + Math.random()"
                 "</script>");
    server_.Page("/long",
                 "<title>Long</title><a id=in href='#part'>in</a>"
                 "<div style='height:3000px'></div><p id=part>part</p>");
    server_.Redirect("/moved", server_.Url("/landing"));
    server_.Page("/landing", "<title>Landing</title>");
  }

  void init() {
    folder_ = std::make_unique<TDesignFolder>(
        DesignBytes(Design(policy_, server_.Url(QStringLiteral("/circle")))));
    window_ = std::make_unique<TKVBuilder>(folder_->Folders());
    window_->move(0, 0);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void showsTitlesStatusAndAddresses() {
    Load(server_.Url(QStringLiteral("/a")));
    QTRY_COMPARE(Caption(*window_, "Title"), QStringLiteral("A page"));
    QTRY_COMPARE(Caption(*window_, "Status"), QStringLiteral("Done"));
    QCOMPARE(Address(*window_), server_.Url(QStringLiteral("/a")));
    QCOMPARE(window_->MainWeb->LastTitle, QStringLiteral("A page"));
    // The real pointer over a link shows its address; a silent hook keeps
    // the label on what it showed.
    PointerToElement("l");
    QTRY_COMPARE(Caption(*window_, "Status"), server_.Url(QStringLiteral("/b")));
    PointerToElement("q");
    QTRY_COMPARE(window_->MainWeb->LastStatusText, server_.Url(QStringLiteral("/quiet")));
    QCOMPARE(Caption(*window_, "Status"), server_.Url(QStringLiteral("/b")));
    QProcess::execute(QStringLiteral("xdotool"), {"mousemove", "700", "700"});
    QTRY_COMPARE(Caption(*window_, "Status"), QString());
    // Repeated, a status text does nothing.
    emit window_->Web->StatusTextChange(QStringLiteral("same"));
    qobject_cast<TBLabel*>(window_->FindObject(QStringLiteral("Status")))
        ->SetCaption(QStringLiteral("changed"));
    emit window_->Web->StatusTextChange(QStringLiteral("same"));
    QCOMPARE(Caption(*window_, "Status"), QStringLiteral("changed"));
  }

  void cancelsBeforeAnyRequest() {
    Load(server_.Url(QStringLiteral("/a")));
    window_->Web->Navigate(server_.Url(QStringLiteral("/blocked")));
    Load(server_.Url(QStringLiteral("/b")));
    QVERIFY(!server_.Requests().contains(QStringLiteral("/blocked")));
    QCOMPARE(Address(*window_), server_.Url(QStringLiteral("/b")));
  }

  // A frame's navigation is reported as a frame's and moves no box.
  void leavesTheAddressForFrames() {
    TNavigationSpy before(*window_->Web);
    Load(server_.Url(QStringLiteral("/framed")));
    QTRY_VERIFY(server_.Requests().contains(QStringLiteral("/inner")));
    bool sawFrame = false;
    for (const TNavigationRequest& call : before.Requests)
      if (call.url.path() == QLatin1String("/inner")) sawFrame = !call.mainFrame;
    // The boxes follow a navigation as its request is decided, which the
    // spy saw, and the page's load, waited for, ends after its frames'.
    QVERIFY(sawFrame);
    QCOMPARE(Address(*window_), server_.Url(QStringLiteral("/framed")));
  }

  // A page that retries a blocked address as often as it likes never gets it.
  void aBlockedAddressStaysBlockedHoweverOftenAPageRetries() {
    TNavigationSpy before(*window_->Web);
    Load(server_.Url(QStringLiteral("/retry")));
    QTRY_COMPARE_WITH_TIMEOUT(window_->Web->title(), QStringLiteral("tried"), 30000);
    QTRY_VERIFY2(Asked(before, QStringLiteral("/blocked")) > TBHooks::kMaxChainSteps,
                 qPrintable(QString::number(Asked(before, QStringLiteral("/blocked")))));
    QVERIFY(!server_.Requests().contains(QStringLiteral("/blocked")));
  }

  // A hook that cancels its address and goes there again comes to rest, and
  // its address still never loads.
  void aHookGoingRoundInACircleEnds() {
    TNavigationSpy before(*window_->Web);
    TStderrCapture trace;
    window_->Web->Navigate(server_.Url(QStringLiteral("/circle")));
    QTRY_VERIFY_WITH_TIMEOUT(Asked(before, QStringLiteral("/circle")) > 1, 30000);
    // The bound runs no action, so the chain has ended once it says so.
    QTRY_VERIFY_WITH_TIMEOUT(trace.Count(QStringLiteral("url hook \\\"circle\\\"")) > 0, 30000);
    const int asked = Asked(before, QStringLiteral("/circle"));
    QVERIFY2(asked <= TBHooks::kMaxChainSteps + 1, qPrintable(QString::number(asked)));
    QVERIFY(!server_.Requests().contains(QStringLiteral("/circle")));
    // A page loaded after it takes longer than a step of the chain would.
    Load(server_.Url(QStringLiteral("/b")));
    QCOMPARE(Asked(before, QStringLiteral("/circle")), asked);
    QCOMPARE(window_->Web->title(), QStringLiteral("B page"));
  }

  // A title hook that reloads a page whose title changes with every load
  // comes to rest too.
  void aHookReloadingItsChangingPageEnds() {
    TStderrCapture trace;
    Load(server_.Url(QStringLiteral("/spin")));
    const auto spins = [this] { return int(server_.Requests().count(QStringLiteral("/spin"))); };
    QTRY_VERIFY_WITH_TIMEOUT(spins() > 2, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(trace.Count(QStringLiteral("title hook \\\"Spinning\\\"")) > 0, 30000);
    // Both of a page's titles ask for a reload, so the one the bound stopped
    // may still have one under way; it comes within a page's round trip.
    QTest::qWait(500);
    const int rested = spins();
    // Nothing follows: a chain's step is a page's round trip on 127.0.0.1.
    QTest::qWait(500);
    QCOMPARE(spins(), rested);
    QVERIFY2(rested <= 2 * (TBHooks::kMaxChainSteps + 1), qPrintable(QString::number(rested)));
  }

  // A server's redirect is part of the navigation already decided: the
  // hooks and the address boxes hear of it once.
  void aRedirectIsNoNewNavigation() {
    TNavigationSpy before(*window_->Web);
    Load(server_.Url(QStringLiteral("/moved")));
    QTRY_COMPARE(window_->Web->title(), QStringLiteral("Landing"));
    QCOMPARE(Asked(before, QStringLiteral("/moved")), 1);
    QCOMPARE(Asked(before, QStringLiteral("/landing")), 0);
    QCOMPARE(Log(*window_), QString());
  }

  // A link within the page reaches the URL hooks and the address box; the
  // hook's cancel cannot stop it.
  void reportsMovesWithinThePage() {
    Load(server_.Url(QStringLiteral("/long")));
    window_->Web->page()->runJavaScript(QStringLiteral("document.getElementById('in').click()"));
    QTRY_COMPARE(Address(*window_), server_.Url(QStringLiteral("/long#part")));
    QCOMPARE(Log(*window_), QStringLiteral("P"));
    QCOMPARE(window_->Web->url().fragment(), QStringLiteral("part"));
  }

  void opensNewWindowsByPolicy_data() {
    QTest::addColumn<QString>("policy");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("windows");  // more shown windows afterwards
    for (const char* how : {"link", "script", "popup"}) {
      QTest::addRow("cancel, %s", how) << "Cancel" << how << 0;
      QTest::addRow("allow, %s", how) << "Allow" << how << 1;
      QTest::addRow("plain, %s", how) << "" << how << 1;
    }
  }
  void opensNewWindowsByPolicy() {
    QFETCH(QString, policy);
    QFETCH(QString, how);
    QFETCH(int, windows);
    if (policy_ != policy) {
      // The design is read as the window is made: make it again.
      policy_ = policy;
      cleanup();
      init();
    }
    Load(server_.Url(QStringLiteral("/opener")));
    const QList<QWidget*> before = ShownWindows();
    const QString child = server_.Url(QStringLiteral("/child"));
    const int requests = int(server_.Requests().count(QStringLiteral("/child")));
    TNavigationSpy asked(*window_->Web);
    // A page opens windows only in answer to the user: a real click.
    ClickElement(how.toLatin1());
    if (windows == 0) {
      // The design answers the request as it comes: a window it opens is
      // shown before the answer returns.
      QTRY_COMPARE_WITH_TIMEOUT(asked.Windows, 1, 10000);
      QCOMPARE(ShownWindows().size(), before.size());
      QCOMPARE(int(server_.Requests().count(QStringLiteral("/child"))), requests);
      return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(ShownWindows().size(), before.size() + 1, 30000);
    QWidget* opened = nullptr;
    for (QWidget* w : ShownWindows())
      if (!before.contains(w)) opened = w;
    QTRY_VERIFY_WITH_TIMEOUT(server_.Requests().count(QStringLiteral("/child")) > requests, 30000);
    if (auto* skinned = qobject_cast<TKVBuilder*>(opened)) {
      QVERIFY(policy == QLatin1String("Allow"));
      QTRY_COMPARE(skinned->Web->url().toString(), child);
      // A pop-up with window features has no toolbar: the popped state.
      QCOMPARE(skinned->CurrentState,
               how == QLatin1String("popup") ? QStringLiteral("Popped") : QStringLiteral("Normal"));
    } else {
      QVERIFY(policy != QLatin1String("Allow"));
      QVERIFY(qobject_cast<QWebEngineView*>(opened));
    }
    opened->close();
  }

  // A design that can no longer be read opens no second window, and the
  // first goes on.
  void anUnreadableDesignOpensNoWindow() {
    if (policy_ != QLatin1String("Allow")) {
      policy_ = QStringLiteral("Allow");
      cleanup();
      init();
    }
    Load(server_.Url(QStringLiteral("/opener")));
    folder_->Write(QStringLiteral("Config.KEL"), DesignBytes({"h", "", "Object=Label", "Name=X"}));
    const int shown = int(ShownWindows().size());
    TNavigationSpy asked(*window_->Web);  // the page did ask: the design could not answer
    ClickElement("script");
    QTRY_COMPARE_WITH_TIMEOUT(asked.Windows, 1, 10000);
    QCOMPARE(int(ShownWindows().size()), shown);
    Load(server_.Url(QStringLiteral("/b")));
    QCOMPARE(window_->Web->title(), QStringLiteral("B page"));
  }

  // A pop-up moves and sizes its window; a page asks for full screen and
  // leaves it again.
  void followsThePagesWindowRequests() {
    if (policy_ != QLatin1String("Allow")) {
      policy_ = QStringLiteral("Allow");
      cleanup();
      init();
    }
    server_.Page("/mover",
                 "<title>Mover</title><script>window.moveTo(50, 60);"
                 "window.resizeTo(420, 330);</script>");
    server_.Page("/full",
                 "<title>Full</title><button id=b style='width:300px;height:200px' "
                 "onclick='document.title=\"clicked\";document.documentElement.requestFullscreen()'"
                 ">full</button>");
    Load(server_.Url(QStringLiteral("/full")));
    QSignalSpy full(window_->Web, &TEmbeddedWB::FullScreen);
    PointerToElement("b");
    QProcess::execute(QStringLiteral("xdotool"), {"click", "1"});
    QTRY_COMPARE_WITH_TIMEOUT(window_->Web->title(), QStringLiteral("clicked"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(full.count(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(window_->isMaximized(), 30000);
    window_->Web->page()->runJavaScript(QStringLiteral("document.exitFullscreen()"));
    QTRY_VERIFY_WITH_TIMEOUT(!window_->isMaximized(), 30000);
    Load(server_.Url(QStringLiteral("/opener")));
    const QList<QWidget*> before = ShownWindows();
    ClickElement("mover");
    QTRY_COMPARE_WITH_TIMEOUT(ShownWindows().size(), before.size() + 1, 30000);
    TKVBuilder* popup = nullptr;
    for (QWidget* w : ShownWindows())
      if (!before.contains(w)) popup = qobject_cast<TKVBuilder*>(w);
    QVERIFY(popup);
    QTRY_COMPARE_WITH_TIMEOUT(popup->geometry(), QRect(50, 60, 420, 330), 30000);
    popup->close();
  }

  // The program starts again with the page's address, on the same design,
  // and opens it in a skinned window of its own: its request reaches the
  // server.
  void opensANewProcessForTheNewProcessPolicy_data() {
    QTest::addColumn<QString>("designFile");
    QTest::addColumn<QString>("spawn");  // a page of its own, which no other row asked for
    QTest::newRow("Config.KEL in the working folder") << QString() << "/spawn";
    QTest::newRow("a design named by --design") << QStringLiteral("other.kel") << "/spawn-design";
  }
  void opensANewProcessForTheNewProcessPolicy() {
    QFETCH(QString, designFile);
    QFETCH(QString, spawn);
    // The page says when it has drawn: a frame after its first.
    const QString drawn = spawn + QStringLiteral("-drawn");
    server_.Page("/big", "<title>Big</title><a href='" + spawn.toUtf8() +
                             "' target=_blank "
                             "style='display:block;height:400px;font-size:100px'>open</a>"
                             "<script>requestAnimationFrame(() => requestAnimationFrame(() => "
                             "fetch('" +
                             drawn.toUtf8() + "')))</script>");
    server_.Page(spawn, "<title>Spawn</title>");
    server_.Page(drawn, "");
    TDesignFolder folder(DesignBytes(
        QStringList{"h", "", "Object=MainDialog", "Position=Upper Left", "Width=400", "Height=300",
                    "NormalState=N", "end", "Object=Web", "NewWindow=New Process",
                    "Startpage=" + server_.Url(QStringLiteral("/big")), "end"} +
        StateWithWeb("N", {0, 0, 400, 300})));
    QStringList arguments;
    if (!designFile.isEmpty()) {
      QVERIFY(QFile::rename(folder.Path(QStringLiteral("Config.KEL")), folder.Path(designFile)));
      arguments = QStringList{"--design", folder.Path(designFile)};
    }
    TProgramRun run(QStringLiteral(VENEER_BINARY), folder.Path(), arguments);
    QVERIFY(!run.WaitForLine(QStringLiteral("veneer: loaded ")).isEmpty());
    // The page takes clicks once it has drawn, which on a busy machine can
    // come a while after its load.
    QTRY_VERIFY_WITH_TIMEOUT(server_.Requests().contains(drawn), 30000);
    QProcess::execute(QStringLiteral("xdotool"), {"mousemove", "60", "60", "click", "1"});
    QVERIFY2(
        !run.WaitForLine(QStringLiteral("veneer: window-request browser=\"Main Web\" kind=new"))
             .isEmpty(),
        qPrintable(run.Lines().join('\n')));
    QTRY_VERIFY2_WITH_TIMEOUT(server_.Requests().contains(spawn),
                              qPrintable(server_.Requests().join(' ')), 60000);
    QProcess::execute(QStringLiteral("pkill"), {"-f", server_.Url(spawn)});
  }

  // A page opens nothing of its own accord, and one window for a click
  // however many it asks for; ten clicks in quick succession get a few (three
  // a second, six at once), the rest are refused with a reason; and when the first window goes
  // ("Exit", here from a hook), the program ends with every window and browser it opened.
  void boundsWhatPagesOpenAndEndsWithTheFirstWindow_data() {
    QTest::addColumn<QString>("policy");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("skinned windows") << "Allow"
                                     << "allow";
    QTest::newRow("plain windows") << ""
                                   << "plain";
    QTest::newRow("processes") << "New Process"
                               << "process";
  }
  void boundsWhatPagesOpenAndEndsWithTheFirstWindow() {
    QFETCH(QString, policy);
    QFETCH(QString, outcome);
    server_.Page("/storm",
                 "<title>Storm</title><script>window.open('/child?unasked')</script>"
                 "<button style='width:380px;height:280px' onclick=\"for (let i = 0; i < 20; ++i)"
                 " window.open('/child?' + i, '', 'width=120,height=60');"
                 " setTimeout(() => location.href = '/quit', 3000)\">open</button>");
    // The window stands where neither the windows it opens (at the screen's
    // corner, or where the design puts its own, 120 x 60) nor the program
    // started anew (after the clicks) are in the way of the clicks.
    TDesignFolder folder(DesignBytes(
        QStringList{"h", "", "Object=MainDialog", "Left=850", "Top=650", "Position=Like Designed",
                    "Width=400", "Height=300", "NormalState=N", "end", "Object=Web",
                    "NewWindow=" + policy, "Startpage=" + server_.Url(QStringLiteral("/storm")),
                    "Object=Hooks"} +
        CancellingHook("/quit", {"Target=Main Dialog", "Command=Exit"}) +
        QStringList{"end", "end"} + StateWithWeb("N", {0, 0, 400, 300})));
    TProgramRun run(QStringLiteral(VENEER_BINARY), folder.Path());
    QVERIFY(!run.WaitForLine(QStringLiteral("veneer: loaded ")).isEmpty());
    const QString asked = QStringLiteral("veneer: window-request browser=\"Main Web\" kind=new");
    // The page's script waits for the answer to its window.open, so a
    // window it got would have been asked for before its page had loaded.
    QVERIFY2(run.WaitForLine(asked, 300).isEmpty(), qPrintable(run.Lines().join('\n')));
    // The clicks come within a few milliseconds: a program started anew
    // shows its window where this one is, within about 0.15 s, and would
    // take the later ones.
    QProcess::execute(QStringLiteral("xdotool"),
                      {"mousemove", "1100", "850", "click", "--repeat", "10", "--delay", "1", "1"});
    const int status = run.WaitForExit(60000);
    const QString trace = run.Lines().join('\n');
    QVERIFY2(status == 0, qPrintable(trace));
    int requests = 0, opened = 0, refused = 0, reasons = 0;
    for (const QString& line : run.Lines()) {
      if (!line.startsWith(asked)) {
        if (line.startsWith(QLatin1String("veneer: error where=window-limit "))) ++reasons;
        continue;
      }
      ++requests;
      if (line.endsWith(" outcome=" + outcome)) ++opened;
      if (line.endsWith(QLatin1String(" outcome=cancel"))) ++refused;
    }
    // However slowly the clicks come through, no more than six are open at once.
    QVERIFY2(requests >= 7 && requests <= 10, qPrintable(trace));
    QVERIFY2(opened >= 1 && opened <= 6, qPrintable(trace));
    QCOMPARE(refused, requests - opened);
    QCOMPARE(reasons, refused);
    // Nothing the page opened outlives the program.
    QTRY_COMPARE_WITH_TIMEOUT(
        QProcess::execute(QStringLiteral("pgrep"), {"-f", server_.Url(QStringLiteral("/child"))}),
        1, 10000);
  }

  // Script errors are shown nowhere; designers find them in the trace.
  void tracesScriptErrors() {
    server_.Page("/broken",
                 "<title>Broken</title><script>\nnoSuchFunction();\n</script>"
                 "<script>document.title = 'still running'</script>");
    TDesignFolder folder(
        DesignBytes({"h", "", "Object=Web", "NewWindow=New Process",
                     "Startpage=" + server_.Url(QStringLiteral("/broken")), "end"}));
    TProgramRun run(QStringLiteral(VENEER_BINARY), folder.Path());
    const QString line = run.WaitForLine(QStringLiteral("veneer: script-error "));
    QVERIFY2(
        line.contains(QStringLiteral("line=2")) && line.contains(QStringLiteral("noSuchFunction")),
        qPrintable(line));
  }

  void cleanup() {
    window_.reset();
    folder_.reset();
  }

 private:
  void Load(const QString& url) {
    QSignalSpy loaded(window_->Web, &TEmbeddedWB::loadFinished);
    window_->Web->Navigate(url);
    QVERIFY(loaded.wait(30000));
  }

  // Every click of this kind may open a window, and pages get at most three
  // a second: four clicks in a row span more than a second.
  void ClickElement(const char* id) {
    if (lastClick_.isValid()) QTest::qWait(int(qMax<qint64>(0, 400 - lastClick_.elapsed())));
    PointerToElement(id);
    QProcess::execute(QStringLiteral("xdotool"), {"click", "1"});
    lastClick_.start();
  }

  void PointerToElement(const char* id) {
    const QPoint at = window_->Web->mapToGlobal(ElementCentre(*window_->Web->View(), id));
    QProcess::execute(QStringLiteral("xdotool"),
                      {"mousemove", QString::number(at.x()), QString::number(at.y())});
  }

  TLocalServer server_;
  QElapsedTimer lastClick_;
  QString policy_ = QStringLiteral("Cancel");
  std::unique_ptr<TDesignFolder> folder_;
  std::unique_ptr<TKVBuilder> window_;
};

VENEER_WINDOW_TEST_MAIN(TestRouting)
#include "tst_routing.moc"
