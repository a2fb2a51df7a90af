// Image buttons on the real main window, driven by the real pointer of the
// X server (xdotool): the four images, clicks, moves and placement.
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include "BmpWriter.h"
#include "DesignFixture.h"
#include "Regions.h"
#include "WindowTestMain.h"
#include "objects/TBButton.h"
#include "objects/TBMainDialog.h"
#include "shell/TKVBuilder.h"
#include "skin/UKelFrame.h"
#include "web/TEmbeddedWB.h"

namespace {

// The real pointer.
void Xdo(const QStringList& arguments) {
  // Blocks until xdotool has exited and drops its exit code, so a failed call shows up only as a
  // later check that fails.
  QProcess::execute(QStringLiteral("xdotool"), arguments);
  // The X server delivers the input as events to this process, and they are handled only when its
  // event loop runs. The wait gives them that turn before the caller looks at the result.
  QTest::qWait(60);
}
// Takes screen coordinates, so callers convert with mapToGlobal at the moment of the call. A
// button that has moved or changed its size since is still hit.
void PointerTo(const QPoint& global) {
  Xdo({"mousemove", QString::number(global.x()), QString::number(global.y())});
}
// The left button stays down at the pointer's place until Release. A test that returned between
// the two would leave it held for the tests after it.
void Press() {
  Xdo({"mousedown", "1"});
}
void Release() {
  Xdo({"mouseup", "1"});
}

// A w x h image of one colour with its top-left pixel in the invisible colour.
void WriteImage(const QString& path, int w, int h, QRgb colour) {
  // The image needs at least one pixel, because the next step writes to index 0 whatever the size
  // is.
  QVector<uint> pixels(w * h, colour);
  // This is the colour that the design text writes as InvisibleColor=16711935: 255 * 65536 + 255.
  // Red and blue are equal, so the number is the same whichever of them comes first.
  pixels[0] = qRgb(255, 0, 255);
  WriteBmp(path, w, h, 24, {}, pixels);
}

}  // namespace

// The slots run in the order they are declared and share one window, its browser history and the
// real pointer. Tests that move the pointer over a button therefore park it on an empty spot at
// their end, and the test that changes the window's size sets it back to 300 x 200.
class TestButtons : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // QProcess::execute returns a negative number when the program can't be started. Checking here
    // fails the run at once, not later with images that don't change.
    QVERIFY(QProcess::execute(QStringLiteral("xdotool"), {"version"}) == 0);
    const QString dir = images_.path();
    // The skin's colour is looked for again on the screen in aButtonWithoutAnImageShowsNothing, so
    // the two values must stay equal.
    WriteImage(dir + "/skin.bmp", 300, 200, qRgb(30, 60, 90));
    WriteImage(dir + "/normal.bmp", 20, 20, qRgb(200, 0, 0));
    // At 30 x 24 against 20 x 20 this image differs in size from the others, so the button's
    // geometry also tells which image is up.
    WriteImage(dir + "/over.bmp", 30, 24, qRgb(0, 200, 0));
    WriteImage(dir + "/pressed.bmp", 20, 20, qRgb(0, 0, 200));
    WriteImage(dir + "/disabled.bmp", 20, 20, qRgb(90, 90, 90));
    // The first part declares the controls and their images, the State blocks give them positions
    // and new actions. Clicked is an empty state, so the change of CurrentState is the whole
    // effect of a click on Go. Again names a button and a state alike, and that state puts its
    // button back where it was. Back replaces Grip's action and gives no position for it.
    folder_ = std::make_unique<TDesignFolder>(DesignBytes({"h",
                                                           "",
                                                           "Object=MainDialog",
                                                           "Bitmap=" + dir + "/skin.bmp",
                                                           "InvisibleColor=16711935",
                                                           "NormalState=Normal",
                                                           "Width=300",
                                                           "Height=200",
                                                           "end",
                                                           "Object=Button",
                                                           "Name=Go",
                                                           "Parent=Main Dialog",
                                                           "Mask=" + dir + "/normal.bmp",
                                                           "Touched=" + dir + "/over.bmp",
                                                           "Pressed=" + dir + "/pressed.bmp",
                                                           "Disabled=" + dir + "/disabled.bmp",
                                                           "InvisibleColor=16711935",
                                                           "Object=Action",
                                                           "Target=Main Dialog",
                                                           "Command=Set State",
                                                           "Parameter=Clicked",
                                                           "end",
                                                           "end",
                                                           "Object=Button",
                                                           "Name=Grip",
                                                           "Parent=Main Dialog",
                                                           "Mask=" + dir + "/normal.bmp",
                                                           "Object=Action",
                                                           "Target=Main Dialog",
                                                           "Command=Move",
                                                           "end",
                                                           "end",
                                                           "Object=Button",
                                                           "Name=Corner",
                                                           "Parent=Main Dialog",
                                                           "Mask=" + dir + "/normal.bmp",
                                                           "Alignment=right,bottom",
                                                           "end",
                                                           "Object=Button",
                                                           "Name=Previous",
                                                           "Parent=Main Dialog",
                                                           "Mask=" + dir + "/normal.bmp",
                                                           "Disabled=" + dir + "/disabled.bmp",
                                                           "Object=Action",
                                                           "Target=Main Web",
                                                           "Command=Back",
                                                           "end",
                                                           "end",
                                                           "Object=Button",
                                                           "Name=Bar",
                                                           "Parent=Main Dialog",
                                                           "Mask=" + dir + "/normal.bmp",
                                                           "Alignment=left,right,bottom",
                                                           "end",
                                                           "Object=Button",
                                                           "Name=Again",
                                                           "Parent=Main Dialog",
                                                           "Mask=" + dir + "/normal.bmp",
                                                           "Touched=" + dir + "/over.bmp",
                                                           "Object=Action",
                                                           "Target=Main Dialog",
                                                           "Command=Set State",
                                                           "Parameter=Again",
                                                           "end",
                                                           "end",
                                                           "Object=State",
                                                           "Name=Again",
                                                           "Object=Button",
                                                           "Name=Again",
                                                           "Left=200",
                                                           "Top=20",
                                                           "end",
                                                           "endState",
                                                           "Object=State",
                                                           "Name=Normal",
                                                           "Object=MainDialog",
                                                           "ILeft=10",
                                                           "ITop=10",
                                                           "IRight=290",
                                                           "IBottom=190",
                                                           "end",
                                                           "Object=Button",
                                                           "Name=Go",
                                                           "Left=50",
                                                           "Top=60",
                                                           "end",
                                                           "Object=Button",
                                                           "Name=Grip",
                                                           "Left=120",
                                                           "Top=60",
                                                           "end",
                                                           "Object=Button",
                                                           "Name=Corner",
                                                           "Left=250",
                                                           "Top=150",
                                                           "end",
                                                           "Object=Button",
                                                           "Name=Previous",
                                                           "Left=20",
                                                           "Top=20",
                                                           "end",
                                                           "Object=Button",
                                                           "Name=Bar",
                                                           "Left=100",
                                                           "Top=150",
                                                           "end",
                                                           "Object=Button",
                                                           "Name=Again",
                                                           "Left=200",
                                                           "Top=20",
                                                           "end",
                                                           "endState",
                                                           "Object=State",
                                                           "Name=Clicked",
                                                           "endState",
                                                           "Object=State",
                                                           "Name=Back",
                                                           "Object=Button",
                                                           "Name=Grip",
                                                           "Object=Action",
                                                           "Target=Main Web",
                                                           "Command=Back",
                                                           "end",
                                                           "end",
                                                           "endState"}));
    window_ = std::make_unique<TKVBuilder>(folder_->Folders());
    window_->move(100, 100);
    window_->show();
    // Pointer input reaches the buttons only once the window is on the screen, so no test may
    // start before this.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // The same button object is used by the tests from here on, across the state changes they
    // make.
    go_ = ButtonNamed("Go");
  }

  // A Back button follows whether the browser can go back: disabled on the
  // start page, enabled once there is a page to go back to.
  void followsWhetherTheBrowserCanGoBack() {
    TKelButton* previous = ButtonNamed("Previous");
    // This has to run before any other test navigates: the history must still hold nothing to go
    // back to.
    QTRY_VERIFY(!previous->isEnabled());
    // Checked without waiting, because the image has to change together with the enabled flag.
    QVERIFY(previous->Graphic->FileName().endsWith(QLatin1String("/disabled.bmp")));
    QCOMPARE(previous->pos(), QPoint(20, 20));
    // The file has to exist before the browser is sent to it.
    folder_->Write(QStringLiteral("second.html"), "<title>second</title>");
    window_->Web->Navigate(QUrl::fromLocalFile(folder_->Path("second.html")).toString());
    QTRY_VERIFY(previous->isEnabled());
    QVERIFY(previous->Graphic->FileName().endsWith(QLatin1String("/normal.bmp")));
  }

  void showsTheImageTheMouseAsksFor() {
    // Compares the end of the name alone, since the folder in front of it is a temporary one that
    // differs from run to run.
    const auto shows = [&](const char* image) {
      return go_->Graphic->FileName().endsWith(QLatin1String(image));
    };
    QTRY_VERIFY(shows("/normal.bmp"));
    QCOMPARE(go_->geometry(), QRect(50, 60, 20, 20));
    // (5, 5) lies inside the image and clear of pixel (0, 0), which is cut out of the button's
    // outline.
    PointerTo(go_->mapToGlobal(QPoint(5, 5)));
    QTRY_VERIFY(shows("/over.bmp"));
    QCOMPARE(go_->geometry(), QRect(50, 60, 30, 24));  // the image's size, its top-left kept
    Press();
    QTRY_VERIFY(shows("/pressed.bmp"));          // an ordinary button shows its press
    // Go starts at x = 50, so this point is at x = 110 in the window: right of Go even at its
    // widest (50 + 30 = 80) and left of Grip at 120. No other button is touched while this one
    // holds the mouse.
    PointerTo(go_->mapToGlobal(QPoint(60, 5)));  // dragged out with the button held
    QTRY_VERIFY(shows("/pressed.bmp"));
    PointerTo(go_->mapToGlobal(QPoint(4, 4)));  // and back in
    // The mouse button is still down here, yet the image is the one for a pointer over the button,
    // not the pressed one.
    QTRY_VERIFY(shows("/over.bmp"));
    // Emptied just before the release, so that the name found afterwards can come from this click
    // alone.
    window_->CurrentState.clear();
    Release();
    QTRY_VERIFY(shows("/over.bmp"));
    QCOMPARE(window_->CurrentState, QStringLiteral("Clicked"));  // released inside: a click

    // Released one pixel past the right edge: no click, the normal image.
    window_->CurrentState.clear();
    Press();
    // The width is read after the press, when the 20 pixel wide pressed image is up. Its columns
    // are 0 to 19, so x = 20 is the first one outside.
    PointerTo(go_->mapToGlobal(QPoint(go_->width(), 4)));
    Release();
    QTRY_VERIFY(shows("/normal.bmp"));
    QCOMPARE(window_->CurrentState, QString());
    // (200, 180) is bare skin: Bar ends at x = 120, Corner starts at x = 250 and Again ends at y =
    // 40. The next test thus starts with the pointer off the buttons.
    PointerTo(window_->mapToGlobal(QPoint(200, 180)));
  }

  void ignoresTheMouseWhileDisabled() {
    // The image is checked right after the call, so SetEnabled has to change it before it returns
    // and not in a later event.
    go_->SetEnabled(false);
    QVERIFY(go_->Graphic->FileName().endsWith(QLatin1String("/disabled.bmp")));
    window_->CurrentState.clear();
    PointerTo(go_->mapToGlobal(QPoint(5, 5)));
    Press();
    Release();
    // Nothing is expected to happen, so there is no condition to wait for. The fixed time gives a
    // wrong reaction the chance to show itself.
    QTest::qWait(200);
    QVERIFY(go_->Graphic->FileName().endsWith(QLatin1String("/disabled.bmp")));
    QCOMPARE(window_->CurrentState, QString());
    // The pointer is still over the button at this moment, yet enabling it brings the normal
    // image. The over image is not expected until the mouse moves again.
    go_->SetEnabled(true);
    QVERIFY(go_->Graphic->FileName().endsWith(QLatin1String("/normal.bmp")));
    PointerTo(window_->mapToGlobal(QPoint(200, 180)));
  }

  void takesTheOutlineOfItsImage() {
    QTRY_VERIFY(!go_->mask().isEmpty());
    // The expected region is worked out from the bitmap the button holds now, so the outline is
    // compared with the shown image and not with a fixed shape.
    QVERIFY(SameArea(go_->mask(), RegionFromAlpha(go_->Bitmap, 100)));
    // Two neighbouring pixels settle the edge: (0, 0) has the invisible colour and is left out,
    // (1, 0) has the image's own colour and is kept.
    QVERIFY(!go_->mask().contains(QPoint(0, 0)));  // the invisible colour
    QVERIFY(go_->mask().contains(QPoint(1, 0)));
  }

  void movesTheWindowWhileHeldUntilAStateMakesItGoBack() {
    TKelButton* grip = ButtonNamed("Grip");
    const QPoint before = window_->pos();
    PointerTo(grip->mapToGlobal(QPoint(5, 5)));
    Press();
    // The target is worked out before the pointer moves, from the window's old place. The window
    // should follow by the same 40 and 30 pixels, so that the grabbed point stays under the
    // pointer.
    PointerTo(grip->mapToGlobal(QPoint(5, 5)) + QPoint(40, 30));
    // A top-level window's move goes through the X server, so the new position is waited for.
    QTRY_COMPARE(window_->pos(), before + QPoint(40, 30));
    Release();
    // Lets the end of the drag be handled before a state gives the button another action.
    QTest::qWait(100);

    // The same button, its action changed by a state: now it goes back.
    QSignalSpy loaded(window_->Web, &TEmbeddedWB::loadFinished);
    folder_->Write(QStringLiteral("first.html"), "<title>first</title>");
    window_->Web->Navigate(QUrl::fromLocalFile(folder_->Path("first.html")).toString());
    // Waiting for this load puts first.html into the history as a page of its own. After
    // about:blank, one step back then leads to it.
    QVERIFY(loaded.wait(30000));
    window_->Web->Navigate(QStringLiteral("about:blank"));
    QVERIFY(loaded.wait(30000));
    window_->SetState(QStringLiteral("Back"));
    // Taken after the state is applied, so the last comparison measures the press and the small
    // move alone.
    const QPoint moved = window_->pos();
    const int loads = loaded.count();
    PointerTo(grip->mapToGlobal(QPoint(5, 5)));
    Press();
    // The pointer moves by one pixel while the button is held. If the old Move action were still
    // there, the window would shift by that pixel and the comparison with moved would fail.
    PointerTo(grip->mapToGlobal(QPoint(6, 6)));
    Release();
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > loads, 30000);
    // Back was run once: from about:blank to first.html. A second step would have gone further
    // back than this page.
    QCOMPARE(window_->Web->url().fileName(), QStringLiteral("first.html"));
    QCOMPARE(window_->pos(), moved);
  }

  void keepsItsDistanceToTheEdgesItIsAnchoredAt() {
    TKelButton* corner = ButtonNamed("Corner");
    TKelButton* bar = ButtonNamed("Bar");
    // The distances to keep follow from the 300 x 200 design: Corner is 300 - 250 - 20 = 30 from
    // the right and 200 - 150 - 20 = 30 from the bottom. Bar is 100 from the left and 300 - 100 -
    // 20 = 180 from the right.
    QCOMPARE(corner->pos(), QPoint(250, 150));  // the window has its skin's size
    QCOMPARE(bar->geometry(), QRect(100, 150, 20, 20));
    window_->resize(340, 230);
    // The state's record says 250, 150 again. It is read as a place in the 300 x 200 design and
    // carried over to the present size: 340 - 30 - 20 = 290 and 230 - 30 - 20 = 180.
    window_->SetState(QStringLiteral("Normal"));
    QCOMPARE(corner->pos(), QPoint(290, 180));  // anchored right and bottom
    QCOMPARE(go_->pos(), QPoint(50, 60));       // left and top, the default

    // The size after a state's name comes after its records: the anchored
    // buttons follow it, as they follow every later change of size.
    window_->SetState(QStringLiteral("Normal,500,400"));
    QCOMPARE(window_->size(), QSize(500, 400));
    QCOMPARE(corner->pos(), QPoint(450, 350));
    // With both sides fixed the width gives way: 500 - 100 - 180 = 220. The top follows the bottom
    // edge alone: 400 - 30 - 20 = 350, and the height stays 20.
    QCOMPARE(bar->geometry(), QRect(100, 350, 220, 20));  // left and right: stretched
    QCOMPARE(go_->pos(), QPoint(50, 60));
    window_->resize(360, 250);  // as the grip or a window manager does
    // No state is applied this time, so the buttons have to follow the change of size by
    // themselves. Once Corner has arrived, Bar is compared without a further wait: 360 - 100 - 180
    // = 80.
    QTRY_COMPARE(corner->pos(), QPoint(310, 200));
    QCOMPARE(bar->geometry(), QRect(100, 200, 80, 20));

    // The button is where it shows: the real pointer clicks it there.
    QSignalSpy clicks(corner, &TKelButton::Clicked);
    PointerTo(corner->mapToGlobal(QPoint(5, 5)));
    Press();
    Release();
    QTRY_COMPARE(clicks.count(), 1);
    PointerTo(window_->mapToGlobal(QPoint(20, 180)));
    // Brings back the 300 x 200 size, so that the tests after this one find the buttons at their
    // design positions.
    window_->SetState(QStringLiteral("Normal,300,200"));
  }

  // The second press of a double-click is no second click: an action that
  // toggles something does not undo itself.
  void runsOneActionForADoubleClick() {
    QSignalSpy clicks(go_, &TKelButton::Clicked);
    PointerTo(go_->mapToGlobal(QPoint(5, 5)));
    // One xdotool run sends both clicks 80 ms apart, close enough for the second press to count as
    // part of a double-click.
    Xdo({"click", "--repeat", "2", "--delay", "80", "1"});
    // Waiting for a count of 1 would succeed after the first click, before a wrong second one
    // could arrive. The fixed time covers both.
    QTest::qWait(300);
    QCOMPARE(clicks.count(), 1);
    // A later single click is a click again.
    QTest::qWait(QApplication::doubleClickInterval());
    Press();
    Release();
    QTRY_COMPARE(clicks.count(), 2);
    PointerTo(window_->mapToGlobal(QPoint(20, 180)));
  }

  // The click runs before the release is handled: a button whose state
  // re-reads it ends with the image for the pointer over it.
  void showsItsOverImageAfterAClickThatReappliesItsState() {
    TKelButton* again = ButtonNamed("Again");
    PointerTo(again->mapToGlobal(QPoint(5, 5)));
    // The over image has to be up before the click, so that the check at the end shows it was kept
    // or restored and not merely reached late.
    QTRY_VERIFY(again->Graphic->FileName().endsWith(QLatin1String("/over.bmp")));
    window_->CurrentState.clear();
    Press();
    Release();
    QTRY_COMPARE(window_->CurrentState, QStringLiteral("Again"));
    // CurrentState changes during the click, before the release is done with. This wait lets the
    // rest happen, including any late change of image.
    QTest::qWait(200);
    QVERIFY(again->Graphic->FileName().endsWith(QLatin1String("/over.bmp")));
    PointerTo(window_->mapToGlobal(QPoint(20, 180)));
  }

  // A button whose record no applied state holds has shown no image yet:
  // it shows nothing, and the skin and page beneath it stay in sight.
  void aButtonWithoutAnImageShowsNothing() {
    const QString dir = images_.path();
    // State N has a record for the main dialog and none for Unset. The button thus exists and
    // knows its image file, but no state has made it show one.
    TDesignFolder folder(
        DesignBytes({"h", "", "Object=MainDialog", "Bitmap=" + dir + "/skin.bmp", "NormalState=N",
                     "Width=300", "Height=200", "end", "Object=Button", "Name=Unset",
                     "Parent=Main Dialog", "Mask=" + dir + "/normal.bmp", "end", "Object=State",
                     "Name=N", "Object=MainDialog", "end", "endState"}));
    TKVBuilder window(folder.Folders());
    // The shared window was dragged 40 pixels right of x = 100, so at 300 wide it ends at about x
    // = 440. Starting at 500 keeps this window clear of it for the look at the screen.
    window.move(500, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A size is empty when its width or height is zero or less, so the button has no area that
    // could cover the skin.
    QVERIFY(window.FindControl(QStringLiteral("Unset"))->size().isEmpty());
    const QPoint at = window.mapToGlobal(QPoint(100, 100));
    // Reads one pixel from the screen itself, so it tells what really lies on top there. It is
    // retried because painting may come after the window is exposed.
    QTRY_COMPARE(
        QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0),
        qRgb(30, 60, 90));
  }

  // A button stands on the window or panel its record names, and on none
  // (out of sight) when the record names no such one or none at all.
  void standsOnTheWindowItsRecordNames_data() {
    QTest::addColumn<QStringList>("parentLines");
    // The word "window" stands for the main window itself, an empty text for no place at all, and
    // other values are the name of the control that must be the parent.
    QTest::addColumn<QString>("standsOn");
    QTest::newRow("the main dialog") << QStringList{"Parent=Main Dialog"} << "window";
    QTest::newRow("a panel") << QStringList{"Parent=P"} << "P";
    QTest::newRow("an unknown name") << QStringList{"Parent=Nobody"} << "";
    QTest::newRow("no parent line") << QStringList{} << "";
  }
  void standsOnTheWindowItsRecordNames() {
    QFETCH(QStringList, parentLines);
    QFETCH(QString, standsOn);
    const QString dir = images_.path();
    // The parent lines go inside the button's record, before its end. They are the one difference
    // between the rows, since the state gives the button the same position in all of them.
    TDesignFolder folder(DesignBytes(
        QStringList{"h", "", "Object=MainDialog", "Bitmap=" + dir + "/skin.bmp", "NormalState=N",
                    "Width=300", "Height=200", "end", "Object=Panel", "Name=P",
                    "Bitmap=" + dir + "/over.bmp", "end", "Object=Button", "Name=B",
                    "Mask=" + dir + "/normal.bmp"} +
        parentLines +
        QStringList{"end", "Object=State", "Name=N", "Object=MainDialog", "end", "Object=Button",
                    "Name=B", "Left=10", "Top=10", "end", "endState"}));
    TKVBuilder window(folder.Folders());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The button has to be found by name in all the rows, also where its record names no window to
    // stand on.
    QWidget* button = window.FindControl(QStringLiteral("B"));
    if (standsOn == QLatin1String("window")) {
      QCOMPARE(button->parentWidget(), &window);
      QVERIFY(button->isVisible());
    } else if (!standsOn.isEmpty()) {
      QCOMPARE(button->parentWidget(), window.FindControl(standsOn));
    } else {
      // isVisibleTo asks whether the button would show if the window did, so the answer doesn't
      // hang on the window being on the screen at this moment.
      QVERIFY(!button->isVisibleTo(&window));
    }
  }

  // Destroys the window while the application and the design folder still exist. The pointer in
  // go_ is not valid after this.
  void cleanupTestCase() { window_.reset(); }

 private:
  // The name must belong to a button in the design: the result of the cast is used without a
  // check. The returned widget belongs to the window's object, not to the caller.
  TKelButton* ButtonNamed(const char* name) {
    return qobject_cast<TBButton*>(window_->FindObject(QLatin1String(name)))->Button;
  }

  // Members are destroyed from the last to the first, so the window goes before the design folder,
  // and that goes before the images its records point to.
  QTemporaryDir images_;
  std::unique_ptr<TDesignFolder> folder_;
  std::unique_ptr<TKVBuilder> window_;
  TKelButton* go_ = nullptr;
};

VENEER_WINDOW_TEST_MAIN(TestButtons)
#include "tst_buttons.moc"
