// The keys and mouse buttons of a desktop browser, pressed on the real
// engine as a user presses them (X key and button events), on a page that
// counts its loads and its own keys.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QSignalSpy>
#include <QWebEngineFindTextResult>
#include <QWebEngineView>
#include <QtTest>
#include <functional>

#include "DesignFixture.h"
#include "LocalServer.h"
#include "PageElements.h"
#include "WindowTestMain.h"
#include "shell/TKVBuilder.h"
#include "web/TAddressBox.h"
#include "web/TEmbeddedWB.h"

namespace {

// Returns once xdotool has exited, which can be before the window has handled the events it sent,
// so callers wait for the effect.
void Xdo(const QStringList& arguments) {
  QProcess::execute(QStringLiteral("xdotool"), arguments);
}

// Gives null while no visible window matches, so a caller can poll it until the window appears.
QWidget* ShownTopLevel(const std::function<bool(QWidget*)>& is) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && is(widget)) return widget;
  return nullptr;
}

// The page: its loads in this tab (kept across reloads), the arrow keys it
// got, a text field and a word to find.
const QByteArray kCountingPage =
    "<title>?</title><body style='margin:0'><input id=field style='width:300px;height:40px'>"
    "<p>a needle in the page</p><script>"
    "const loads = +sessionStorage.loads + 1 || 1; sessionStorage.loads = loads; let keys = 0;"
    "const show = () => document.title = 'load ' + loads + ' keys ' + keys; show();"
    "onkeydown = e => { if (e.key == 'ArrowDown') { keys++; show(); } };</script>";

}  // namespace

// One window and one server serve all rows, so history, zoom and the page's load count carry over
// from row to row. Each row therefore loads the counting page anew and compares with the title it
// finds then, not with fixed counts.
class TestKeyboard : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    server_.Page("/count", kCountingPage);
    server_.Page("/other", "<title>other</title>");
    // The held image keeps this page loading after its title is set, which leaves the Esc row a
    // load to stop.
    server_.Page("/slow", "<title>slow</title><img src='/never'>");
    server_.Hold("/never");
    folder_ = AddressBoxOverPage();
    window_ = std::make_unique<TKVBuilder>(folder_->Folders());
    QVERIFY(ShowAtTheTopLeft(*window_));
  }

  // Each row starts on the counting page with the focus in the page, does
  // what it needs first, presses its key (or mouse button) and waits for
  // what that does.
  void eachKeyDoesWhatItSays_data() {
    // "before" is a set of words looked up with contains(), so their order in a row does not
    // matter: the test's own order of steps does. "slow" is compared whole and cannot be combined
    // with others. "after" is a fixed word, or "on " or "zoom " followed by the expected value.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("press");
    QTest::addColumn<QString>("after");
    const auto row = [](const char* name, const char* before, QStringList press,
                        const char* after) { QTest::newRow(name) << before << press << after; };
    row("F5 reloads", "", {"key", "F5"}, "reloaded");
    row("Ctrl+R reloads", "", {"key", "ctrl+r"}, "reloaded");
    row("Alt+Left goes back", "other", {"key", "alt+Left"}, "on count");
    row("Alt+Right goes forward", "other back", {"key", "alt+Right"}, "on other");
    // X reports the side buttons of a mouse as 8 (back) and 9 (forward).
    row("the mouse's back button", "other", {"click", "8"}, "on count");
    row("the mouse's forward button", "other back", {"click", "9"}, "on other");
    row("Ctrl+F finds in the page", "", {"key", "ctrl+f"}, "found");
    row("Ctrl+P prints with the dialog", "", {"key", "ctrl+p"}, "print dialog");
    row("Ctrl+plus zooms in", "", {"key", "ctrl+plus"}, "zoom 1.2");
    row("Ctrl+= zooms in", "", {"key", "ctrl+equal"}, "zoom 1.2");
    row("Ctrl+minus zooms out", "", {"key", "ctrl+minus"}, "zoom 0.85");
    row("Ctrl+0 zooms back", "zoomed", {"key", "ctrl+0"}, "zoom 1");
    row("Ctrl+L puts the focus in the address box", "", {"key", "ctrl+l"}, "address");
    row("Ctrl+L from the page's text field", "field", {"key", "ctrl+l"}, "address");
    row("Esc stops a load", "slow", {"key", "Escape"}, "stopped");
    row("the page keeps its own arrows", "", {"key", "Down"}, "page's key");
    row("and a text field its Ctrl+Z", "field typed", {"key", "ctrl+z"}, "undone");
  }
  void eachKeyDoesWhatItSays() {
    QFETCH(QString, before);
    QFETCH(QStringList, press);
    QFETCH(QString, after);
    TEmbeddedWB& web = *window_->Web;
    QVERIFY(Load("/count"));
    // Undoes the zoom an earlier row left behind; the rows expecting 1.2 and 0.85 step from this
    // size.
    web.SetTextSize(2);
    // Taken before any key, for example "load 7 keys 0"; the checks below are relative to it.
    const QString title = web.title();
    ClickPage();
    if (before.contains("other")) {
      QVERIFY(Load("/other"));
      ClickPage();
    }
    if (before.contains("back")) {
      web.GoBack();
      QTRY_COMPARE_WITH_TIMEOUT(web.url().path(), QStringLiteral("/count"), 30000);
      QTest::qWait(300);
    }
    // Moves away from the starting size, so that Ctrl+0 has something to undo.
    if (before.contains("zoomed")) web.SetTextSize(4);
    if (before.contains("field")) ClickAt(ElementCentre(*web.View(), "field"));
    if (before.contains("typed")) {
      Xdo({"type", "abc"});
      // Waits until the letters have reached the page, or the undo could come before them. The
      // script can name the input by its id, as browsers make ids global variables.
      QTRY_COMPARE_WITH_TIMEOUT(Script("field.value"), QStringLiteral("abc"), 10000);
    }
    // Made after the preparing loads, so it counts only what finishes from here on.
    QSignalSpy loaded(&web, &TEmbeddedWB::loadFinished);
    if (before == "slow") {
      web.Navigate(server_.Url("/slow"));
      // The title shows that the document itself has arrived and only the image is outstanding.
      QTRY_COMPARE_WITH_TIMEOUT(web.title(), QStringLiteral("slow"), 30000);
      QTest::qWait(500);
      QVERIFY(loaded.isEmpty());  // the image holds the load
    }
    Xdo(press);
    if (after == "reloaded") {
      // From "load 7 keys 0" this takes 7, so the row waits for "load 8 keys 0".
      const int loads = title.section(' ', 1, 1).toInt();
      QTRY_COMPARE_WITH_TIMEOUT(web.title(), QString("load %1 keys 0").arg(loads + 1), 30000);
    } else if (after.startsWith("on ")) {
      QTRY_COMPARE_WITH_TIMEOUT(web.url().path(), "/" + after.mid(3), 30000);
    } else if (after == "found") {
      QSignalSpy found(web.page(), &QWebEnginePage::findTextFinished);
      QWidget* find = nullptr;
      // The assignment inside the condition is meant: it keeps the window found for the lines
      // below.
      QTRY_VERIFY_WITH_TIMEOUT(find = ShownTopLevel([](QWidget* w) {
                                 return w->objectName() == QLatin1String("FindBar");
                               }),
                               10000);
      QTest::keyClicks(find->findChild<QLineEdit*>(QStringLiteral("FindText")), "needle");
      // Looks at the last result only, as typing the word may bring more than one; "needle" stands
      // once in the page's text.
      QTRY_VERIFY_WITH_TIMEOUT(
          !found.isEmpty() &&
              found.last().value(0).value<QWebEngineFindTextResult>().numberOfMatches() == 1,
          10000);
      find->close();
    } else if (after == "print dialog") {
      // The dialog runs its own loop: it is closed from a timer of that loop.
      bool shown = false;
      QTimer look;
      // The timer is declared after the flag its lambda refers to, so it is destroyed first, also
      // when the check below fails and returns early.
      connect(&look, &QTimer::timeout, [&shown] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(ShownTopLevel(
                [](QWidget* w) { return qobject_cast<QPrintDialog*>(w) != nullptr; }))) {
          shown = true;
          dialog->reject();
        }
      });
      look.start(100);
      QTRY_VERIFY_WITH_TIMEOUT(shown, 10000);
    } else if (after.startsWith("zoom ")) {
      // "zoom 0.85" gives 0.85; Qt compares doubles with a small tolerance.
      QTRY_COMPARE_WITH_TIMEOUT(web.page()->zoomFactor(), after.mid(5).toDouble(), 10000);
    } else if (after == "address") {
      auto* box = qobject_cast<TAddressBox*>(window_->FindControl(QStringLiteral("Address")));
      QTRY_VERIFY_WITH_TIMEOUT(box->lineEdit()->hasFocus(), 10000);
      // Focus alone is not enough: the whole address has to be selected, so that typing replaces
      // it.
      QCOMPARE(box->lineEdit()->selectedText(), server_.Url("/count"));
    } else if (after == "stopped") {
      // With the image held, the load ends only because the key stopped it.
      QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 10000);
    } else if (after == "page's key") {
      QTRY_COMPARE_WITH_TIMEOUT(web.title(), title.section(' ', 0, 1) + " keys 1", 10000);
    } else if (after == "undone") {
      QTRY_COMPARE_WITH_TIMEOUT(Script("field.value"), QString(), 10000);
    } else {
      // A misspelt outcome in the table fails here instead of passing unchecked.
      QFAIL("no such outcome");
    }
    // None of the keys loads the page again unless it says so.
    if (after != "reloaded" && !after.startsWith("on ") && after != "stopped")
      QCOMPARE(web.title().section(' ', 0, 1), title.section(' ', 0, 1));
  }

  void cleanupTestCase() { window_.reset(); }

 private:
  // The spy has to exist before Navigate, or a quick finish could be missed. False means either no
  // finish within 30 s or a load that reported failure.
  bool Load(const QString& path) {
    QSignalSpy loaded(window_->Web, &TEmbeddedWB::loadFinished);
    window_->Web->Navigate(server_.Url(path));
    return loaded.wait(30000) && loaded.last().value(0).toBool();
  }

  // Takes a point in the browser's coordinates and turns it into the screen coordinates xdotool
  // needs. The pause gives the focus time to settle before the next key.
  void ClickAt(const QPoint& inPage) {
    const QPoint global = window_->Web->mapToGlobal(inPage);
    Xdo({"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"});
    QTest::qWait(200);
  }
  // Below the text field: the focus in the page, on nothing of it.
  void ClickPage() { ClickAt(QPoint(250, 300)); }

  // Turns the engine's asynchronous answer into a return value by running the event loop until the
  // callback fires. After 10 s it returns a text that shows up in the failed comparison.
  QString Script(const QString& script) {
    QString result;
    bool done = false;
    window_->Web->page()->runJavaScript(script, [&](const QVariant& value) {
      result = value.toString();
      done = true;
    });
    if (!QTest::qWaitFor([&done] { return done; }, 10000)) return QStringLiteral("(no answer)");
    return result;
  }

  // Members are destroyed in reverse order, so the window goes before the folder it was built
  // from, and the server last.
  TLocalServer server_;
  std::unique_ptr<TDesignFolder> folder_;
  std::unique_ptr<TKVBuilder> window_;
};

VENEER_WINDOW_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
