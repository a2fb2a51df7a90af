// The layered bitmap surface: placement, the back buffer, the paint stages,
// the validity flags and the mouse events.
#include <QtTest>

#include "skin/UZForm.h"
#include "skin/UZFrame.h"

namespace {

// Sets the size before the fill, because the fill covers the pixels the bitmap has at that moment.
// A size of 0 by 0 is allowed and gives the tests their empty bitmap.
void MakeBitmap(TBitmap32& bitmap, int w, int h, QRgb color) {
  bitmap.SetSize(w, h);
  bitmap.Clear(color);
}

// Both inks are opaque and differ from each other and from the fill colours used below, so one
// pixel is enough to tell which paint step wrote last.
constexpr QRgb kInk = 0xFF102030u;
constexpr QRgb kStageInk = 0xFF405060u;

}  // namespace

// QtTest runs a slot once for each row that the slot of the same name ending in _data adds. Every
// test builds its own form or frame, so no buffer, flag or scale carries over from one to the
// next.
class TestSurface : public QObject {
  Q_OBJECT

 private slots:
  void placesTheBitmapByScaleMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("bitmap");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QSize>("surface");
    QTest::addColumn<QSize>("placed");
    QTest::newRow("normal keeps its size")
        << int(smNormal) << QSize(50, 40) << 1.0f << QSize(300, 300) << QSize(50, 40);
    QTest::newRow("stretch fills")
        << int(smStretch) << QSize(50, 40) << 1.0f << QSize(300, 200) << QSize(300, 200);
    // The smaller of the two ratios decides: 300 / 200 is 1.5 and 300 / 100 is 3, so both sides
    // grow by 1.5 to 300 x 150. The tall row is the same case with the sides swapped.
    QTest::newRow("resize fits wide")
        << int(smResize) << QSize(200, 100) << 1.0f << QSize(300, 300) << QSize(300, 150);
    QTest::newRow("resize fits tall")
        << int(smResize) << QSize(100, 200) << 1.0f << QSize(300, 300) << QSize(150, 300);
    QTest::newRow("resize equal ratios")
        << int(smResize) << QSize(100, 100) << 1.0f << QSize(300, 300) << QSize(300, 300);
    // Halves round to the even neighbour: 5 * 0.5 = 2.5 gives 2 and 9 * 0.5 = 4.5 gives 4. In the
    // next row 3.5 gives 4 and 1.5 gives 2, so neither plain truncation nor rounding up passes
    // both.
    QTest::newRow("scale ties to even down")
        << int(smScale) << QSize(5, 9) << 0.5f << QSize(300, 300) << QSize(2, 4);
    QTest::newRow("scale ties to even up")
        << int(smScale) << QSize(7, 3) << 0.5f << QSize(300, 300) << QSize(4, 2);
    // Stretching must not turn an empty bitmap into one of the surface's size.
    QTest::newRow("empty bitmap") << int(smStretch) << QSize(0, 0) << 1.0f << QSize(300, 300)
                                  << QSize(0, 0);
  }
  void placesTheBitmapByScaleMode() {
    QFETCH(int, mode);
    QFETCH(QSize, bitmap);
    QFETCH(float, scale);
    QFETCH(QSize, surface);
    QFETCH(QSize, placed);
    TZForm form;
    form.resize(surface);
    MakeBitmap(form.Bitmap, bitmap.width(), bitmap.height(), kInk);
    form.SetScaleMode(TScaleMode(mode));
    form.SetScale(scale);
    QCOMPARE(form.GetBitmapSize(), placed);
    const TRect rect = form.GetBitmapRect();
    QCOMPARE(QSize(rect.Right, rect.Bottom), placed);
    QCOMPARE(rect.Left + rect.Top, 0);  // always at the top-left corner
  }

  // Thousands of buttons are resized before they have an image; none of
  // them may hold a buffer before it is painted.
  void makesTheBufferOnlyToPaint() {
    TZForm form;
    form.resize(320, 240);
    // Qt holds back the resize event of a hidden widget, and a form starts hidden, so the event is
    // sent by hand to run the handler before the buffer is checked.
    QResizeEvent resized(QSize(320, 240), QSize(10, 10));
    QCoreApplication::sendEvent(&form, &resized);
    QVERIFY(form.Buffer.Empty());
    form.grab();  // paints it
    // An empty buffer has to grow in both directions, so each side gets the slack of 40: 320 + 40
    // and 240 + 40.
    QCOMPARE(form.Buffer.Size(), QSize(360, 280));
  }

  // A skin built at the surface's size is shown as it is, without a copy
  // in a buffer; whatever the stages do beyond that copy still goes
  // through the buffer.
  void showsAnOpaqueBitmapWithoutABuffer_data() {
    QTest::addColumn<QSize>("bitmap");
    QTest::addColumn<int>("drawMode");
    QTest::addColumn<int>("scaleMode");
    QTest::addColumn<bool>("customStage");
    QTest::addColumn<bool>("buffered");
    QTest::addColumn<QRgb>("pixel");  // at (6, 4)
    const QRgb fill = 0xFFAABBCCu;
    QTest::newRow("the surface's size")
        << QSize(8, 6) << int(dmOpaque) << int(smNormal) << false << false << kInk;
    QTest::newRow("larger, cut") << QSize(20, 20) << int(dmOpaque) << int(smNormal) << false
                                 << false << kInk;
    // The pixel at (6, 4) lies outside the 5 x 4 bitmap, so it shows the form's colour.
    QTest::newRow("smaller, filled")
        << QSize(5, 4) << int(dmOpaque) << int(smNormal) << false << true << fill;
    QTest::newRow("stretched") << QSize(2, 2) << int(dmOpaque) << int(smStretch) << false << true
                               << kInk;
    // The ink is opaque, so blending gives the same pixel as copying; only the buffer check tells
    // this row from the first.
    QTest::newRow("blended") << QSize(8, 6) << int(dmBlend) << int(smNormal) << false << true
                             << kInk;
    QTest::newRow("a stage of its own")
        << QSize(8, 6) << int(dmOpaque) << int(smNormal) << true << true << kStageInk;
  }
  void showsAnOpaqueBitmapWithoutABuffer() {
    QFETCH(QSize, bitmap);
    QFETCH(int, drawMode);
    QFETCH(int, scaleMode);
    QFETCH(bool, customStage);
    QFETCH(bool, buffered);
    QFETCH(QRgb, pixel);
    TZForm form;
    form.resize(8, 6);
    form.Color = QColor(0xAA, 0xBB, 0xCC);
    form.SetScaleMode(TScaleMode(scaleMode));
    // A buffer from an earlier paint goes once it is no longer needed.
    form.grab();
    // The bitmap is still empty here, so this paint needs the buffer for the colour. Without this
    // check an empty buffer further down could mean that none was ever made.
    QVERIFY(!form.Buffer.Empty());
    MakeBitmap(form.Bitmap, bitmap.width(), bitmap.height(), kInk);
    form.Bitmap.DrawMode = TDrawMode(drawMode);
    if (customStage) {
      // Appended last, so its clear covers what the earlier stages drew and the stage ink is what
      // remains.
      form.Stages.append({false, true, stCustom, 0});
      QObject::connect(&form, &TZSurface::PaintStage,
                       [](TBitmap32& dest, int) { dest.Clear(kStageInk); });
    }
    const QImage shown = form.grab().toImage();
    QCOMPARE(!form.Buffer.Empty(), buffered);
    QCOMPARE(shown.pixel(6, 4), pixel);
  }

  void growsTheBufferWithSlack() {
    TZForm form;
    QVERIFY(form.Buffer.Empty());
    // Each call starts from the buffer the previous one left, so the checks below depend on their
    // order.
    const auto sizeTo = [&](int w, int h) {
      form.resize(w, h);
      form.ResizeBuffer();
      return form.Buffer.Size();
    };
    QCOMPARE(sizeTo(396, 334), QSize(436, 374));
    // The buffer is 336 and 274 too large here, so both sides shrink to the exact size, with no
    // slack added.
    QCOMPARE(sizeTo(100, 100), QSize(100, 100));
    // Width and height are judged apart: 101 does not fit in 100 and becomes 101 + 40, while the
    // height still fits and stays.
    QCOMPARE(sizeTo(101, 100), QSize(141, 100));
    QCOMPARE(sizeTo(141, 100), QSize(141, 100));
    QCOMPARE(sizeTo(120, 100), QSize(141, 100));
    QCOMPARE(sizeTo(101, 100), QSize(141, 100));  // 40 too large at most: kept
    QCOMPARE(sizeTo(100, 100), QSize(100, 100));  // more than 40 too large: exact
    // A negative slack must neither shrink a buffer that fits exactly nor push the size of an
    // empty surface below zero.
    form.BufferSlack = -1;
    QCOMPARE(sizeTo(100, 100), QSize(100, 100));
    QCOMPARE(sizeTo(0, 0), QSize(0, 0));
  }

  void fillsOnlyWhatTheBitmapLeavesOpen() {
    TZForm form;
    form.resize(8, 6);
    form.Color = QColor(0xAA, 0xBB, 0xCC);
    MakeBitmap(form.Bitmap, 5, 4, kInk);
    form.ResizeBuffer();
    // Zero is neither the ink nor the fill colour, so a pixel the paint misses cannot pass. The
    // later clears also remove the result of the paint before.
    form.Buffer.Clear(0u);
    form.PaintBuffer();
    const QRgb color = form.Color.rgb() | 0xFF000000u;
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x)
        QCOMPARE(form.Buffer.Pixel(x, y), (x < 5 && y < 4) ? kInk : color);

    // A larger bitmap is cut; nothing is filled.
    MakeBitmap(form.Bitmap, 20, 20, kInk);
    form.Buffer.Clear(0u);
    form.PaintBuffer();
    QCOMPARE(form.Buffer.Pixel(7, 5), kInk);

    // Stretched over the surface, also nothing is filled.
    MakeBitmap(form.Bitmap, 2, 2, kInk);
    form.SetScaleMode(smStretch);
    form.Buffer.Clear(0u);
    form.PaintBuffer();
    QCOMPARE(form.Buffer.Pixel(7, 5), kInk);

    // Empty: the colour everywhere, and an unknown stage kind is passed over.
    form.Bitmap.SetSize(0, 0);
    form.Stages.append({false, true, 99, 0});
    // The buffer still holds ink from the stretched paint, so finding the colour at (0, 0) proves
    // that it was filled anew.
    form.PaintBuffer();
    QCOMPARE(form.Buffer.Pixel(0, 0), color);
    QVERIFY(form.BufferValid);
  }

  void blendsABitmapThatIsNotOpaque() {
    TZForm form;
    form.resize(4, 4);
    form.Color = QColor(0, 0, 255);
    MakeBitmap(form.Bitmap, 4, 4, qRgba(255, 0, 0, 0));
    form.Bitmap.DrawMode = dmBlend;
    form.ResizeBuffer();
    form.PaintBuffer();
    // A plain copy would leave red with alpha 0 here.
    QCOMPARE(form.Buffer.Pixel(1, 1), qRgb(0, 0, 255));  // fully transparent over the colour
  }

  void keepsItsValidityFlags() {
    TZForm form;
    form.resize(50, 50);
    const auto flags = [&] { return QPair<bool, bool>(form.BufferValid, form.CacheValid); };
    // Sets both flags again between the steps, so that each check shows what a single call clears.
    const auto renderAll = [&] {
      form.ResizeBuffer();
      form.PaintBuffer();
    };
    renderAll();
    QCOMPARE(flags(), qMakePair(true, true));
    form.Invalidate();
    QCOMPARE(flags(), qMakePair(false, false));
    renderAll();
    form.SetBounds(0, 0, 50, 50);
    // Setting the bounds, even to the size the form already has, drops the buffer but keeps the
    // cache.
    QCOMPARE(flags(), qMakePair(false, true));
    renderAll();
    form.SetScaleMode(smStretch);  // a writer: cache cleared, then Changed invalidates
    QCOMPARE(flags(), qMakePair(false, false));
    renderAll();
    form.BeginUpdate();
    form.SetScaleMode(smNormal);  // inside a bracket: no Changed
    QCOMPARE(flags(), qMakePair(true, false));
    form.EndUpdate();
    // The buffer flag is still true after this, so ending the bracket does not by itself mark the
    // buffer stale for a change made inside it.
    form.UpdateCache();
    QCOMPARE(flags(), qMakePair(true, true));
  }

  void clampsTheScaleAndIgnoresTheSameValue() {
    TZForm form;
    int changes = 0;
    QObject::connect(&form, &TZSurface::SurfaceChanged, [&] { ++changes; });
    form.SetScale(0);
    QCOMPARE(form.Scale(), 0.001f);
    QCOMPARE(changes, 1);
    form.SetScale(-5);
    // -5 is clamped to 0.001 before it is compared with the current scale, so it counts as the
    // same value and raises no signal.
    QCOMPARE(changes, 1);
    form.SetScale(2);
    QCOMPARE(changes, 2);
  }

  void raisesMouseEventsAsSignals() {
    TZFrame frame;
    frame.resize(40, 40);
    QStringList events;
    QObject::connect(
        &frame, &TZSurface::MouseDown, [&](Qt::MouseButton b, TShiftState shift, int x, int y) {
          events
              << QStringLiteral("down %1 %2,%3 %4").arg(int(b)).arg(x).arg(y).arg(int(shift.keys));
        });
    QObject::connect(&frame, &TZSurface::MouseUp,
                     [&](Qt::MouseButton b) { events << QStringLiteral("up %1").arg(int(b)); });
    QTest::mousePress(&frame, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 6));
    QTest::mouseRelease(&frame, Qt::RightButton, {}, QPoint(5, 6));
    // Comparing the whole list also checks the order and that each signal came once. The right
    // button has the value 2 in Qt.
    QCOMPARE(events,
             (QStringList{"down 2 5,6 " + QString::number(int(Qt::ShiftModifier)), "up 2"}));
  }

  void formsStartHiddenAndFramesVisible() {
    TZForm form;
    QVERIFY(form.isHidden());
    QWidget parent;
    auto* frame = new TZFrame;
    QVERIFY(!frame->isWindow() || frame->isHidden());  // no window of its own without a parent
    // From here the parent owns the frame and deletes it at the end of the test; the same holds
    // for the second frame.
    frame->setParent(&parent);
    parent.show();
    QVERIFY(frame->isVisible());
    auto* hidden = new TZFrame;
    // An explicit hide before the frame gets its parent has to outlast the move into a parent that
    // is already shown.
    hidden->hide();
    hidden->setParent(&parent);
    QVERIFY(!hidden->isVisible());
  }
};

QTEST_MAIN(TestSurface)
#include "tst_surface.moc"
