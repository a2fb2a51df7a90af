// A skinned window on a real X server: the shape the server holds is the
// skin's alpha region, before and after a resize, and the invisible colour
// does not show on screen.
#include <QApplication>
#include <QScreen>
#include <QtTest>

#include "BmpWriter.h"
#include "Regions.h"
#include "UKelForm.h"
#include "XShape.h"

namespace {

constexpr QRgb kKey = qRgb(255, 0, 255);
constexpr QRgb kBody = qRgb(40, 90, 140);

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
    const QRegion expected = RegionFromAlpha(form.Bitmap, 100);
    QVERIFY(!expected.isEmpty());
    QTRY_VERIFY(SameArea(ServerShape(form.winId()), expected));

    form.resize(300, 120);
    QTRY_COMPARE(form.Bitmap.Size(), QSize(300, 120));
    const QRegion resized = RegionFromAlpha(form.Bitmap, 100);
    QVERIFY(!SameArea(resized, expected));
    QTRY_VERIFY(SameArea(ServerShape(form.winId()), resized));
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
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::fprintf(stderr, "tst_shape needs an X server: run the tests under xvfb-run\n");
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  TestShape test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_shape.moc"
