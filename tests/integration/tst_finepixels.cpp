// The main window and its buttons on a screen of device pixel ratio 2, on a
// real X server: an image with an "@2x" sibling of twice its size is drawn
// from the sibling's finer pixels, one without such a sibling (none, one of
// another size, one that cannot be read) as before, scaled; shapes and sizes
// are the design's whatever is drawn.
#include <QScreen>
#include <QtTest>

#include "DesignFixture.h"
#include "Regions.h"
#include "StderrCapture.h"
#include "WindowTestMain.h"
#include "XShape.h"
#include "objects/TBButton.h"
#include "shell/TKVBuilder.h"
#include "skin/UKelFrame.h"

namespace {

constexpr QRgb kKey = qRgb(255, 0, 255);
constexpr QRgb kSkinColour = qRgb(30, 60, 90);
constexpr QRgb kButtonColour = qRgb(200, 40, 40);
constexpr QRgb kFineEven = qRgb(250, 250, 250);
constexpr QRgb kFineOdd = qRgb(10, 10, 10);
constexpr QSize kSkin(120, 80);
constexpr QSize kButton(20, 16);
constexpr QPoint kButtonAt(40, 30);

// An image of one colour with a corner in the invisible colour: the shape
// the design's pixels make.
QVector<uint> CoarsePixels(QSize size, QRgb colour) {
  QVector<uint> pixels(size.width() * size.height(), colour);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) pixels[y * size.width() + x] = kKey;
  return pixels;
}

// A checker of single pixels with no cut corner, its one pixel of the
// invisible colour (at 16, 16) under an opaque pixel of the image. The
// phase tells one image's from another's.
QVector<uint> CheckerPixels(QSize size, int phase) {
  QVector<uint> pixels(size.width() * size.height());
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      pixels[y * size.width() + x] = (x + y + phase) % 2 == 0 ? kFineEven : kFineOdd;
  pixels[16 * size.width() + 16] = kKey;
  return pixels;
}

enum class TSibling { None, Fine, WrongSize, Unreadable };

// Writes name.bmp in the folder and the name@2x.bmp the case asks for.
void WriteImages(TDesignFolder& folder, const QString& name, QSize size, QRgb colour, int phase,
                 TSibling sibling) {
  WriteBmp(folder.Path(name + ".bmp"), size.width(), size.height(), 24, {},
           CoarsePixels(size, colour));
  const QString siblingPath = folder.Path(name + "@2x.bmp");
  const QSize other = sibling == TSibling::WrongSize ? size * 3 : size * 2;
  if (sibling == TSibling::Fine || sibling == TSibling::WrongSize)
    WriteBmp(siblingPath, other.width(), other.height(), 24, {}, CheckerPixels(other, phase));
  if (sibling == TSibling::Unreadable) folder.Write(name + "@2x.bmp", "BM not an image");
}

// What the screen shows of one colour in both device pixels.
std::pair<QRgb, QRgb> Plain(QRgb colour) {
  return {colour & 0xFFFFFFu, colour & 0xFFFFFFu};
}

// Two neighbouring device pixels of the screen, at a design point of a
// window and the device pixel after it.
std::pair<QRgb, QRgb> DevicePixels(const QWidget& window, QPoint design) {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QPoint at = window.mapToGlobal(design);
  const QImage grabbed = screen->grabWindow(0, at.x(), at.y(), 2, 1).toImage();
  return {grabbed.pixel(0, 0) & 0xFFFFFFu, grabbed.pixel(1, 0) & 0xFFFFFFu};
}

QRegion Scaled(const QRegion& region, int scale) {
  QRegion scaled;
  for (const QRect& r : region)
    scaled += QRect(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
  return scaled;
}

}  // namespace

class TestFinePixels : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    qputenv("VENEER_TRACE", "1");
  }

  // Each case's design names its images alike: they are read anew, as a
  // changed design reads them.
  void init() { MediaList.Forget(); }

  void drawsTheSiblingWhereItFits_data() {
    QTest::addColumn<TSibling>("sibling");
    QTest::addColumn<QString>("trace");  // what the error line says, if any
    QTest::newRow("no sibling") << TSibling::None << QString();
    QTest::newRow("a sibling of twice the size") << TSibling::Fine << QString();
    QTest::newRow("a sibling of three times the size")
        << TSibling::WrongSize << QStringLiteral("is 60x48, not twice the image's 20x16");
    QTest::newRow("a sibling that is no image")
        << TSibling::Unreadable << QStringLiteral("cannot be read as an image");
  }

  void drawsTheSiblingWhereItFits() {
    QFETCH(TSibling, sibling);
    QFETCH(QString, trace);
    // The design names its files as a Windows tool writes them: another
    // letter case, backslashes.
    TDesignFolder folder(QByteArray{});
    QDir().mkpath(folder.Path("graphics"));
    folder.Write("Config.KEL", DesignBytes({"h",
                                            "",
                                            "Object=MainDialog",
                                            "Bitmap=GRAPHICS\\Skin.BMP",
                                            "InvisibleColor=16711935",
                                            "NormalState=Normal",
                                            "Width=" + QString::number(kSkin.width()),
                                            "Height=" + QString::number(kSkin.height()),
                                            "end",
                                            "Object=Button",
                                            "Name=Go",
                                            "Parent=Main Dialog",
                                            "Mask=" + folder.Path("Button.BMP"),
                                            "InvisibleColor=16711935",
                                            "end",
                                            "Object=State",
                                            "Name=Normal",
                                            "Object=MainDialog",
                                            "ILeft=10",
                                            "ITop=10",
                                            "IRight=110",
                                            "IBottom=70",
                                            "end",
                                            "Object=Button",
                                            "Name=Go",
                                            "Left=" + QString::number(kButtonAt.x()),
                                            "Top=" + QString::number(kButtonAt.y()),
                                            "end",
                                            "endState"}));
    WriteImages(folder, "graphics/skin", kSkin, kSkinColour, 0, sibling);
    WriteImages(folder, "button", kButton, kButtonColour, 1, sibling);
    TStderrCapture captured;
    TKVBuilder window(folder.Folders());
    QVERIFY(ShowAtTheTopLeft(window));
    auto* go = qobject_cast<TBButton*>(window.Objects.Find(QStringLiteral("Go")));
    QVERIFY(go && go->Button);
    TKelButton& button = *go->Button;

    // Sizes and shapes are the design's.
    QCOMPARE(window.size(), kSkin);
    QCOMPARE(button.size(), kButton);
    QCOMPARE(button.pos(), kButtonAt);
    const QRegion windowShape = RegionFromAlpha(window.Bitmap, 100);
    QVERIFY(!windowShape.contains(QPoint(3, 3)) && windowShape.contains(QPoint(4, 0)));
    QTRY_VERIFY(SameArea(ServerShape(window.winId()), Scaled(windowShape, 2)));
    QVERIFY(!button.mask().contains(QPoint(3, 3)) && button.mask().contains(QPoint(4, 0)));

    // Two device pixels of one design pixel, in the skin and in the button.
    const std::pair<QRgb, QRgb> checker(kFineEven & 0xFFFFFFu, kFineOdd & 0xFFFFFFu);
    const bool fine = sibling == TSibling::Fine;
    // As soon as the server has drawn the window.
    QTRY_COMPARE(DevicePixels(window, QPoint(10, 60)), fine ? checker : Plain(kSkinColour));
    // The image's shape shows the image where the sibling is transparent.
    QCOMPARE(DevicePixels(window, QPoint(8, 8)),
             fine ? std::pair(kSkinColour & 0xFFFFFFu, checker.second) : Plain(kSkinColour));
    QCOMPARE(DevicePixels(window, kButtonAt + QPoint(10, 10)),
             fine ? std::pair(checker.second, checker.first) : Plain(kButtonColour));

    const QStringList errors = captured.Lines().filter(QStringLiteral("error where=image"));
    if (trace.isEmpty()) {
      QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    } else {
      // One line for each image, however often it is shown.
      QCOMPARE(errors.size(), 2);
      QVERIFY2(!errors.filter(trace).isEmpty(), qPrintable(errors.join('\n')));
    }
  }
};

int main(int argc, char* argv[]) {
  // Every screen at twice the design's pixels, as a Hi-DPI display is.
  qputenv("QT_SCALE_FACTOR", "2");
  return RunWindowTest<TestFinePixels>(argc, argv, "TestFinePixels",
                                       TEngineContext::WithApplication);
}
#include "tst_finepixels.moc"
