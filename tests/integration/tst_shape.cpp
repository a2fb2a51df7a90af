// A skinned window on a real X server: the shape the server holds is the
// skin's alpha region, before and after a resize and after a drag of
// single-pixel steps, and the invisible colour does not show on screen.
#include <QApplication>
#include <QScreen>
#include <QtTest>

#include "BmpWriter.h"
#include "Regions.h"
#include "XShape.h"
#include "skin/UKelForm.h"

namespace {

constexpr QRgb kKey = qRgb(255, 0, 255);
constexpr QRgb kBody = qRgb(40, 90, 140);
// A sliced skin's corners, each its own colour, with the invisible colour
// in each corner's outermost pixel.
constexpr int kCorner = 10;
const QRgb kCorners[4] = {qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 200),
                          qRgb(200, 200, 30)};

}  // namespace

class TestShape : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // An ellipse-like body in the invisible colour's surroundings.
    const int w = 120, h = 80;
    QVector<uint> pixels(w * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
        pixels[y * w + x] = dx * dx + dy * dy <= 1.0 ? kBody : kKey;
      }
    QVERIFY(WriteBmp(dir_.filePath("skin.bmp"), w, h, 24, {}, pixels));

    const int sw = 60, sh = 40;
    QVector<uint> sliced(sw * sh, kBody);
    for (int y = 0; y < sh; ++y)
      for (int x = 0; x < sw; ++x) {
        const bool right = x >= sw - kCorner, bottom = y >= sh - kCorner;
        if ((x < kCorner || right) && (y < kCorner || bottom))
          sliced[y * sw + x] = kCorners[(bottom ? 2 : 0) + (right ? 1 : 0)];
      }
    for (const int at : {0, sw - 1, (sh - 1) * sw, sh * sw - 1}) sliced[at] = kKey;
    QVERIFY(WriteBmp(dir_.filePath("corners.bmp"), sw, sh, 24, {}, sliced));
  }

  void theServerHoldsTheAlphaRegion() {
    TKelForm form;
    form.setGeometry(40, 30, 240, 160);
    form.Graphic->SetTransparency(trColorKey);
    form.Graphic->SetTransparentColor(0xFF00FF);  // 0x00BBGGRR: magenta either way
    form.SetRegionThreshold(100);
    form.SetShape(skAlpha);
    form.Graphic->SetFileName(dir_.filePath("skin.bmp"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Read only after exposure, with the threshold the form was given, so both sides describe the
    // same bitmap.
    const QRegion expected = RegionFromAlpha(form.Bitmap, 100);
    QVERIFY(!expected.isEmpty());
    QTRY_VERIFY(SameArea(ServerShape(form.winId()), expected));

    form.resize(300, 120);
    QTRY_COMPARE(form.Bitmap.Size(), QSize(300, 120));
    const QRegion resized = RegionFromAlpha(form.Bitmap, 100);
    // Without this, a server still holding the old outline could pass the next check.
    QVERIFY(!SameArea(resized, expected));
    QTRY_VERIFY(SameArea(ServerShape(form.winId()), resized));
  }

  // A drag of the grip sizes the window a pixel at a time, out and back,
  // past the room its skin and its surface keep for the steps: at the end
  // the server holds the shape for the last size, and the screen shows the
  // skin's corners where that size puts them.
  void followsADragOfSinglePixelSteps() {
    TKelForm form;
    form.setGeometry(40, 30, 200, 120);
    form.Graphic->SetTransparency(trColorKey);
    form.Graphic->SetTransparentColor(0xFF00FF);
    form.Graphic->SliceRect = TRect{kCorner, kCorner, 60 - kCorner, 40 - kCorner};
    form.Graphic->SetSliced(true);
    form.SetRegionThreshold(100);
    form.SetShape(skAlpha);
    form.Graphic->SetFileName(dir_.filePath("corners.bmp"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int step = 1; step <= 90; ++step) {
      const int grown = step <= 60 ? step : 120 - step;  // out to +60, back to +30
      form.resize(200 + grown, 120 + grown);
      QTest::qWait(2);  // painted, as each step of a drag is
    }
    const QSize size(230, 150);
    QCOMPARE(form.size(), size);
    QCOMPARE(form.Bitmap.Size(), size);
    const QRegion region = RegionFromAlpha(form.Bitmap, 100);
    QVERIFY(!region.contains(QPoint(size.width() - 1, size.height() - 1)));
    QVERIFY(region.contains(QPoint(size.width() - 2, size.height() - 1)));
    QTRY_VERIFY(SameArea(ServerShape(form.winId()), region));
    const QPoint inside[4] = {{4, 4},
                              {size.width() - 5, 4},
                              {4, size.height() - 5},
                              {size.width() - 5, size.height() - 5}};
    const auto shows = [&](const QPoint& at, QRgb colour) {
      const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
      return (screen.pixel(form.geometry().topLeft() + at) & 0xFFFFFFu) == (colour & 0xFFFFFFu);
    };
    for (int corner = 0; corner < 4; ++corner) QTRY_VERIFY(shows(inside[corner], kCorners[corner]));
    QVERIFY(shows(QPoint(size.width() / 2, size.height() / 2), kBody));
  }

  void theInvisibleColourDoesNotShow() {
    TKelForm form;
    form.setGeometry(60, 60, 240, 160);
    form.Graphic->SetTransparency(trColorKey);
    form.Graphic->SetTransparentColor(0xFF00FF);
    form.SetRegionThreshold(100);
    form.SetShape(skAlpha);
    form.Graphic->SetFileName(dir_.filePath("skin.bmp"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto screen = [] { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); };
    const QPoint corner = form.geometry().topLeft() + QPoint(2, 2);
    const QPoint centre = form.geometry().center();
    // As soon as the server has drawn the window.
    QTRY_COMPARE(screen().pixel(centre) & 0xFFFFFFu, kBody & 0xFFFFFFu);
    QVERIFY(screen().pixel(corner) != (kKey | 0xFF000000u));
  }

 private:
  QTemporaryDir dir_;
};

int main(int argc, char* argv[]) {
  // Checked before QApplication is constructed, because without a display its constructor ends the
  // process with a less helpful message.
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::fprintf(stderr, "tst_shape needs an X server: run the tests under xvfb-run\n");
    return 1;
  }
  // Qt picks its platform plugin while constructing QApplication, so this must come first.
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  TestShape test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_shape.moc"
