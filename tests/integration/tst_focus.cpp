// The skin by keyboard and to assistive technology, on the real engine:
// Tab walks the skin's buttons and edits in the order of their records and
// the page, Space and Enter press a button, the completion list takes no
// click once Enter closed it, and buttons and edits have roles and names.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QWebEngineView>
#include <QtTest>

#include "DesignFixture.h"
#include "LocalServer.h"
#include "PageElements.h"
#include "WindowTestMain.h"
#include "objects/TBButton.h"
#include "shell/TKVBuilder.h"
#include "skin/TBitmap32.h"
#include "skin/UKelFrame.h"
#include "web/TAddressBox.h"
#include "web/TEmbeddedWB.h"

namespace {

// Sends real input through the X server and blocks until xdotool ends. The events reach the
// widgets only when the event loop runs again, so a caller has to wait for the effect and not
// check it at once. The exit code is dropped: input that was not sent shows up as a later wait
// that times out.
void Xdo(const QStringList& arguments) {
  QProcess::execute(QStringLiteral("xdotool"), arguments);
}

// A button with an image and a touched image (image without ".bmp", then
// "-touched.bmp"), its record's keys and its action.
QStringList Button(const QString& name, const QString& image, const QStringList& keys,
                   const QString& target, const QString& command,
                   const QString& parameter = QString()) {
  // The first "end" closes the nested Action record, the second the Button record around it.
  return QStringList{"Object=Button", "Name=" + name, "Parent=Main Dialog",
                     "Mask=" + image + ".bmp", "Touched=" + image + "-touched.bmp"} +
         keys + QStringList{"Object=Action",
                            "Target=" + target,
                            "Command=" + command,
                            "Parameter=" + parameter,
                            "end",
                            "end"};
}

// With images 30 pixels high, Top=5 keeps the row within y 5 to 35, clear of the web view that
// starts at 40.
QStringList Placed(const QString& name, int left) {
  return {"Object=Button", "Name=" + name, "Left=" + QString::number(left), "Top=5", "end"};
}

}  // namespace

// All tests share one window and one server. What a test leaves behind, such as another page or a
// moved focus, is undone by init() before the next test or data row.
class TestFocus : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qputenv("VENEER_TRACE", "1");
    QCoreApplication::setOrganizationName(QStringLiteral("Quorix"));
    // Set before the window is made, so that a lookup of the user's configuration folder lands in
    // the temporary directory.
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toUtf8());
    // name[3] is the terminating zero for "red" and '-' for "red-touched", so the plain image is
    // red and the touched one yellow. 900 is 30 x 30 pixels.
    for (const char* name : {"red", "red-touched"})
      QVERIFY(WriteBmp(home_.filePath(QLatin1String(name) + ".bmp"), 30, 30, 24, {},
                       QVector<uint>(900, name[3] ? qRgb(250, 200, 0) : qRgb(200, 0, 0))));
    // Without a margin the button covers (0,0) to (200,80) of the page. Its click changes the
    // title, which the tests can read from outside the page.
    server_.Page("/page",
                 "<title>Page</title><body style='margin:0'><button id=b "
                 "style='width:200px;height:80px' onclick=\"document.title='clicked'\">b</button>");
    server_.Page("/went", "<title>Went</title>");
    const QString red = home_.filePath(QStringLiteral("red"));
    // In record order: two buttons, an edit, an address box, a button, and
    // one that moves the window (the keyboard cannot drag).
    QStringList records = {"Object=Web", "end"};
    // The order of these records is the order the Tab test expects, so a record added or moved
    // here changes its walk too.
    records << Button("One", red, {"Hint=First of all"}, "Main Web", "Refresh")
            << Button("Two", red, {}, "Main Web", "Navigate to Target", server_.Url("/went"))
            << QStringList{"Object=Edit", "Name=Search", "Style=Simple", "Parent=Main Dialog",
                           "end"}
            << QStringList{"Object=Edit", "Name=Address", "Style=Addressbar:Main Web",
                           "Parent=Main Dialog", "end"}
            << Button("Three", red, {}, "Main Dialog", "Set State", "Other")
            << Button("Drag", red, {}, "Main Dialog", "Move");
    QStringList placed =
        Placed("One", 5) + Placed("Two", 40) +
        QStringList{"Object=Edit", "Name=Search", "Left=80",     "Top=5",        "Width=100",
                    "Height=20",   "end",         "Object=Edit", "Name=Address", "Left=190",
                    "Top=5",       "Width=200",   "Height=20",   "end"} +
        Placed("Three", 400) + Placed("Drag", 440);
    // Both states place the same controls and web view.
    folder_ =
        SkinnedFolder({500, 400}, {"NormalState=Normal"},
                      records + StateWithWeb(QStringLiteral("Normal"), {0, 40, 500, 360}, placed) +
                          StateWithWeb(QStringLiteral("Other"), {0, 40, 500, 360}, placed));
    window_ = std::make_unique<TKVBuilder>(folder_->Folders());
    QVERIFY(ShowAtTheTopLeft(*window_));
  }

  void init() {
    window_->SetState(QStringLiteral("Normal"));
    // The spy exists before the navigation starts, so the signal cannot come too early to be seen.
    QSignalSpy loaded(window_->Web, &TEmbeddedWB::loadFinished);
    window_->Web->Navigate(server_.Url(QStringLiteral("/page")));
    QVERIFY(loaded.wait(30000));
    // At (400,300) the click misses the 200 x 80 button, so the page takes the focus and its title
    // stays "Page".
    ClickAt(window_->Web->mapToGlobal(QPoint(400, 300)));  // the page, beside its button
  }

  // Forward from the page and back again, each step one Tab.
  void tabWalksTheSkinInRecordOrderThenThePage_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("walk");
    // The walk ends at "One" again to show that it wraps around. "Drag" is in neither walk, so a
    // stop there fails the test.
    QTest::newRow("Tab") << "Tab"
                         << QStringList{"One", "Two", "Search", "Address", "Three", "page", "One"};
    QTest::newRow("Shift+Tab") << "shift+Tab"
                               << QStringList{"Three", "Address", "Search", "Two", "One", "page"};
  }
  void tabWalksTheSkinInRecordOrderThenThePage() {
    QFETCH(QString, key);
    QFETCH(QStringList, walk);
    // The click in init() moves the focus asynchronously; a key sent earlier could start the walk
    // from elsewhere.
    QTRY_COMPARE_WITH_TIMEOUT(Focused(), QStringLiteral("page"), 10000);
    QStringList walked;
    for (const QString& next : walk) {
      const auto arrived = [&] { return Focused() == next; };
      Xdo({"key", key});
      // The page passes the focus on once its own element is walked.
      if (!QTest::qWaitFor(arrived, 3000) && Focused() == QLatin1String("page")) {
        // A second key goes out only while the page still has the focus. Going from "page" to
        // "One", the first Tab may land on the page's own button, which still reads as "page", and
        // the next one leaves. A wrong stop in the skin gets no second key and so stays visible in
        // the result.
        Xdo({"key", key});
        static_cast<void>(QTest::qWaitFor(arrived, 3000));
      }
      // Records where the focus really is, reached or not, so the comparison at the end shows the
      // actual walk.
      walked << Focused();
    }
    QCOMPARE(walked, walk);
  }

  // The focused button shows its touched image; Space and Enter press it.
  void spaceAndEnterPressTheFocusedButton_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("Space") << "space";
    QTest::newRow("Enter") << "Return";
  }
  void spaceAndEnterPressTheFocusedButton() {
    QFETCH(QString, key);
    auto* two = qobject_cast<TBButton*>(window_->FindObject(QStringLiteral("Two")));
    two->Button->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(two->Button->hasFocus());
    QVERIFY(two->Button->Graphic->FileName().endsWith(QLatin1String("red-touched.bmp")));
    Xdo({"key", key});
    // Only the address in Two's action has this title, so it proves that the key ran the action.
    QTRY_COMPARE_WITH_TIMEOUT(window_->Web->title(), QStringLiteral("Went"), 30000);
    window_->Web->setFocus();
    QTRY_VERIFY(two->Button->Graphic->FileName().endsWith(QLatin1String("red.bmp")));
  }

  void enterClosesTheCompletionListAndTheNextClickCounts() {
    auto* box = qobject_cast<TAddressBox*>(window_->FindControl(QStringLiteral("Address")));
    // Gives the completion list an entry that the typed beginning can match.
    box->Remember(server_.Url("/page"));
    const QPoint field = box->mapToGlobal(QPoint(20, box->height() / 2));
    ClickAt(field);
    // Selects the whole field, so that the typing replaces the address in it.
    Xdo({"key", "ctrl+a"});
    Xdo({"type", "http://127"});
    QTRY_VERIFY_WITH_TIMEOUT(box->completer()->popup()->isVisible(), 10000);
    // Made after init() has seen its own load finish, so it counts the load that Return starts.
    QSignalSpy loaded(window_->Web, &TEmbeddedWB::loadFinished);
    Xdo({"key", "Down", "Return"});
    QVERIFY(loaded.wait(30000));
    QVERIFY(!box->completer()->popup()->isVisible());
    // A popup still open would take this click to close itself, and the title would not change.
    ClickAt(window_->Web->mapToGlobal(ElementCentre(*window_->Web->View(), "b")));
    QTRY_COMPARE_WITH_TIMEOUT(window_->Web->title(), QStringLiteral("clicked"), 10000);
  }

  // Buttons are push buttons named by their hint, else by what they do;
  // edits are text fields named as the design names them.
  void namesTheSkinForAssistiveTechnology_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    const int button = QAccessible::Button;
    QTest::newRow("a hint") << "One" << button << "First of all";
    // Without a hint, the expected name is the command and its parameter; for "Set State" it is
    // the parameter alone.
    QTest::newRow("where it goes")
        << "Two" << button << "Navigate to Target: " + server_.Url("/went");
    QTest::newRow("the state it sets") << "Three" << button << "Other";
    QTest::newRow("an edit") << "Search" << int(QAccessible::EditableText) << "Search";
  }
  void namesTheSkinForAssistiveTechnology() {
    QFETCH(QString, object);
    QFETCH(int, role);
    QFETCH(QString, name);
    // The interface belongs to Qt's accessibility cache and must not be deleted here.
    QAccessibleInterface* spoken =
        QAccessible::queryAccessibleInterface(window_->FindObject(object)->Control());
    QVERIFY(spoken);
    QCOMPARE(int(spoken->role()), role);
    QCOMPARE(spoken->text(QAccessible::Name), name);
    // Empty even for "One", whose hint already serves as the name.
    QCOMPARE(spoken->text(QAccessible::Description), QString());
  }

  void assistiveTechnologyPressesAButton() {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(
        window_->FindObject(QStringLiteral("Two"))->Control());
    QAccessibleActionInterface* actions = spoken->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Presses through the accessibility interface alone, with neither a key nor a mouse event.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE_WITH_TIMEOUT(window_->Web->title(), QStringLiteral("Went"), 30000);
  }

  // The demo's buttons, as a screen reader reads them.
  void namesTheDemosButtons() {
    // This second window is never shown; its controls can be queried without that.
    TKVBuilder demo(TDesignFolders(QStringLiteral(VENEER_DEMO "/Config.KEL"), false));
    const QList<std::pair<QString, QString>> expected = {
        {"Back", "Back"},
        {"Home", "Start page"},
        {"Layout", "Switch layout"},
        {"Close", "Close"},
        {"Find", "Search the demo pages for the text beside"},
        {"Favorites", "Favourites"},
    };
    for (const auto& [object, name] : expected) {
      QAccessibleInterface* spoken =
          QAccessible::queryAccessibleInterface(demo.FindObject(object)->Control());
      QCOMPARE(spoken->role(), QAccessible::Button);
      QCOMPARE(spoken->text(QAccessible::Name), name);
    }
  }

  // Takes the window down while the folder and the server it uses still exist.
  void cleanupTestCase() { window_.reset(); }

 private:
  static void ClickAt(const QPoint& global) {
    Xdo({"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"});
    // Runs the event loop so that the click is delivered before the caller goes on.
    QTest::qWait(200);
  }

  // The design name of the object with the focus, "page" for the page.
  QString Focused() const {
    QWidget* focus = QApplication::focusWidget();
    // No widget of this application has the focus, for instance while its window is not active.
    if (!focus) return QStringLiteral("(none)");
    // The engine may give the focus to a widget inside the web view, so descendants count as the
    // page.
    if (window_->Web->isAncestorOf(focus) || focus == window_->Web) return QStringLiteral("page");
    for (const QString name : {"One", "Two", "Search", "Address", "Three", "Drag"}) {
      QWidget* control = window_->FindObject(name)->Control();
      // A control may likewise hold the focus in an inner widget.
      if (control == focus || control->isAncestorOf(focus)) return name;
    }
    // An unexpected widget is named by its class, so that a failed walk tells where the focus
    // went.
    return focus->metaObject()->className() + QStringLiteral(" ") + focus->objectName();
  }

  QTemporaryDir home_;
  TLocalServer server_;
  std::unique_ptr<TDesignFolder> folder_;
  // Declared last and therefore destroyed first, before the folder its design was read from.
  std::unique_ptr<TKVBuilder> window_;
};

VENEER_WINDOW_TEST_MAIN(TestFocus)
#include "tst_focus.moc"
