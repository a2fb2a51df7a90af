// States on the real main window: switching by name, the size suffix, the
// skin, shape and minimum size a main dialog record gives, and errors.
#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

#include "BmpWriter.h"
#include "DesignFixture.h"
#include "Regions.h"
#include "WindowTestMain.h"
#include "XShape.h"
#include "base/DesignErrors.h"
#include "base/ValueForms.h"
#include "objects/TBMainDialog.h"
#include "objects/TBMainWeb.h"
#include "objects/TBState.h"
#include "shell/TKVBuilder.h"
#include "web/TEmbeddedWB.h"
#include "web/TWebPanel.h"

namespace {

// A design folder with a 300 x 200 skin: magenta around a body inset by 5.
std::unique_ptr<TDesignFolder> Folder(const QStringList& design) {
  // Every design built through here gets the skin file, whether or not a record names it. Callers
  // declare the folder before the window, so the window is destroyed first and its design folder
  // outlives it.
  auto folder = std::make_unique<TDesignFolder>(DesignBytes(design));
  QVector<uint> pixels(300 * 200);
  // The body covers x 5 to 294 and y 5 to 194, which is 290 x 190 pixels; pixels 4 and 295 in a
  // row are already magenta. Magenta is 0xFF00FF, or 16711935, the InvisibleColor that kStates
  // gives.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x)
      pixels[y * 300 + x] =
          (x >= 5 && x < 295 && y >= 5 && y < 195) ? qRgb(30, 60, 90) : qRgb(255, 0, 255);
  QDir(folder->Path()).mkpath("Graphics");
  WriteBmp(folder->Path("Graphics/skin.bmp"), 300, 200, 24, {}, pixels);
  return folder;
}

// The order of these lines matters to the tests. "Second" stands before "second" so that a lookup
// ignoring case has two candidates; no record outside the states makes the panel "Nowhere"; and
// "Broken" holds a complete valid record before the one with the bad number. The first test's
// minimum size comes from the four I-values of "Normal".
const QStringList kStates = {
    "h",
    "",
    "Object=MainDialog",
    "Bitmap=Graphics\\skin.bmp",
    "InvisibleColor=16711935",
    "NormalState=Normal",
    "end",
    "Object=Label",
    "Name=Status",
    "end",
    "Object=State",
    "Name=Normal",
    "Object=MainDialog",
    "ILeft=10",
    "ITop=10",
    "IRight=290",
    "IBottom=190",
    "end",
    "Object=Web",
    "Left=20",
    "Top=30",
    "Width=260",
    "Height=150",
    "end",
    "endState",
    "Object=State",
    "Name=Second",
    "Object=Panel",
    "Name=Nowhere",
    "Left=5",
    "end",
    "Object=Label",
    "Name=Status",
    "Caption=x",
    "end",
    "Object=MainDialog",
    "Width=640",
    "end",
    "endState",
    "Object=State",
    "Name=second",
    "Object=MainDialog",
    "Width=1",
    "end",
    "endState",
    "Object=State",
    "Name=Empty",
    "endState",
    "Object=State",
    "Name=Broken",
    "Object=MainDialog",
    "Height=480",
    "end",
    "Object=Web",
    "Left=twenty",
    "end",
    "endState",
};

}  // namespace

// Each test builds its own folder and window, so no state carries over from one test or data row
// to the next. Results that depend on the window system are polled with the QTRY macros, while
// those the program settles within the call are compared at once.
class TestStates : public QObject {
  Q_OBJECT

 private slots:
  // Expected values are computed from the window's actual size, not from the 400 x 300 asked for.
  // At exactly 400 x 300 the outline is 390 x 290 at (5, 5), and the browsing area is 360 x 250 at
  // (20, 30): 260 + 400 - 300 and 150 + 300 - 200.
  void theNormalStateSkinsAndShapesTheWindow() {
    auto folder = Folder(kStates);
    TKVBuilder window(folder->Folders());
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.CurrentState, QStringLiteral("Normal"));
    QCOMPARE(window.minimumSize(), QSize(22, 22));  // 300 - 290 + 10 + 2, 200 - 190 + 10 + 2
    QCOMPARE(window.Bitmap.Size(), window.size());
    const QRegion outline = RegionFromAlpha(window.Bitmap, 100);
    // The 5-pixel margin must stay 5 pixels wide at the larger size. Scaling the whole skin evenly
    // from 300 to 400 would widen it to more than 6.
    QVERIFY(SameArea(outline, QRegion(5, 5, window.width() - 10,
                                      window.height() - 10)));  // corners kept, middle stretched
    // Compares the shape held for the native window with the outline of the bitmap, polling
    // because the two need not change at the same moment.
    QTRY_VERIFY(SameArea(ServerShape(window.winId()), outline));
    // The browsing area: its designed bounds, grown with the window beyond its skin.
    QCOMPARE(window.WebPanel()->geometry(),
             QRect(20, 30, 260 + window.width() - 300, 150 + window.height() - 200));
    window.resize(10, 10);
    QTRY_COMPARE(window.size(), QSize(22, 22));  // refused below the minimum
  }

  // Each row gives the text passed to SetState, the CurrentState expected afterwards and the
  // expected size, starting from 400 x 300.
  void switchesByNameAndSize_data() {
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QSize>("size");
    // The lookup ignores case, but CurrentState keeps the spelling of the request, not that of the
    // design.
    QTest::newRow("name in other letters") << "EMPTY"
                                           << "EMPTY" << QSize(400, 300);
    QTest::newRow("with a size") << "Empty,800,600"
                                 << "Empty" << QSize(800, 600);
    // The size counts only as a whole: a missing height, a height that is no number or a zero
    // width leaves both dimensions alone, while the state is still switched.
    QTest::newRow("width only") << "Empty,800"
                                << "Empty" << QSize(400, 300);
    QTest::newRow("height not a number") << "Empty,800,tall"
                                         << "Empty" << QSize(400, 300);
    QTest::newRow("zero width") << "Empty,0,600"
                                << "Empty" << QSize(400, 300);
    // The size suffix is applied even if no state has the name; CurrentState is then expected to
    // be empty.
    QTest::newRow("unknown name still sizes") << "Nowhere,800,600"
                                              << "" << QSize(800, 600);
    // The test screen is 1280 x 1024.
    QTest::newRow("past what a screen shows") << "Empty,2000000000,300"
                                              << "Empty" << QSize(1280, 300);
  }
  // The window is never shown here. In the row with the huge width each dimension is limited by
  // itself: 2000000000 becomes the screen's 1280, while the height of 300 fits and stays.
  void switchesByNameAndSize() {
    QFETCH(QString, request);
    QFETCH(QString, current);
    QFETCH(QSize, size);
    auto folder = Folder(kStates);
    TKVBuilder window(folder->Folders());
    window.resize(400, 300);
    window.SetState(request);
    QCOMPARE(window.CurrentState, current);
    QCOMPARE(window.size(), size);
    // SetState leaves the flag set even in the row whose name is unknown, and ChangeState clears
    // it even though "Nowhere" matches no state. That failed lookup must also leave CurrentState
    // as it was.
    QVERIFY(window.SetStateMode);
    window.ChangeState(QStringLiteral("Nowhere"));
    QVERIFY(!window.SetStateMode);
    QCOMPARE(window.CurrentState, current);
  }

  void appliesTheFirstOfEqualNamesAndSkipsUnknownObjects() {
    auto folder = Folder(kStates);
    TKVBuilder window(folder->Folders());
    // "SECOND" matches both "Second" and "second" when case is ignored. A width of 640 shows that
    // the earlier one was applied; the later one would have given 1.
    window.SetState(QStringLiteral("SECOND"));
    QCOMPARE(window.MainDialog->Width, 640);  // after the record for a panel nobody made
    QCOMPARE(window.CurrentState, QStringLiteral("SECOND"));
  }

  void stopsAtABadRecordAndKeepsWhatCameBefore() {
    auto folder = Folder(kStates);
    TKVBuilder window(folder->Folders());
    // Gives CurrentState a known value first, so that the check after the failed switch can tell
    // that it was not replaced.
    window.SetState(QStringLiteral("Empty"));
    try {
      window.SetState(QStringLiteral("Broken"));
      QFAIL("no error");
    } catch (const EDesignError& e) {
      QCOMPARE(e.Line(), kStates.indexOf("Left=twenty") + 1);
      QVERIFY(e.Reason().contains(QStringLiteral("'twenty'")));
    }
    // The MainDialog record of "Broken" ends before the bad Web record begins, so its height stays
    // applied: a failed switch is not rolled back, though CurrentState still names the state
    // before it.
    QCOMPARE(window.MainDialog->Height, 480);
    QCOMPARE(window.CurrentState, QStringLiteral("Empty"));
    // This call stands outside the try block, so an EDesignError that got out of SetStateByName
    // would fail the test.
    window.MainDialog->SetStateByName(QStringLiteral("Broken"));  // an action drops the error
  }

  void placesTheWindowAsTheLineIsRead_data() {
    QTest::addColumn<QStringList>("dialog");
    QTest::addColumn<QPoint>("place");
    // Position takes effect when its line is read, using the Left and Top known by then. Before
    // those lines are read both count as 0, and the later lines do not move the window again.
    QTest::newRow("like designed before left and top")
        << QStringList{"Position=Like Designed", "Left=300", "Top=200"} << QPoint(0, 0);
    QTest::newRow("like designed after them")
        << QStringList{"Left=300", "Top=200", "Position=Like Designed"} << QPoint(300, 200);
    QTest::newRow("upper left") << QStringList{"Position=Upper Left"} << QPoint(0, 0);
    // Unlike state names, Position values are matched with their case: "upper left" is not "Upper
    // Left", so the window stays where it is without a Position.
    QTest::newRow("other letters do nothing")
        << QStringList{"Position=upper left"} << QPoint(224, 149);
  }
  // The position is read straight after construction, without showing the window, so the
  // constructor itself must have placed it.
  void placesTheWindowAsTheLineIsRead() {
    QFETCH(QStringList, dialog);
    QFETCH(QPoint, place);
    auto folder = Folder(QStringList{"h", "", "Object=MainDialog"} + dialog + QStringList{"end"});
    TKVBuilder window(folder->Folders());
    QCOMPARE(window.pos(), place);
  }

  // Centred at the size it is shown at; a state's record places the shown
  // window as the line is read too, the last line winning.
  void centresTheShownWindowOnTheScreen() {
    // "Both" holds two MainDialog records with different positions, so the second must win: (0,
    // 0), not the centre.
    auto folder = Folder({"h",
                          "",
                          "Object=MainDialog",
                          "Position=Screencenter",
                          "Width=400",
                          "Height=300",
                          "end",
                          "Object=State",
                          "Name=Centre",
                          "Object=MainDialog",
                          "Position=Screencenter",
                          "end",
                          "endState",
                          "Object=State",
                          "Name=Both",
                          "Object=MainDialog",
                          "Position=Screencenter",
                          "end",
                          "Object=MainDialog",
                          "Position=Upper Left",
                          "end",
                          "endState",
                          "Object=State",
                          "Name=Big",
                          "Object=MainDialog",
                          "Position=Maximized",
                          "end",
                          "endState"});
    TKVBuilder window(folder->Folders());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The expected place depends on this screen size: (1280 - 400) / 2 = 440 and (1024 - 300) / 2
    // = 362.
    QCOMPARE(window.screen()->geometry().size(), QSize(1280, 1024));
    QTRY_COMPARE(window.geometry(), QRect(440, 362, 400, 300));
    // Moves the window off the centre first; otherwise "Centre" would pass without doing anything.
    window.move(10, 10);
    QTRY_COMPARE(window.pos(), QPoint(10, 10));
    window.SetState(QStringLiteral("Centre"));
    QTRY_COMPARE(window.geometry(), QRect(440, 362, 400, 300));
    window.SetState(QStringLiteral("Both"));
    QTRY_COMPARE(window.pos(), QPoint(0, 0));
    QCOMPARE(window.MainDialog->Position, QStringLiteral("Upper Left"));
    window.SetState(QStringLiteral("Big"));
    QTRY_VERIFY(window.isMaximized());
  }

  // Tried in both directions: a state's 0 does not clear the flag the design loaded with, and a
  // state's 1 does not set it where the design had none.
  void staysOnTopOnlyAsLoaded() {
    auto onTop = Folder({"h", "", "Object=MainDialog", "AlwaysOnTop=1", "end", "Object=State",
                         "Name=S", "Object=MainDialog", "AlwaysOnTop=0", "end", "endState"});
    TKVBuilder window(onTop->Folders());
    window.SetState(QStringLiteral("S"));
    QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
    auto plain = Folder({"h", "", "Object=State", "Name=S", "Object=MainDialog", "AlwaysOnTop=1",
                         "end", "endState"});
    TKVBuilder other(plain->Folders());
    other.SetState(QStringLiteral("S"));
    QVERIFY(!(other.windowFlags() & Qt::WindowStaysOnTopHint));
  }

  void togglesMaximize() {
    auto folder = Folder(kStates);
    TKVBuilder window(folder->Folders());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.MainDialog->ToggleMaximize();
    QTRY_VERIFY(window.isMaximized());
    window.MainDialog->ToggleMaximize();
    QTRY_VERIFY(!window.isMaximized());
    // Minimised from maximised, the window is not maximised: it maximises.
    window.showMaximized();
    // Qt's showMinimized() adds the minimised flag without clearing the maximised one. A toggle
    // that looked at isMaximized() alone would therefore take this window for maximised and
    // restore it.
    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    window.MainDialog->ToggleMaximize();
    QTRY_VERIFY(window.isMaximized() && !window.isMinimized());
  }

  // The exit sound plays to its end before the window goes; without one the
  // window goes at once.
  void closesAfterTheExitSound() {
    if (qEnvironmentVariable("VENEER_TEST_AUDIO") != QLatin1String("1"))
      QSKIP("no test audio output (run through scripts/test.sh)");
    auto folder = Folder(
        {"h", "", "Object=MainDialog", "ExitSound=Sounds\\bye.wav", "StartSound=<NoSound>", "end"});
    QVERIFY(QDir(folder->Path()).mkpath("Sounds"));
    QFile wave(folder->Path("Sounds/bye.wav"));
    QVERIFY(wave.open(QIODevice::WriteOnly));
    // 8000 samples of 2 bytes each make 16000 bytes a second.
    const quint32 bytes = 16000;  // one second of 8000 Hz 16-bit mono
    QDataStream s(&wave);
    // RIFF numbers are little-endian, whereas QDataStream writes big-endian by default. The tags
    // go through writeRawData because the stream operator would put a length before each string.
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples, 16036 in all.
    s << quint32(36 + bytes);
    s.writeRawData("WAVEfmt ", 8);
    // The format chunk in order: its length of 16, PCM, one channel, 8000 samples a second, 16000
    // bytes a second, 2 bytes per sample frame and 16 bits per sample.
    s << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2)
      << quint16(16);
    s.writeRawData("data", 4);
    s << bytes;
    s.writeRawData(QByteArray(int(bytes), '\0').constData(), int(bytes));
    // Closing flushes the buffered bytes, so the file is complete before the window is built.
    wave.close();
    TKVBuilder window(folder->Folders());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QElapsedTimer timer;
    timer.start();
    window.close();
    // close() must not return until the one-second sound has played; 900 ms leaves a little room
    // for timing.
    QVERIFY(timer.elapsed() >= 900);
  }

  // With no window manager to hand the move to, the window follows the
  // pointer itself while the button is held.
  void movesWithThePointerWhileHeld() {
    auto folder = Folder(kStates);
    TKVBuilder window(folder->Folders());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint before = window.pos();
    const QPoint grip(40, 40);
    // Each step both places the real pointer and sends the window a mouse event, so the two agree
    // whichever of them the move reads.
    QCursor::setPos(window.mapToGlobal(grip));
    QTest::mousePress(&window, Qt::LeftButton, {}, grip);
    window.MainDialog->StartMove();
    // mapToGlobal runs before the window has moved, so the pointer ends exactly (50, 30) from
    // where it gripped.
    QCursor::setPos(window.mapToGlobal(grip) + QPoint(50, 30));
    QTest::mouseMove(&window, grip + QPoint(50, 30));
    QTRY_COMPARE(window.pos(), before + QPoint(50, 30));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, grip + QPoint(50, 30));
    // The window has moved by now, so this offset counts from its new place. A window still
    // following the pointer would go a further (80, 80).
    QCursor::setPos(window.mapToGlobal(grip) + QPoint(80, 80));
    QTest::mouseMove(&window, grip + QPoint(80, 80));
    QCOMPARE(window.pos(), before + QPoint(50, 30));  // released: it stays
  }

  // The demo's normal state cuts the window to its skin: the tab on top is
  // part of it, the invisible colour beside the tab is not.
  void theDemoTakesTheOutlineOfItsSkin() {
    TKVBuilder window(TDesignFolders(QStringLiteral(VENEER_DEMO "/Config.KEL"), false));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.CurrentState, QStringLiteral("Normal"));
    const QRegion outline = RegionFromAlpha(window.Bitmap, 100);
    QTRY_VERIFY(SameArea(ServerShape(window.winId()), outline));
    QVERIFY(outline.contains(QPoint(100, 10)));                  // the tab
    QVERIFY(!outline.contains(QPoint(400, 10)));                 // beside it
    QVERIFY(!outline.contains(QPoint(0, window.height() - 1)));  // a rounded corner
    window.Web->Stop();
  }

  // Numbers at the ends of the integer range, in a state and in every kind
  // of record that places something, leave every place and size within the
  // extent a window may have; the window's minimum size too.
  void numbersAtTheLimitsStayWithinTheExtent() {
    // The largest and smallest 32-bit integers, kept as text because they are joined into design
    // lines. Adding to the one or subtracting from the other overflows an int.
    const QString big = QStringLiteral("2147483647");
    const QString low = QStringLiteral("-2147483648");
    auto folder = Folder({"h",
                          "",
                          "Object=MainDialog",
                          "Bitmap=Graphics\\skin.bmp",
                          "NormalState=Normal",
                          "end",
                          "Object=Label",
                          "Name=Far",
                          "Parent=Main Dialog",
                          "Alignment=right,bottom",
                          "Left=" + big,
                          "Top=" + big,
                          "Width=" + big,
                          "Height=" + big,
                          "end",
                          "Object=Panel",
                          "Name=Side",
                          "Style=Relative",
                          "Bitmap=Graphics\\skin.bmp",
                          "Left=" + big,
                          "Top=" + low,
                          "end",
                          "Object=Edit",
                          "Name=Field",
                          "Style=Simple",
                          "Parent=Main Dialog",
                          "Alignment=right,bottom",
                          "Left=" + big,
                          "Top=" + big,
                          "Width=" + big,
                          "Height=" + big,
                          "end",
                          "Object=Edit",
                          "Name=Box",
                          "Style=Addressbar:Main Web",
                          "Parent=Main Dialog",
                          "ThreeD=0",
                          "Left=" + low,
                          "Top=" + low,
                          "Width=" + big,
                          "Height=" + big,
                          "end",
                          "Object=State",
                          "Name=Normal",
                          "Object=MainDialog",
                          "ILeft=" + low,
                          "ITop=" + big,
                          "IRight=" + low,
                          "IBottom=" + low,
                          "end",
                          "Object=Web",
                          "Width=" + big,
                          "Height=" + big,
                          "end",
                          "Object=Label",
                          "Name=Far",
                          "end",
                          "Object=Panel",
                          "Name=Side",
                          "end",
                          "Object=Edit",
                          "Name=Field",
                          "end",
                          "Object=Edit",
                          "Name=Box",
                          "end",
                          "endState"});
    TKVBuilder window(folder->Folders());
    window.resize(400, 300);
    window.SetState(QStringLiteral("Normal"));
    // The top left corner may lie from -kMaxExtent to kMaxExtent with both ends included, hence
    // the side of 2 * kMaxExtent + 1. Width and height must lie between 0 and kMaxExtent.
    const auto within = [](const QRect& r) {
      const QRect extent(-kMaxExtent, -kMaxExtent, 2 * kMaxExtent + 1, 2 * kMaxExtent + 1);
      return extent.contains(r.topLeft()) && r.width() <= kMaxExtent && r.height() <= kMaxExtent &&
             r.width() >= 0 && r.height() >= 0;
    };
    // By the sum in the first test, the minimum height would be 200 + 2147483648 + 2147483647 + 2
    // = 4294967497, which does not fit an int. The width comes to only 302, but 300 - IRight on
    // the way there is already too large.
    QVERIFY2(within(QRect(QPoint(), window.minimumSize())),
             qPrintable(QStringLiteral("minimum %1 x %2")
                            .arg(window.minimumWidth())
                            .arg(window.minimumHeight())));
    QVERIFY(within(window.geometry()));
    const QSize desktop = window.screen()->virtualGeometry().size();
    // boundedTo takes the smaller of each dimension, so getting the same size back means that
    // neither exceeds the desktop.
    QCOMPARE(window.size().boundedTo(desktop), window.size());
    QVERIFY(within(window.WebPanel()->geometry()));
    // These names must match the records above, since the result of FindObject is used unchecked.
    // The name is also the failure message, which tells which control broke the limit.
    for (const char* name : {"Far", "Side", "Field", "Box"}) {
      const QWidget* control = window.FindObject(QLatin1String(name))->Control();
      QVERIFY2(within(control->geometry()), name);
    }
  }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included after it.
VENEER_WINDOW_TEST_MAIN(TestStates)
#include "tst_states.moc"
