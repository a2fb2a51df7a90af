// Skinned forms and frames: nine slices, rebuilding and cutting to a shape.
// The placeholder image comes from a design folder that holds Data/noimage.bmp.
#include <QtTest>

#include "BmpWriter.h"
#include "Regions.h"
#include "base/ValueForms.h"
#include "skin/NineSlice.h"
#include "skin/UKelForm.h"
#include "skin/UKelFrame.h"

Q_DECLARE_METATYPE(TRect)

namespace {

// A source where every pixel tells where it came from; (0, 0) is transparent.
void NumberedSource(TBitmap32& src, int w, int h) {
  src.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) src.ScanLine(y)[x] = qRgba(x, y, 7, x + y == 0 ? 0 : 255);
}

QPoint SourceOf(QRgb pixel) {
  return QPoint(qRed(pixel), qGreen(pixel));
}

constexpr QRgb kKey = 0xFF00FF;

}  // namespace

// A design beside the placeholder image.
const TDesignFolders kStart(QStringLiteral(VENEER_FIXTURES "/startdir/Config.KEL"), false);

class TestSkin : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // A 6 x 4 skin: the key colour around a 4 x 2 body.
    QVector<uint> pixels(24, qRgb(255, 0, 255));
    for (int y = 1; y < 3; ++y)
      for (int x = 1; x < 5; ++x) pixels[y * 6 + x] = qRgb(20, 40, 60);
    QVERIFY(WriteBmp(dir_.filePath("skin.bmp"), 6, 4, 24, {}, pixels));
    // The images of a run are kept by name: a graphic without a file name
    // shows the placeholder of the first design that asked for it, here one
    // whose folder holds it.
    GetMedia(MediaList, QString(), kStart);
  }

  void keepsCornersAndStretchesTheMiddle() {
    TBitmap32 src, dst;
    NumberedSource(src, 6, 6);
    BuildNineSlice(dst, src, TRect{2, 2, 4, 4}, 10, 8);  // 4 wider, 2 higher
    QCOMPARE(dst.Size(), QSize(10, 8));
    const QVector<int> columns = {0, 1, 2, 2, 2, 3, 3, 3, 4, 5};
    const QVector<int> rows = {0, 1, 2, 2, 3, 3, 4, 5};
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) QCOMPARE(SourceOf(dst.Pixel(x, y)), QPoint(columns[x], rows[y]));
    QCOMPARE(qAlpha(dst.Pixel(0, 0)), 0);  // alpha copied, never blended
  }

  void movesTheRightColumnsWhenTwentyWider() {
    TBitmap32 src, dst;
    NumberedSource(src, 30, 5);
    BuildNineSlice(dst, src, TRect{10, 1, 20, 4}, 50, 5);
    for (int x = 0; x < 10; ++x) QCOMPARE(SourceOf(dst.Pixel(x, 2)).x(), x);
    for (int x = 20; x < 30; ++x) QCOMPARE(SourceOf(dst.Pixel(x + 20, 2)).x(), x);
    for (int x = 10; x < 40; ++x) {
      const int s = SourceOf(dst.Pixel(x, 2)).x();
      QVERIFY(s >= 10 && s < 20);
      QVERIFY(x == 10 || s >= SourceOf(dst.Pixel(x - 1, 2)).x());  // replicated in order
    }
  }

  void letsTheLaterCopyWinWhenSmallerThanTheCorners() {
    TBitmap32 src, dst;
    NumberedSource(src, 6, 6);
    BuildNineSlice(dst, src, TRect{2, 2, 4, 4}, 3, 3);
    QCOMPARE(SourceOf(dst.Pixel(0, 0)), QPoint(0, 0));
    QCOMPARE(SourceOf(dst.Pixel(1, 1)),
             QPoint(4, 4));  // the bottom-right corner lies over the others
    QCOMPARE(SourceOf(dst.Pixel(2, 2)), QPoint(5, 5));
  }

  // Edges and sizes at the integer limits: the target is held to what a
  // screen shows and every pixel still comes from the source or is empty.
  void holdsSlicesAtTheIntegerLimits_data() {
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    QTest::addColumn<TRect>("slice");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("built");
    QTest::newRow("edges at the limits") << TRect{lo, lo, hi, hi} << QSize(8, 8) << QSize(8, 8);
    QTest::newRow("edges reversed") << TRect{hi, hi, lo, lo} << QSize(8, 8) << QSize(8, 8);
    QTest::newRow("wider than a screen")
        << TRect{1, 1, 3, 3} << QSize(kMaxExtent + 1, 1) << QSize(kMaxExtent, 1);
    QTest::newRow("negative size") << TRect{1, 1, 3, 3} << QSize(lo, 4) << QSize(0, 0);
  }
  void holdsSlicesAtTheIntegerLimits() {
    QFETCH(TRect, slice);
    QFETCH(QSize, size);
    QFETCH(QSize, built);
    TBitmap32 src, dst;
    NumberedSource(src, 4, 4);
    BuildNineSlice(dst, src, slice, size.width(), size.height());
    QCOMPARE(QSize(dst.Width(), dst.Height()), built);
    for (int y = 0; y < dst.Height(); ++y)
      for (int x = 0; x < std::min(dst.Width(), 64); ++x) {
        const QRgb p = dst.Pixel(x, y);
        QVERIFY(p == 0 || (qBlue(p) == 7 && qRed(p) < 4 && qGreen(p) < 4));
      }
  }

  void cutsTheWindowToTheKeyedSkin() {
    TKelFrame frame;
    frame.resize(12, 8);
    frame.Graphic->SetTransparency(trColorKey);
    frame.Graphic->SetTransparentColor(int(kKey));
    frame.SetRegionThreshold(100);
    frame.SetShape(skAlpha);
    frame.Graphic->SetFileName(dir_.filePath("skin.bmp"));
    // The 6 x 4 skin stretched to 12 x 8: its body is columns 2..9, rows 2..5.
    QVERIFY(SameArea(frame.mask(), QRegion(2, 2, 8, 4)));
    frame.resize(18, 8);
    frame.Resize();  // what the platform calls after the change
    QVERIFY(SameArea(frame.mask(), QRegion(3, 2, 12, 4)));
  }

  void appliesEachShape_data() {
    QTest::addColumn<bool>("isForm");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<QPoint>("outside");
    QTest::newRow("form rectangle") << true << int(skRectangle) << QPoint(0, 0) << QPoint(100, 0);
    QTest::newRow("form ellipse") << true << int(skEllipse) << QPoint(50, 25) << QPoint(2, 2);
    QTest::newRow("form round corners of 10")
        << true << int(skRoundRect) << QPoint(6, 0) << QPoint(0, 2);
    QTest::newRow("frame round corners of 4")
        << false << int(skRoundRect) << QPoint(0, 2) << QPoint(0, 0);
    QTest::newRow("unknown shape: rectangle") << true << 9 << QPoint(0, 0) << QPoint(-1, 0);
  }
  void appliesEachShape() {
    QFETCH(bool, isForm);
    QFETCH(int, shape);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);
    std::unique_ptr<QWidget> widget;
    TKelSkinned* skinned = nullptr;
    if (isForm) {
      auto* form = new TKelForm;
      skinned = form;
      widget.reset(form);
    } else {
      auto* frame = new TKelFrame;
      skinned = frame;
      widget.reset(frame);
    }
    widget->resize(100, 50);
    skinned->SetShape(TSkinShape(shape));
    QVERIFY(widget->mask().contains(inside));
    QVERIFY(!widget->mask().contains(outside));
    skinned->SetShape(skUnshaped);
    QVERIFY(widget->mask().isEmpty());
  }

  void leavesTheRegionAloneWithoutReason() {
    TKelForm form;
    form.resize(20, 20);
    form.SetShape(skRectangle);
    const QRegion marker(1, 1, 2, 2);
    form.setMask(marker);
    form.SetRegionThreshold(0);   // the value it has
    form.SetRegionThreshold(50);  // a new one, but the shape is no alpha shape
    QCOMPARE(form.mask(), marker);
    form.SetShape(skAlpha);
    form.setMask(marker);
    form.resize(30, 30);
    form.Resize();  // no file name: nothing is rebuilt or cut
    QCOMPARE(form.mask(), marker);
  }

  void rebuildsFormsAndFramesTheirOwnWay() {
    TKelForm form;
    TKelFrame frame;
    for (QWidget* w : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&frame)})
      w->resize(24, 16);
    form.Graphic->SetFileName(dir_.filePath("skin.bmp"));
    frame.Graphic->SetFileName(dir_.filePath("skin.bmp"));
    QCOMPARE(form.Bitmap.Size(), QSize(6, 4));  // the display stretches it
    QCOMPARE(form.ScaleMode(), smStretch);
    QCOMPARE(frame.Bitmap.Size(), QSize(24, 16));  // a frame always at its own size
    form.Graphic->SetSliced(true);
    QCOMPARE(form.Bitmap.Size(), QSize(24, 16));
    QCOMPARE(form.ScaleMode(), smNormal);
  }

  void takesThePlaceholderBeforeAnyName() {
    TKelForm form;
    form.Graphic->Folders = kStart;
    form.resize(40, 40);
    form.Graphic->SetTransparency(trColorKey);  // a change of the graphic with no file name
    QCOMPARE(form.Bitmap.Size(), QSize(4, 4));  // Data/noimage.bmp of the design's folder
    form.SetRegionThreshold(100);
    form.SetShape(skAlpha);
    QVERIFY(SameArea(form.mask(), QRegion(0, 0, 4, 4)));
    form.Graphic->SetFileName(dir_.filePath("skin.bmp"));  // the first name replaces both
    QCOMPARE(form.Bitmap.Size(), QSize(40, 40));
    QVERIFY(SameArea(form.mask(), QRegion(0, 0, 40, 40)));  // keyed with black: nothing is cut
  }

  void cutsForTheSameShapeAgainOnlyAfterASkippedResize() {
    TKelForm form;
    form.resize(20, 20);
    form.SetShape(skAlpha);
    const QRegion marker(1, 1, 2, 2);
    form.setMask(marker);
    form.SetShape(skAlpha);  // the cut is current: nothing to do
    QCOMPARE(form.mask(), marker);
    form.resize(30, 30);
    form.Resize();  // no file name: the alpha shape is not cut for the new size
    QCOMPARE(form.mask(), marker);
    form.SetShape(skAlpha);  // so the same shape cuts it now, no skin: all of it
    QVERIFY(SameArea(form.mask(), QRegion(0, 0, 30, 30)));
  }

  void holdsRebuildsAndCutsToTheEndOfAnUpdate() {
    // The same changes made one by one and inside brackets end the same.
    const auto change = [&](TKelFrame& frame) {
      frame.Graphic->SetTransparentColor(int(kKey));
      frame.Graphic->SetTransparency(trColorKey);
      frame.SetRegionThreshold(100);
      frame.SetShape(skAlpha);
      frame.resize(12, 8);
      frame.Resize();
      frame.Graphic->SetFileName(dir_.filePath("skin.bmp"));
    };
    TKelFrame direct;
    TKelFrame held;
    change(direct);
    {
      const TSkinUpdate outer(held);
      {
        const TSkinUpdate inner(held);
        change(held);
      }
      QVERIFY(held.mask().isEmpty());  // not cut yet
    }
    QVERIFY(SameArea(held.mask(), QRegion(2, 2, 8, 4)));
    QCOMPARE(held.mask(), direct.mask());
    QCOMPARE(held.Bitmap.Image(), direct.Bitmap.Image());
  }

  void takesFullImagePathsAsTheyStand_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("full");
    QTest::newRow("drive letter") << "c:\\Skins\\a.bmp" << true;
    QTest::newRow("network prefix") << "\\\\server\\a.bmp" << true;
    QTest::newRow("leading slash") << "/opt/a.bmp" << true;
    QTest::newRow("relative") << "Graphics\\a.bmp" << false;
    QTest::newRow("digit before the colon") << "1:a.bmp" << false;
    QTest::newRow("one backslash") << "\\a.bmp" << false;
    QTest::newRow("letter and colon later") << "ab:c.bmp" << false;
  }
  void takesFullImagePathsAsTheyStand() {
    QFETCH(QString, name);
    QFETCH(bool, full);
    const QString inProgramFolder =
        QCoreApplication::applicationDirPath() + QDir::separator() + name;
    QCOMPARE(TKelButton::ImagePath(name, TDesignFolders()), full ? name : inProgramFolder);
  }

  void sharesOneKeyedCopyBetweenButtonsOfOneImage() {
    // A button at its image's size holds the keyed copy itself, so that a
    // thousand buttons of one image hold one copy.
    TKelButton a;
    TKelButton b;
    for (TKelButton* button : {&a, &b}) {
      button->Graphic->SetTransparentColor(int(kKey));
      button->Graphic->SetTransparency(trColorKey);
      button->SetRegionThreshold(100);
      button->SetShape(skAlpha);
      button->ImageNormal = dir_.filePath("skin.bmp");
      button->SetEnabled(true);
    }
    QCOMPARE(a.Bitmap.Image().constBits(), b.Bitmap.Image().constBits());
    QCOMPARE(a.Bitmap.Size(), QSize(6, 4));
    QCOMPARE(qAlpha(a.Bitmap.Pixel(0, 0)), 0);
    QVERIFY(SameArea(b.mask(), QRegion(1, 1, 4, 2)));
  }

 private:
  QTemporaryDir dir_;
};

QTEST_MAIN(TestSkin)
#include "tst_skin.moc"
