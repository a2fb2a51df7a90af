// The engine's views as ordinary parts of the skinned window, on the real
// engine: a page's own pop-ups open on every click, what the design puts over
// the browsing area is seen and takes the user's input, the window's
// accessible tree holds the page, and the note of a broken design lies above
// the page.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include "DesignFixture.h"
#include "LocalServer.h"
#include "PageElements.h"
#include "TextFiles.h"
#include "WindowTestMain.h"
#include "objects/TBEdit.h"
#include "objects/TBLabel.h"
#include "objects/TBToolWeb.h"
#include "shell/TKVBuilder.h"
#include "web/TEmbeddedWB.h"

namespace {

// The main web view over the top 300 pixels; over it two edits, a button
// that sets the first one's text, and a tool web view, all made after the
// browser and so in front of it. The edit
// "Under", made after the tool web view, overlaps it and lies beneath it by
// their "ZOrder" numbers.
QStringList Design(const TLocalServer& server, const QString& buttonImage) {
  const auto control = [](const QString& kind, const QString& name, const QStringList& keys) {
    return QStringList{"Object=" + kind, "Name=" + name} + keys + QStringList{"end"};
  };
  return QStringList{"Object=Web", "Startpage=" + server.Url("/main"), "end"} +
         control("Toolweb", "Over", {"Parent=Main Dialog", "Startpage=" + server.Url("/over")}) +
         control("Edit", "Field", {"Style=Simple", "Parent=Main Dialog"}) +
         control("Edit", "Under", {"Style=Simple", "Parent=Main Dialog"}) +
         control("Button", "Press",
                 {"Parent=Main Dialog", "Mask=" + buttonImage, "Object=Action", "Target=Field",
                  "Command=Set Text", "Parameter=pressed", "end"}) +
         StateWithWeb(
             "Normal", {0, 0, 500, 300},
             control("Toolweb", "Over",
                     {"Alignment=left,top", "Left=20", "Top=150", "Width=120", "Height=80",
                      "ZOrder=2"}) +
                 control("Edit", "Field", {"Left=300", "Top=245", "Width=150", "Height=22"}) +
                 control("Edit", "Under",
                         {"Left=100", "Top=200", "Width=150", "Height=22", "ZOrder=1"}) +
                 control("Button", "Press", {"Left=400", "Top=150"})) +
         StyledLabel("Title", "Page Title") + QStringList{"Object=State", "Name=Other", "endState"};
}

QColor ScreenAt(const QPoint& point) {
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, point.x(), point.y(), 1, 1)
      .toImage()
      .pixelColor(0, 0);
}

// The program's windows on screen other than the skinned one: the pop-ups
// a page opens.
int PopUps(const QWidget& window) {
  int popUps = 0;
  for (QWindow* each : QGuiApplication::allWindows())
    popUps += each->isVisible() && each != window.windowHandle();
  return popUps;
}

void ClickAt(const QPoint& global) {
  QProcess::execute(QStringLiteral("xdotool"), {"mousemove", QString::number(global.x()),
                                                QString::number(global.y()), "click", "1"});
}

// Whether the accessible tree under object holds text anywhere, within depth.
bool HoldsText(QAccessibleInterface* object, const QString& text, int depth) {
  if (!object || depth == 0) return false;
  if (object->text(QAccessible::Name).contains(text) ||
      object->text(QAccessible::Value).contains(text))
    return true;
  for (int i = 0; i < object->childCount() && i < 200; ++i)
    if (HoldsText(object->child(i), text, depth - 1)) return true;
  return false;
}

}  // namespace

class TestOneWindow : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    server_.Page("/main",
                 "<title>Main</title><body style='margin:0;background:#148c3c'>"
                 "<p>A page for every reader</p>"
                 "<select id=choice style='position:absolute;left:200px;top:20px;width:150px;"
                 "height:30px'><option>one<option>two<option>three</select>"
                 "<input id=day type=date style='position:absolute;left:200px;top:80px;"
                 "width:150px;height:30px'><script>"
                 "document.addEventListener('dragover', (e) => e.preventDefault());"
                 "document.addEventListener('drop', (e) => { e.preventDefault();"
                 " document.title = 'dropped ' + [...e.dataTransfer.files].map((f) => f.name);"
                 " });</script>");
    server_.Page("/over", "<title>Over</title><body style='margin:0;background:#c81e1e'>");
    QVERIFY(WriteBmp(images_.filePath(QStringLiteral("button.bmp")), 30, 30, 24, {},
                     QVector<uint>(900, qRgb(30, 60, 200))));
    folder_ = SkinnedFolder({500, 400}, {"Width=500", "Height=400", "NormalState=Normal"},
                            Design(server_, images_.filePath(QStringLiteral("button.bmp"))));
    window_ = std::make_unique<TKVBuilder>(folder_->Folders());
    window_->move(0, 0);
    QSignalSpy loaded(window_->Web, &TEmbeddedWB::loadFinished);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY(loaded.wait(60000));
  }

  // One skinned window is one window of the program, its views included.
  void isOneWindow() {
    QCOMPARE(PopUps(*window_), 0);
    QVERIFY(!window_->Web->View()->windowHandle());
  }

  // A drop-down list and a date picker open on every click.
  void opensThePagesPopUpsEveryTime_data() {
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<int>("right");  // where from the element's right edge, 0 for its centre
    QTest::newRow("select") << QByteArray("choice") << 0;
    QTest::newRow("date, by its calendar button") << QByteArray("day") << 12;
  }
  void opensThePagesPopUpsEveryTime() {
    QFETCH(QByteArray, element);
    QFETCH(int, right);
    QWebEngineView& view = *window_->Web->View();
    const QPoint centre = ElementCentre(view, element.constData());
    const QPoint at = view.mapToGlobal(right ? QPoint(200 + 150 - right, centre.y()) : centre);
    int opened = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
      ClickAt(at);
      if (QTest::qWaitFor([this] { return PopUps(*window_) > 0; }, 10000)) ++opened;
      QProcess::execute(QStringLiteral("xdotool"), {"key", "Escape"});
      QTRY_COMPARE_WITH_TIMEOUT(PopUps(*window_), 0, 10000);
    }
    QCOMPARE(opened, 3);
  }

  // What the design puts over the browsing area lies in front of the page,
  // stacked among itself by "ZOrder": the tool web view's page shows, over
  // the edit it overlaps, the other edit takes a click and keys, and the
  // button shows and takes a click.
  void showsWhatLiesOverThePage() {
    const auto* over = qobject_cast<TBToolWeb*>(window_->FindObject(QStringLiteral("Over")));
    QVERIFY(over);
    QTRY_VERIFY_WITH_TIMEOUT(over->Browser->title() == QLatin1String("Over"), 30000);
    const QPoint overCentre = over->Browser->mapToGlobal(over->Browser->rect().center());
    QTRY_COMPARE_WITH_TIMEOUT(ScreenAt(overCentre), QColor(0xc8, 0x1e, 0x1e), 30000);
    const QPoint page = window_->Web->mapToGlobal(QPoint(450, 20));
    QTRY_COMPARE_WITH_TIMEOUT(ScreenAt(page), QColor(0x14, 0x8c, 0x3c), 30000);
    const QPoint overlap = window_->mapToGlobal(QPoint(120, 211));
    QCOMPARE(ScreenAt(overlap), QColor(0xc8, 0x1e, 0x1e));
    QCOMPARE(QApplication::widgetAt(window_->mapToGlobal(QPoint(200, 211))),
             window_->FindControl(QStringLiteral("Under")));
    auto* field = qobject_cast<TBEdit*>(window_->FindObject(QStringLiteral("Field")));
    QVERIFY(field);
    ClickAt(window_->mapToGlobal(QPoint(375, 256)));
    QProcess::execute(QStringLiteral("xdotool"), {"type", "abc"});
    QTRY_COMPARE(field->EditText(), QStringLiteral("abc"));
    const QPoint button = window_->mapToGlobal(QPoint(415, 165));
    QCOMPARE(ScreenAt(button), QColor(30, 60, 200));
    ClickAt(button);
    QTRY_COMPARE(field->EditText(), QStringLiteral("pressed"));
  }

  // A file dragged from another program arrives on the page.
  void takesAFileDroppedFromAnotherProgram() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dragged.txt"));
    WriteText(file, "dragged");
    QProcess source;
    source.start(QStringLiteral(DRAG_SOURCE), {file, "700", "100"});
    QVERIFY(source.waitForReadyRead(10000));
    const QPoint target = window_->Web->mapToGlobal(QPoint(440, 110));
    QProcess::execute(QStringLiteral("xdotool"), {"mousemove", "740", "140", "mousedown", "1"});
    // The pointer goes over in steps, as a hand moves it.
    for (int step = 1; step <= 10; ++step) {
      const QPoint at = QPoint(740, 140) + (target - QPoint(740, 140)) * step / 10;
      QProcess::execute(QStringLiteral("xdotool"),
                        {"mousemove", QString::number(at.x()), QString::number(at.y())});
      QTest::qWait(50);
    }
    QProcess::execute(QStringLiteral("xdotool"), {"mouseup", "1"});
    QTRY_COMPARE_WITH_TIMEOUT(window_->Web->title(), QStringLiteral("dropped dragged.txt"), 10000);
    source.kill();
    source.waitForFinished();
  }

  // A web view made as large as a design can make it draws no more of its
  // page than its window shows.
  void holdsAHugeViewToItsWindow() {
    const auto folder =
        SkinnedFolder({300, 200}, {"NormalState=Normal"},
                      StateWithWeb(QStringLiteral("Normal"), {0, 0, 2147483647, 2147483647}));
    TKVBuilder window(folder->Folders());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.Web->EngineStarted());
    QCOMPARE(window.Web->size(), QSize(16384, 16384));
    QCOMPARE(window.Web->View()->size(), window.size());
    window.resize(250, 150);
    QTRY_COMPARE(window.Web->View()->size(), QSize(250, 150));
  }

  // A screen reader finds the page's text under the window.
  void holdsThePageInItsAccessibleTree() {
    QAccessible::setActive(true);
    QTRY_VERIFY_WITH_TIMEOUT(HoldsText(QAccessible::queryAccessibleInterface(window_.get()),
                                       QStringLiteral("A page for every reader"), 40),
                             30000);
  }

  // A design read anew in another state than the normal one shows what a
  // start that got there would: every control, the button the normal state
  // places, the kept main page's title.
  void reloadsAsAStartWould() {
    const auto title = [this] {
      return qobject_cast<TBLabel*>(window_->FindObject(QStringLiteral("Title")))->Caption();
    };
    window_->SetState(QStringLiteral("Other"));
    window_->ReloadDesign(QStringLiteral("Config.KEL"));
    QCOMPARE(window_->CurrentState, QStringLiteral("Other"));
    for (const char* name : {"Field", "Under", "Press", "Title"}) {
      const QWidget* control = window_->FindControl(QLatin1String(name));
      QVERIFY2(control && control->isVisible() && !control->size().isEmpty(), name);
    }
    QCOMPARE(title(), window_->Web->title());
  }

  // The note of a design that cannot be read lies above the pages.
  void showsTheBrokenDesignNoteAboveThePage() {
    const QByteArray design = ReadText(folder_->Path(QStringLiteral("Config.KEL")));
    folder_->Write(QStringLiteral("Config.KEL"), DesignBytes({"h", "", "Object=Label", "Name=X"}));
    window_->ReloadDesign(QStringLiteral("Config.KEL"));
    auto* note = window_->findChild<QLabel*>(QStringLiteral("ReloadError"));
    QVERIFY(note && note->isVisible());
    QVERIFY(window_->Web->geometry().intersects(note->geometry()));
    QCOMPARE(QApplication::widgetAt(note->mapToGlobal(note->rect().center())), note);
    folder_->Write(QStringLiteral("Config.KEL"), design);
    window_->ReloadDesign(QStringLiteral("Config.KEL"));
    QVERIFY(!note->isVisible());
  }

  void cleanupTestCase() {
    window_.reset();
    folder_.reset();
  }

 private:
  QTemporaryDir images_;
  TLocalServer server_;
  std::unique_ptr<TDesignFolder> folder_;
  std::unique_ptr<TKVBuilder> window_;
};

VENEER_WINDOW_TEST_MAIN(TestOneWindow)
#include "tst_onewindow.moc"
