// Panels: skinned windows of their own that travel with the main window,
// drop down as menus or float as palettes; dragged with the real pointer.
// The test runs once on the bare X server (the program's own drag loop) and
// once under a window manager (its move and stacking).
#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QWebEngineView>
#include <QtTest>

#include "BmpWriter.h"
#include "DesignFixture.h"
#include "StderrCapture.h"
#include "WindowTestMain.h"
#include "objects/ExecuteAction.h"
#include "objects/TBAction.h"
#include "objects/TBPanel.h"
#include "shell/TKVBuilder.h"
#include "skin/PixelBudget.h"
#include "skin/UKelForm.h"
#include "web/TEmbeddedWB.h"

namespace {

void Xdo(const QStringList& arguments) {
  QProcess::execute(QStringLiteral("xdotool"), arguments);
  QTest::qWait(80);
}
void PointerTo(const QPoint& at) {
  Xdo({"mousemove", QString::number(at.x()), QString::number(at.y())});
}

// A folder with a 300 x 200 main skin and 60 x 100 panel skins, and the design.
std::unique_ptr<TDesignFolder> Folder(const QStringList& records) {
  auto folder = SkinnedFolder(
      {300, 200},
      {"Left=50", "Top=40", "Position=Like Designed", "Width=300", "Height=200", "NormalState=N"},
      records, qRgb(40, 70, 100));
  WriteBmp(folder->Path("panel.bmp"), 60, 100, 24, {}, QVector<uint>(60 * 100, qRgb(150, 90, 40)));
  // Button images come from the program's folder unless their path is full.
  WriteBmp(QDir::tempPath() + "/veneer-panels-button.bmp", 12, 12, 24, {},
           QVector<uint>(12 * 12, qRgb(200, 200, 0)));
  return folder;
}

QStringList Panel(const QString& name, const QStringList& lines) {
  return QStringList{"Object=Panel", "Name=" + name, "Bitmap=panel.bmp"} + lines +
         QStringList{"end"};
}

QWidget* PanelWindow(TKVBuilder& window, const char* name) {
  return qobject_cast<TBPanel*>(window.FindObject(QLatin1String(name)))->Window;
}

bool UnderWindowManager() {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"});
  xprop.waitForFinished();
  return xprop.readAllStandardOutput().contains("window id");
}

}  // namespace

class TestPanels : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qputenv("VENEER_TRACE", "1");
    QVERIFY(QProcess::execute(QStringLiteral("xdotool"), {"version"}) == 0);
  }

  // The main window stands at (50, 40) from its "Position" line on.
  void placesByStyleAndTheOrderOfItsLines_data() {
    QTest::addColumn<QStringList>("load");
    QTest::addColumn<QStringList>("state");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("relative: against the window")
        << QStringList{"Style=Relative", "Left=310", "Top=20"} << QStringList{} << "none"
        << QPoint(360, 60);
    QTest::newRow("style after the place: absolute left, no top at load")
        << QStringList{"Left=310", "Top=20", "Style=Relative"} << QStringList{} << "none"
        << QPoint(310, 0);
    QTest::newRow("free: top only under a set state")
        << QStringList{"Style=Free", "Left=500", "Top=300"} << QStringList{"Top=320"} << "set"
        << QPoint(500, 320);
    QTest::newRow("free: no top under a changed state")
        << QStringList{"Style=Free", "Left=500", "Top=300"} << QStringList{"Top=320", "Left=510"}
        << "change" << QPoint(510, 0);
    QTest::newRow("menu: against the window") << QStringList{"Style=Menu", "Left=-20", "Top=5"}
                                              << QStringList{} << "none" << QPoint(30, 45);
  }
  void placesByStyleAndTheOrderOfItsLines() {
    QFETCH(QStringList, load);
    QFETCH(QStringList, state);
    QFETCH(QString, how);
    QFETCH(QPoint, place);
    auto folder =
        Folder(Panel("P", load) + QStringList{"Object=State", "Name=S", "Object=Panel", "Name=P"} +
               state + QStringList{"end", "endState"});
    TKVBuilder window(folder->Folders());
    if (how == QLatin1String("set")) window.SetState(QStringLiteral("S"));
    if (how == QLatin1String("change")) window.ChangeState(QStringLiteral("S"));
    QCOMPARE(PanelWindow(window, "P")->pos(), place);
    QCOMPARE(PanelWindow(window, "P")->size(), QSize(60, 100));
  }

  // On a window 100 wider and 60 higher than its skin.
  void placesTravellingPanelsByTheirAnchors_data() {
    QTest::addColumn<QString>("alignment");
    QTest::addColumn<int>("left");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("left and top") << "left,top" << 310 << QPoint(360, 60);
    QTest::newRow("right and bottom") << "right,bottom" << 250 << QPoint(400, 120);
    QTest::newRow("no anchors at all") << "" << 250 << QPoint(400, 120);
    QTest::newRow("left of the window") << "left,top" << -80 << QPoint(-30, 60);
  }
  void placesTravellingPanelsByTheirAnchors() {
    QFETCH(QString, alignment);
    QFETCH(int, left);
    QFETCH(QPoint, place);
    const QStringList record{"Style=Relative", "Alignment=" + alignment,
                             QStringLiteral("Left=%1").arg(left), "Top=20"};
    auto folder = Folder(Panel("P", record) +
                         QStringList{"Object=State", "Name=N", "Object=MainDialog", "end",
                                     "Object=Panel", "Name=P", "end", "endState"});
    TKVBuilder window(folder->Folders());
    window.show();  // the start-up state places it at the skin's size
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.SetState(QStringLiteral("N,400,260"));
    QTRY_COMPARE(PanelWindow(window, "P")->pos(), place);
  }

  // Dragging the main window by its skin, on the real pointer: the relative
  // and menu panels keep their offsets at every step, a free one stays.
  void travelsWithTheWindowAsItIsDragged() {
    auto folder = Folder(
        Panel("Side", {"Style=Relative", "Left=310", "Top=20", "Visible=1"}) +
        Panel("Drop", {"Style=Menu", "Left=20", "Top=210"}) +
        Panel("Palette", {"Style=Free", "Left=600", "Visible=1"}) +
        QStringList{"Object=Button", "Name=OnSide", "Parent=Side",
                    "Mask=" + QDir::tempPath() + "/veneer-panels-button.bmp", "end", "Object=State",
                    "Name=N", "Object=MainDialog", "end", "Object=Panel", "Name=Palette", "Top=400",
                    "end", "Object=Button", "Name=OnSide", "Left=5", "Top=5", "end", "endState"});
    TKVBuilder window(folder->Folders());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* side = PanelWindow(window, "Side");
    QWidget* drop = PanelWindow(window, "Drop");
    QWidget* palette = PanelWindow(window, "Palette");
    QTRY_VERIFY(side->isVisible());
    // A window manager places a new window as it likes: put it back.
    window.move(50, 40);
    QTRY_COMPARE(window.pos(), QPoint(50, 40));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* onSide = window.FindControl(QStringLiteral("OnSide"));
    QCOMPARE(onSide->window(), side);
    QTRY_VERIFY(onSide->isVisible());  // shown with its panel
    QCOMPARE(onSide->geometry(), QRect(5, 5, 12, 12));
    QCOMPARE(palette->pos(), QPoint(600, 400));
    const QPoint start = window.pos();
    const QPoint grip = window.mapToGlobal(QPoint(20, 20));  // bare skin
    PointerTo(grip);
    Xdo({"mousedown", "1"});
    for (int step = 1; step <= 4; ++step) {
      PointerTo(grip + step * QPoint(30, 15));
      QTRY_COMPARE(window.pos(), start + step * QPoint(30, 15));
      QTRY_COMPARE(side->pos(), window.pos() + QPoint(310, 20));
      QTRY_COMPARE(drop->pos(), window.pos() + QPoint(20, 210));
    }
    Xdo({"mouseup", "1"});
    QCOMPARE(palette->pos(), QPoint(600, 400));

    // Pressing on the relative panel drags the main window.
    const QPoint before = window.pos();
    PointerTo(side->mapToGlobal(QPoint(30, 50)));
    Xdo({"mousedown", "1"});
    PointerTo(side->mapToGlobal(QPoint(30, 50)) + QPoint(25, 15));
    Xdo({"mouseup", "1"});
    QTRY_COMPARE(window.pos(), before + QPoint(25, 15));
    QTRY_COMPARE(side->pos(), window.pos() + QPoint(310, 20));

    // A free palette is dragged alone.
    const QPoint main = window.pos();
    PointerTo(palette->mapToGlobal(QPoint(30, 50)));
    Xdo({"mousedown", "1"});
    PointerTo(palette->mapToGlobal(QPoint(30, 50)) + QPoint(-40, 30));
    Xdo({"mouseup", "1"});
    QTRY_COMPARE(palette->pos(), QPoint(560, 430));
    QCOMPARE(window.pos(), main);
  }

  // A pop-up opened by a click, without a place of its own, keeps the place
  // the design (or the window manager) gives it, not the screen's corner;
  // when its page then moves it, its relative panel goes along.
  void aPopUpKeepsItsPlaceAndItsPanels() {
    auto folder = Folder(QStringList{"Object=Web", "NewWindow=Allow", "end"} +
                         Panel("Side", {"Style=Relative", "Left=310", "Top=20", "Visible=1"}) +
                         StateWithWeb("N", {0, 0, 300, 200}));
    folder->Write("opener.html",
                  "<button id=b style='width:280px;height:180px' onclick=\"window.open("
                  "'child.html', '', 'width=250,height=150')\">open</button>");
    folder->Write("child.html", "<script>setTimeout(() => window.moveTo(120, 90), 1500)</script>");
    TKVBuilder window(folder->Folders());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy loaded(window.Web, &TEmbeddedWB::loadFinished);
    window.Web->Navigate(QUrl::fromLocalFile(folder->Path("opener.html")).toString());
    QVERIFY(loaded.wait(30000));
    const QWidgetList before = QApplication::topLevelWidgets();
    PointerTo(window.Web->mapToGlobal(QPoint(100, 100)));
    Xdo({"click", "1"});
    TKVBuilder* popup = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && qobject_cast<TKVBuilder*>(w))
              popup = qobject_cast<TKVBuilder*>(w);
          return popup && popup->isVisible();
        }(),
        30000);
    QWidget* side = PanelWindow(*popup, "Side");
    QTRY_COMPARE_WITH_TIMEOUT(popup->size(), QSize(250, 150), 30000);
    // Without a window manager the design's place holds; with one, the
    // manager's: either way not the corner the engine asks for.
    if (!UnderWindowManager()) QCOMPARE(popup->pos(), QPoint(50, 40));
    QTRY_COMPARE(side->pos(), popup->pos() + QPoint(310, 20));
    QTRY_COMPARE_WITH_TIMEOUT(popup->pos(), QPoint(120, 90), 30000);
    QTRY_COMPARE(side->pos(), QPoint(430, 110));
    popup->close();
  }

  // "free" in small letters makes a window nobody can drag.
  void freeIsAWordOfItsOwn() {
    auto folder = Folder(Panel("Fixed", {"Style=free", "Left=600", "Visible=1"}));
    TKVBuilder window(folder->Folders());
    window.show();
    QWidget* fixed = PanelWindow(window, "Fixed");
    QVERIFY(QTest::qWaitForWindowExposed(fixed));
    const QPoint at = fixed->pos();
    PointerTo(fixed->mapToGlobal(QPoint(30, 50)));
    Xdo({"mousedown", "1"});
    PointerTo(fixed->mapToGlobal(QPoint(30, 50)) + QPoint(-40, 30));
    Xdo({"mouseup", "1"});
    QTest::qWait(300);
    QCOMPARE(fixed->pos(), at);
  }

  // A menu hides a few ticks after the pointer is outside, and stays hidden
  // when the pointer comes back to its old place; "Show" starts it again.
  void aMenuHidesWhenThePointerLeaves() {
    auto folder = Folder(Panel("Drop", {"Style=Menu", "Left=20", "Top=20"}));
    TKVBuilder window(folder->Folders());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* drop = PanelWindow(window, "Drop");
    TBAction show(window);
    show.Target = QStringLiteral("Drop");
    show.Command = QStringLiteral("Show");
    PointerTo(window.mapToGlobal(QPoint(45, 60)));  // where the menu drops
    ExecuteAction(show);
    QVERIFY(QTest::qWaitForWindowExposed(drop));
    QTest::qWait(200);
    QVERIFY(drop->isVisible());  // the pointer is over it
    PointerTo(window.mapToGlobal(QPoint(250, 150)));
    QTRY_VERIFY_WITH_TIMEOUT(!drop->isVisible(), 1000);
    PointerTo(window.mapToGlobal(QPoint(45, 60)));
    QTest::qWait(200);
    QVERIFY(!drop->isVisible());
    show.Command = QStringLiteral("Move");  // nothing for a panel
    ExecuteAction(show);
    QVERIFY(!drop->isVisible());
  }

  // Minimised, the window takes its panels along; restored, they come back.
  void hidesPanelsWithTheMinimisedWindow() {
    auto folder = Folder(Panel("Side", {"Style=Relative", "Left=310", "Top=20", "Visible=1"}));
    TKVBuilder window(folder->Folders());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* side = PanelWindow(window, "Side");
    QTRY_VERIFY(side->isVisible());
    window.showMinimized();
    QTRY_VERIFY(!side->isVisible());
    window.showNormal();
    QTRY_VERIFY(side->isVisible());
  }

  // A shown panel's surface counts in the account of the design's pixels:
  // a panel that does not fit stays hidden, and is shown once another's
  // surface has gone.
  void showsOnlyThePanelsWhoseSurfacesFit() {
    QStringList records;
    for (const char* name : {"P0", "P1", "P2"})
      records << Panel(QLatin1String(name), {"Style=Free", "Visible=1"});
    auto folder = Folder(records);
    TKVBuilder window(folder->Folders());
    const qint64 limit = PixelBudget.Limit();
    const auto restore = qScopeGuard([limit] { PixelBudget.SetLimit(limit); });
    PixelBudget.SetLimit(PixelBudget.Used() + 2 * TPixelBudget::BytesOf({60, 100}) + 100);
    TStderrCapture trace;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto shown = [&window] {
      QStringList names;
      for (const char* name : {"P0", "P1", "P2"})
        if (PanelWindow(window, name)->isVisible()) names << QLatin1String(name);
      return names;
    };
    QTRY_COMPARE(shown().size(), 2);
    // Its back buffer, which the account no longer holds either, may be
    // refused as well.
    QCOMPARE(trace.Lines()
                 .filter(QStringLiteral("veneer: error where=memory"))
                 .filter(QStringLiteral("panel window of 60 x 100 refused"))
                 .size(),
             1);
    QString hidden;
    for (const QString name : {"P0", "P1", "P2"})
      if (!shown().contains(name)) hidden = name;
    const auto panel = [&window](const QString& name) {
      return qobject_cast<TBPanel*>(window.FindObject(name));
    };
    panel(hidden)->Show();
    QVERIFY(!panel(hidden)->Window->isVisible());
    panel(shown().first())->Hide();
    panel(hidden)->Show();
    QVERIFY(panel(hidden)->Window->isVisible());
    QCOMPARE(shown().size(), 2);
  }
};

VENEER_WINDOW_TEST_MAIN(TestPanels)
#include "tst_panels.moc"
