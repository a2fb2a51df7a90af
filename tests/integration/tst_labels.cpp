// Labels and edits on the real main window: placement against the window,
// text drawn at the designed height, address boxes on the real engine, and
// a remembered text that survives the program being killed.
#include <QAbstractItemView>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QtTest>

#include "BmpWriter.h"
#include "DesignFixture.h"
#include "LocalServer.h"
#include "ProgramRun.h"
#include "TextFiles.h"
#include "WindowTestMain.h"
#include "objects/TBEdit.h"
#include "objects/TBLabel.h"
#include "shell/TKVBuilder.h"
#include "web/TAddressBox.h"
#include "web/TEmbeddedWB.h"

namespace {

// A folder with a 400 x 300 skin and a design of the given records, made current.
std::unique_ptr<TDesignFolder> Folder(const QStringList& records) {
  // Width and Height repeat the skin's size, so a place in the design is also a pixel of the skin.
  return SkinnedFolder({400, 300}, {"Width=400", "Height=300"}, records);
}

// How many rows of the image hold a pixel darker than mid-grey.
int InkHeight(const QImage& image) {
  // The result is the span from the first dark row to the last, with light rows between them
  // counted, such as the gap between an accent and its letter.
  int top = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        // The first dark row sets top once and each dark row moves bottom. The break leaves only
        // the row, as one dark pixel is enough for it.
        if (top < 0) top = y;
        bottom = y;
        break;
      }
  // Both ends count: rows 4 to 23 give 20. An image without ink gives 0.
  return top < 0 ? 0 : bottom - top + 1;
}

}  // namespace

class TestLabels : public QObject {
  Q_OBJECT

 private slots:
  // A design 400 wide (its skin too) on a window 600 x 350.
  void placesAgainstTheWindow_data() {
    // The records leave out their closing "end", which the test adds, because it uses each record
    // twice. An itemHeight of -1 marks a control that is no address box; it is never compared.
    QTest::addColumn<QStringList>("record");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<int>("itemHeight");
    const QStringList label{"Object=Label", "Name=X", "Parent=Main Dialog", "Height=16"};
    const QStringList box{"Object=Edit",        "Name=X",   "Style=Addressbar:Main Web",
                          "Parent=Main Dialog", "Left=10",  "Top=30",
                          "Width=200",          "Height=20"};
    // The window is 200 wider and 50 higher than the design. With no alignment, Left is taken as a
    // share of the width, 100 * 600 / 400 = 150, and the top keeps its distance from the lower
    // edge, 5 + 50 = 55. The size stays as designed.
    QTest::newRow("label share of the width")
        << label + QStringList{"Alignment=", "Left=100", "Top=5", "Width=50"}
        << QRect(150, 55, 50, 16) << -1;
    // 101 * 1.5 is 151.5, which goes to the even 152.
    QTest::newRow("label share, half to even up")
        << label + QStringList{"Alignment=", "Left=101", "Top=5", "Width=50"}
        << QRect(152, 55, 50, 16) << -1;
    // 99 * 1.5 is 148.5, which goes to the even 148. Together with the row above this rules out
    // rounding halves always up or always down.
    QTest::newRow("label share, half to even down")
        << label + QStringList{"Alignment=", "Left=99", "Top=5", "Width=50"}
        << QRect(148, 55, 50, 16) << -1;
    // Held at both sides, the label takes all the extra width: 200 + 200 = 400. With "top" in the
    // list the 5 stays as it is.
    QTest::newRow("label stretched")
        << label + QStringList{"Alignment=left,right,top", "Left=10", "Top=5", "Width=200"}
        << QRect(10, 5, 400, 16) << -1;
    // Only the place moves with the right edge, 300 + 200 = 500.
    QTest::newRow("label at the right edge")
        << label + QStringList{"Alignment=right,top", "Left=300", "Top=5", "Width=50"}
        << QRect(500, 5, 50, 16) << -1;
    // The same at the bottom: 250 + 50 = 300.
    QTest::newRow("plain edit at the bottom") << QStringList{"Object=Edit",
                                                             "Name=X",
                                                             "Style=Simple",
                                                             "Parent=Main Dialog",
                                                             "Alignment=left,bottom",
                                                             "Left=10",
                                                             "Top=250",
                                                             "Width=100",
                                                             "Height=18"}
                                              << QRect(10, 300, 100, 18) << -1;
    // The flat box is larger than its record: it starts 3 pixels further left and up and is 22
    // wider and 6 higher. The three-D box below keeps the record's bounds. In both, a list item is
    // 6 less than the control's height: 26 - 6 = 20 and 20 - 6 = 14.
    QTest::newRow("address box, flat")
        << box + QStringList{"Alignment=left,top", "ThreeD=0"} << QRect(7, 27, 222, 26) << 20;
    QTest::newRow("address box, three-D")
        << box + QStringList{"Alignment=left,top", "ThreeD=1"} << QRect(10, 30, 200, 20) << 14;
  }
  void placesAgainstTheWindow() {
    QFETCH(QStringList, record);
    QFETCH(QRect, bounds);
    QFETCH(int, itemHeight);
    // The record stands once as the object and once inside state S, so the state places the
    // control with the same values it was made with.
    auto folder = Folder(record + QStringList{"end", "Object=State", "Name=S"} + record +
                         QStringList{"end", "endState"});
    TKVBuilder window(folder->Folders());
    // The size is changed before the state is set, so that the state places the control against
    // 600 x 350 and not against the designed size.
    window.resize(600, 350);
    window.SetState(QStringLiteral("S"));
    QWidget* control = window.FindControl(QStringLiteral("X"));
    QVERIFY(control);
    // A geometry is relative to the parent, so the expected bounds hold only for a direct child of
    // the window.
    QCOMPARE(control->parentWidget(), &window);
    QCOMPARE(control->geometry(), bounds);
    if (auto* box = qobject_cast<TAddressBox*>(control)) {
      // An empty list has no row 0 and would report -1, so an entry has to be there before its
      // height is asked for.
      box->addItem(QStringLiteral("http://a/"));
      QCOMPARE(box->view()->sizeHintForRow(0), itemHeight);
    }
  }

  // Before a state places it, a label sits where it was made; on a web view
  // it takes its designed bounds at once.
  void placesLabelsOffTheWindowFromTheirRecord() {
    auto folder = Folder({"Object=Label", "Name=OnWeb", "Left=12", "Top=8", "Width=90",
                          "Parent=Main Web", "Height=14", "end", "Object=Label", "Name=Nowhere",
                          "Parent=Nobody", "Left=12", "end"});
    // No state is set in this test, so what is seen comes from the objects' records alone.
    TKVBuilder window(folder->Folders());
    QWidget* onWeb = window.FindControl(QStringLiteral("OnWeb"));
    QCOMPARE(onWeb->parentWidget(), window.Web);
    QCOMPARE(onWeb->geometry(), QRect(12, 8, 90, 14));
    QWidget* nowhere = window.FindControl(QStringLiteral("Nowhere"));
    // The window is never shown, so isVisible would be false for any child. isVisibleTo asks
    // whether the label would show along with the window, and a label whose parent does not exist
    // must not.
    QVERIFY(!nowhere->isVisibleTo(&window));
  }

  // A label and a tool web view on the main web view show above its page,
  // at their places in the browser's own coordinates.
  void showsWhatSitsOnTheBrowserAboveThePage() {
    // Color=255 has its red in the low byte, so the label is red, as the screen test below
    // expects. The browser fills the whole window, and the label and the tool view lie within it
    // without touching each other.
    auto folder = Folder(QStringList{"Object=Label", "Name=OnWeb", "Parent=Main Web", "Left=12",
                                     "Top=8", "Width=90", "Height=14", "Color=255", "Transparent=0",
                                     "end", "Object=Toolweb", "Name=Tool", "Parent=Main Web",
                                     "Visible=1", "Startpage=<_currentdir_>/green.html", "end"} +
                         StateWithWeb("S", {0, 0, 400, 300},
                                      {"Object=Toolweb", "Name=Tool", "Left=150", "Top=100",
                                       "Width=100", "Height=80", "end"}));
    folder->Write("green.html", "<body style='background:#00ff00'></body>");
    folder->Write("blue.html", "<body style='background:#0000ff'></body>");
    TKVBuilder window(folder->Folders());
    window.move(0, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.SetState(QStringLiteral("S"));
    // The spy is made before the navigation, so the signal cannot be missed.
    QSignalSpy loaded(window.Web, &TEmbeddedWB::loadFinished);
    window.Web->Navigate(QUrl::fromLocalFile(folder->Path("blue.html")).toString());
    QVERIFY(loaded.wait(30000));
    // This reads the screen itself (window 0) and not the widget, so it gets whatever really lies
    // on top at that place. The point is given in the browser's coordinates and mapped to the
    // screen.
    const auto screenAt = [&window](const QPoint& inBrowser) {
      const QPoint at = window.Web->mapToGlobal(inBrowser);
      return QGuiApplication::primaryScreen()
          ->grabWindow(0, at.x(), at.y(), 1, 1)
          .toImage()
          .pixel(0, 0);
    };
    // A finished load does not mean a painted page, so each colour is waited for. The point (200,
    // 250) is below the tool view, which ends at y = 179, and so shows the page alone.
    QTRY_COMPARE_WITH_TIMEOUT(screenAt(QPoint(200, 250)), qRgb(0, 0, 255), 10000);  // the page
    QTRY_COMPARE_WITH_TIMEOUT(screenAt(QPoint(20, 15)), qRgb(255, 0, 0), 10000);    // the label
    QTRY_COMPARE_WITH_TIMEOUT(screenAt(QPoint(200, 140)), qRgb(0, 255, 0), 10000);  // the view
  }

  // A press on a control does not take the window along, a press on the
  // bare skin does; dragged with the real pointer.
  void onlyTheBareSkinMovesTheWindow_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("moves");
    QTest::newRow("label") << QPoint(30, 20) << false;
    QTest::newRow("browsing area") << QPoint(200, 200) << false;
    QTest::newRow("button") << QPoint(155, 15) << false;
    QTest::newRow("bare skin") << QPoint(350, 20) << true;
  }
  void onlyTheBareSkinMovesTheWindow() {
    QFETCH(QPoint, press);
    QFETCH(bool, moves);
    QVERIFY(QProcess::execute(QStringLiteral("xdotool"), {"version"}) == 0);
    // Button images come from the program's folder unless their path is full.
    const QString image = QDir::tempPath() + "/veneer-labels-button.bmp";
    WriteBmp(image, 20, 20, 24, {}, QVector<uint>(20 * 20, qRgb(200, 0, 0)));
    auto folder =
        Folder(QStringList{"Object=Label", "Name=L", "Parent=Main Dialog", "Height=20",
                           "Style=Custom Text", "Text=a label", "end", "Object=Button", "Name=B",
                           "Parent=Main Dialog", "Mask=" + image, "end"} +
               StateWithWeb("S", {0, 60, 400, 240},
                            {"Object=Label", "Name=L", "Left=10", "Top=10", "Width=100", "end",
                             "Object=Button", "Name=B", "Left=150", "Top=10", "end"}));
    TKVBuilder window(folder->Folders());
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.SetState(QStringLiteral("S"));
    QTRY_COMPARE(window.pos(), QPoint(100, 100));
    const QPoint at = window.mapToGlobal(press);
    const auto xdo = [](const QStringList& arguments) {
      QProcess::execute(QStringLiteral("xdotool"), arguments);
      QTest::qWait(100);
    };
    xdo({"mousemove", QString::number(at.x()), QString::number(at.y())});
    xdo({"mousedown", "1"});
    xdo({"mousemove", QString::number(at.x() + 40), QString::number(at.y() + 30)});
    xdo({"mouseup", "1"});
    if (moves) {
      QTRY_COMPARE(window.pos(), QPoint(140, 130));
    } else {
      QTest::qWait(300);  // a window that moved would have followed the pointer by now
      QCOMPARE(window.pos(), QPoint(100, 100));
    }
  }

  // Height -20 is a character 20 pixels high: capitals with accents and
  // descenders fill it; height 20 is the whole cell, so less ink.
  void drawsTextAtTheDesignedHeight() {
    // The records differ only in the sign of Fontheight. The accent reaches the top of the
    // character and the descenders its bottom, and black on white keeps the ink clear of
    // InkHeight's threshold.
    auto folder = Folder({"Object=Label",
                          "Name=Big",
                          "Parent=Main Dialog",
                          "Style=Custom Text",
                          QStringLiteral("Text=\u00C9jg"),
                          "Fontname=DejaVu Sans",
                          "Fontheight=-20",
                          "Fontcolor=0",
                          "Color=16777215",
                          "end",
                          "Object=Label",
                          "Name=Cell",
                          "Parent=Main Dialog",
                          "Style=Custom Text",
                          QStringLiteral("Text=\u00C9jg"),
                          "Fontname=DejaVu Sans",
                          "Fontheight=20",
                          "Fontcolor=0",
                          "Color=16777215",
                          "end"});
    TKVBuilder window(folder->Folders());
    auto* big = qobject_cast<QLabel*>(window.FindControl(QStringLiteral("Big")));
    auto* cell = qobject_cast<QLabel*>(window.FindControl(QStringLiteral("Cell")));
    // No state places the labels here, so the test does. Each is 40 high, enough for the text to
    // be whole, and the two do not overlap, so each copy below holds one label's ink.
    big->setGeometry(0, 0, 120, 40);
    cell->setGeometry(0, 50, 120, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot = window.grab().toImage();
    const int bigInk = InkHeight(shot.copy(0, 0, 120, 40));
    const int cellInk = InkHeight(shot.copy(0, 50, 120, 40));
    // Hinting and smoothing may shift an edge, so 18 to 22 rows are accepted.
    QVERIFY2(qAbs(bigInk - 20) <= 2, qPrintable(QString::number(bigInk)));
    // The lower limit of 15 also catches text that is missing, for which InkHeight gives 0.
    QVERIFY2(cellInk < bigInk && cellInk >= 15, qPrintable(QString::number(cellInk)));
  }

  // Enter in the box navigates the engine; a page the browser opens by a
  // link is shown in the box.
  void bindsTheAddressBoxToTheEngine() {
    auto folder =
        Folder({"Object=Edit", "Name=Address", "Style=Addressbar:Main Web", "Parent=Main Dialog",
                "end", "Object=State", "Name=S", "Object=Edit", "Name=Address", "Left=10", "Top=10",
                "Width=300", "Height=20", "end", "endState"});
    folder->Write("a.html", "<title>a</title><a id=l href='b.html'>b</a>");
    folder->Write("b.html", "<title>b</title>");
    TKVBuilder window(folder->Folders());
    window.resize(600, 350);
    window.SetState(QStringLiteral("S"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* box = qobject_cast<TAddressBox*>(window.FindControl(QStringLiteral("Address")));
    QSignalSpy loaded(window.Web, &TEmbeddedWB::loadFinished);
    const QString a = QUrl::fromLocalFile(folder->Path("a.html")).toString();
    box->setFocus();
    // The box is emptied first, so that the keys typed make up the whole address.
    box->setEditText(QString());
    QTest::keyClicks(box, a);
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(loaded.wait(30000));
    QCOMPARE(window.Web->url().toString(), a);
    // The newest address comes first in the list. value(0) gives an empty string for an empty
    // list, so that case fails the comparison without a crash.
    QCOMPARE(TAddressBox::TypedAddresses().value(0), a);
    // The script runs later, in the page. The wait that follows takes only a new signal, so the
    // first page's load cannot satisfy it.
    window.Web->page()->runJavaScript(QStringLiteral("document.getElementById('l').click()"));
    QVERIFY(loaded.wait(30000));
    QCOMPARE(box->currentText(), QUrl::fromLocalFile(folder->Path("b.html")).toString());
  }

  // Typed, then the program is killed within a second: the next start shows
  // the text.
  void aRememberedTextSurvivesAKill() {
    QVERIFY(QProcess::execute(QStringLiteral("xdotool"), {"version"}) == 0);
    TDesignFolder folder(DesignBytes({"h",
                                      "",
                                      "Object=MainDialog",
                                      "Position=Upper Left",
                                      "Width=300",
                                      "Height=100",
                                      "NormalState=N",
                                      "end",
                                      "Object=Edit",
                                      "Name=Search",
                                      "Style=Registry Buffered",
                                      "Parent=Main Dialog",
                                      "ThreeD=1",
                                      "end",
                                      "Object=State",
                                      "Name=N",
                                      "Object=Edit",
                                      "Name=Search",
                                      "Left=10",
                                      "Top=10",
                                      "Width=200",
                                      "Height=24",
                                      "end",
                                      "endState"}));
    QTemporaryDir config;
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    {
      TProgramRun first(QStringLiteral(VENEER_BINARY), folder.Path(), {}, env);
      QVERIFY(!first.WaitForLine(QStringLiteral("veneer: window ")).isEmpty());
      QTest::qWait(500);
      QProcess::execute(QStringLiteral("xdotool"), {"mousemove", "40", "22", "click", "1"});
      QProcess::execute(QStringLiteral("xdotool"), {"type", "--delay", "30", "kept"});
      QCOMPARE(first.WaitForLine(QStringLiteral("veneer: edit name=Search text=kept how=typed")),
               QStringLiteral("veneer: edit name=Search text=kept how=typed"));
      // Written to the store within a second of the typing.
      QTRY_VERIFY_WITH_TIMEOUT(
          ReadText(config.filePath(QStringLiteral("Quorix/veneer.conf"))).contains("kept"), 1000);
    }  // killed (SIGKILL) with no chance to close
    TProgramRun second(QStringLiteral(VENEER_BINARY), folder.Path(), {}, env);
    QCOMPARE(second.WaitForLine(QStringLiteral("veneer: edit name=Search")),
             QStringLiteral("veneer: edit name=Search text=kept how=loaded"));
  }

  // Two processes of one browser, each setting one text: both texts are
  // kept, whichever closes last. Each page takes its title from the test's
  // server, and the design's hooks set the texts and close the window.
  void twoProcessesKeepEachOthersTexts_data() {
    QTest::addColumn<QString>("closingFirst");
    QTest::newRow("the first to set closes first") << "a";
    QTest::newRow("the last to set closes first") << "b";
  }
  void twoProcessesKeepEachOthersTexts() {
    QFETCH(QString, closingFirst);
    TLocalServer server;
    const auto design = [&server](const QString& who) {
      QStringList hooks;
      for (const QString& name : {QStringLiteral("A"), QStringLiteral("B")})
        hooks << QStringList{"Hook=set " + name,
                             "",
                             "Source=Title Change",
                             "Target=E" + name,
                             "Command=Set Text",
                             "Parameter=from " + name,
                             "end"};
      hooks << QStringList{"Hook=close",   "",   "Source=Title Change", "Target=Main Dialog",
                           "Command=Exit", "end"};
      QStringList records{"h", "", "Object=MainDialog", "Width=300", "Height=100", "end"};
      for (const QString& name : {QStringLiteral("EA"), QStringLiteral("EB")})
        records << QStringList{"Object=Edit", "Name=" + name, "Style=Registry Buffered",
                               "Parent=Main Dialog", "end"};
      records << QStringList{"Object=Web", "Startpage=" + server.Url("/" + who), "Object=Hooks"}
              << hooks << QStringList{"end", "end"};
      return DesignBytes(records);
    };
    // Each page's title is what its command path answers.
    const QByteArray page =
        "<script>setInterval(() => fetch('/cmd-' + location.pathname.slice(1), "
        "{cache: 'no-store'}).then(r => r.text()).then(t => { if (t && t !== document.title) "
        "document.title = t; }), 100);</script>";
    QTemporaryDir config;
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    std::map<QString, std::unique_ptr<TDesignFolder>> folders;
    std::map<QString, std::unique_ptr<TProgramRun>> runs;
    for (const QString& who : {QStringLiteral("a"), QStringLiteral("b")}) {
      server.Page("/" + who, page);
      server.Page("/cmd-" + who, QByteArray());
      folders[who] = std::make_unique<TDesignFolder>(design(who));
      runs[who] = std::make_unique<TProgramRun>(QStringLiteral(VENEER_BINARY), folders[who]->Path(),
                                                QStringList(), env);
    }
    for (const QString& who : {QStringLiteral("a"), QStringLiteral("b")})
      QVERIFY(!runs[who]->WaitForLine(QStringLiteral("veneer: loaded")).isEmpty());
    for (const QString& who : {QStringLiteral("a"), QStringLiteral("b")}) {
      const QString name = who.toUpper();
      server.Page("/cmd-" + who, "set " + name.toLatin1());
      const QString set = QStringLiteral("veneer: edit name=E%1 text=\"from %1\"").arg(name);
      QVERIFY(runs[who]->WaitForLine(set).startsWith(set));
    }
    for (const QString& who : {closingFirst, QString(closingFirst == "a" ? "b" : "a")}) {
      server.Page("/cmd-" + who, "close");
      QCOMPARE(runs[who]->WaitForExit(), 0);
    }
    QSettings store(config.filePath(QStringLiteral("Quorix/veneer.conf")), QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("Remembered Texts/EA")).toString(),
             QStringLiteral("from A"));
    QCOMPARE(store.value(QStringLiteral("Remembered Texts/EB")).toString(),
             QStringLiteral("from B"));
  }

  // The first start after an upgrade moves the texts stored under the old
  // keys into their group; killed while it writes them, the file still holds
  // every text whole, under one key or the other, and the next start moves
  // them all.
  void aKillWhileOldTextsMoveLosesNone() {
    constexpr int kEdits = 100;
    const QString text(32000, QLatin1Char('t'));
    QStringList records{"h", "", "Object=MainDialog", "Width=300", "Height=100", "end"};
    for (int i = 0; i < kEdits; ++i)
      records << QStringList{"Object=Edit", QStringLiteral("Name=E%1").arg(i),
                             "Style=Registry Buffered", "end"};
    TDesignFolder folder(DesignBytes(records));
    QTemporaryDir config;
    const QString file = config.filePath(QStringLiteral("Quorix/veneer.conf"));
    {
      QSettings old(file, QSettings::IniFormat);
      for (int i = 0; i < kEdits; ++i) old.setValue(QStringLiteral("E%1").arg(i), text);
    }
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    // Quiet: the trace would carry every text.
    env.insert(QStringLiteral("VENEER_TRACE"), QStringLiteral("0"));
    const auto count = [&file, &text] {
      QSettings store(file, QSettings::IniFormat);
      int old = 0, moved = 0;
      for (int i = 0; i < kEdits; ++i) {
        old += store.value(QStringLiteral("E%1").arg(i)).toString() == text;
        moved += store.value(QStringLiteral("Remembered Texts/E%1").arg(i)).toString() == text;
      }
      return std::make_pair(old, moved);
    };
    {
      TProgramRun first(QStringLiteral(VENEER_BINARY), folder.Path(), {}, env);
      // The settings store locks its file while it writes it.
      QElapsedTimer waited;
      waited.start();
      while (!QFileInfo::exists(file + ".lock") && waited.elapsed() < 30000) QThread::usleep(200);
      QVERIFY(QFileInfo::exists(file + ".lock"));
    }  // killed (SIGKILL) while it writes
    const auto [old, moved] = count();
    QCOMPARE(old + moved, kEdits);
    QVERIFY(old == 0 || moved == 0);
    {
      // Killed before it wrote its process into the lock, the first start
      // leaves a lock that Qt's store takes as stale only after 30 s.
      TProgramRun second(QStringLiteral(VENEER_BINARY), folder.Path(), {}, env);
      QTRY_COMPARE_WITH_TIMEOUT(count(), std::make_pair(0, kEdits), 60000);
    }
  }
};

VENEER_WINDOW_TEST_MAIN(TestLabels)
#include "tst_labels.moc"
