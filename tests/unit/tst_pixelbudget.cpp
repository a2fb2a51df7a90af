// The pixel budget: every buffer made from a design image (decoded, keyed,
// nine-sliced, stretched, a back buffer) counts against one limit for as
// long as anyone holds it. Runs in a start folder that holds
// Data/noimage.bmp.
#include <QtTest>
#include <memory>
#include <set>

#include "BmpWriter.h"
#include "base/DesignFolders.h"
#include "skin/KUtilities.h"
#include "skin/KeyedImages.h"
#include "skin/NineSlice.h"
#include "skin/PictureLoader.h"
#include "skin/PixelBudget.h"
#include "skin/UKelFrame.h"
#include "skin/WindowSizing.h"

namespace {

constexpr int kSide = 512;  // 1 MiB as ARGB32
constexpr qint64 kRoom = qint64(8) * 1024 * 1024;
constexpr int kRequests = 24;

enum TCopyKind { ckPng, ckJpeg, ckIndexedBmp, ckKeyed, ckBuffer, ckNineSlice, ckFrameSkin };

QByteArray Encoded(const char* format) {
  QImage image(kSide, kSide, QImage::Format_ARGB32);
  image.fill(qRgba(10, 20, 30, 200));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// What is held: the images asked for, and the bitmaps and windows they live in.
struct THeld {
  std::vector<QImage> images;
  std::vector<std::unique_ptr<TBitmap32>> bitmaps;
  std::vector<std::unique_ptr<TKelFrame>> frames;
};

}  // namespace

class TestPixelBudget : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY(WriteBmp(dir_.filePath("skin.bmp"), 6, 4, 24, {}, QVector<uint>(24, qRgb(1, 2, 3))));
    QVERIFY(WriteBmp(dir_.filePath("indexed.bmp"), kSide, kSide, 8, {qRgb(4, 5, 6)},
                     QVector<uint>(kSide * kSide, 0)));
    // The frames' skin is decoded once and kept by the cache for the run.
    QVERIFY(!GetMedia(MediaList, dir_.filePath("skin.bmp"), TDesignFolders())->Empty());
  }

  void holdsWhateverIsAskedFor_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("decoded PNG files") << int(ckPng);
    QTest::newRow("decoded JPEG files") << int(ckJpeg);
    QTest::newRow("decoded 8-bit BMP files") << int(ckIndexedBmp);
    QTest::newRow("keyed copies") << int(ckKeyed);
    QTest::newRow("back buffers") << int(ckBuffer);
    QTest::newRow("nine-slice skins") << int(ckNineSlice);
    QTest::newRow("stretched frame skins") << int(ckFrameSkin);
  }
  // Many large copies asked for and all held: the pixels alive stay within
  // the budget, copies are made until it is reached, each refused one falls
  // back to something shown, and the bytes come back when the holders go.
  void holdsWhateverIsAskedFor() {
    QFETCH(int, kind);
    const qint64 before = PixelBudget.Used();
    const qint64 limit = PixelBudget.Limit();
    PixelBudget.SetLimit(before + kRoom);
    {
      THeld held;
      QImage source(kSide, kSide, QImage::Format_ARGB32);
      source.fill(qRgb(255, 0, 255));
      TBitmap32 small;
      small.Assign(QImage(8, 8, QImage::Format_ARGB32));
      const QByteArray png = Encoded("PNG");
      const QByteArray jpeg = Encoded("JPG");
      QFile indexed(dir_.filePath("indexed.bmp"));
      QVERIFY(indexed.open(QIODevice::ReadOnly));
      const QByteArray bmp = indexed.readAll();
      QVERIFY(!png.isEmpty() && !jpeg.isEmpty());
      for (int i = 0; i < kRequests; ++i) {
        switch (TCopyKind(kind)) {
          case ckPng:
            held.images.push_back(DecodePicture(png, "png"));
            break;
          case ckJpeg:
            held.images.push_back(DecodePicture(jpeg, "jpg"));
            break;
          case ckIndexedBmp:
            held.images.push_back(DecodePicture(bmp, "bmp"));
            break;
          case ckKeyed:
            held.images.push_back(KeyImage(source, qRgb(255, 0, 255) & 0xFFFFFFu));
            QVERIFY(!held.images.back().isNull());  // the source unkeyed at worst
            break;
          case ckBuffer:
            held.bitmaps.push_back(std::make_unique<TBitmap32>());
            held.bitmaps.back()->SetSize(kSide, kSide);
            held.images.push_back(held.bitmaps.back()->Image());
            break;
          case ckNineSlice:
            held.bitmaps.push_back(std::make_unique<TBitmap32>());
            BuildNineSlice(*held.bitmaps.back(), small, TRect{2, 2, 6, 6}, kSide, kSide);
            held.images.push_back(held.bitmaps.back()->Image());
            break;
          case ckFrameSkin: {
            held.frames.push_back(std::make_unique<TKelFrame>());
            TKelFrame& frame = *held.frames.back();
            frame.resize(kSide, kSide);
            frame.Graphic->SetFileName(dir_.filePath("skin.bmp"));
            QVERIFY(!frame.Bitmap.Empty());  // the skin unstretched at worst
            held.images.push_back(frame.Bitmap.Image());
            break;
          }
        }
      }
      // The inputs, and the frames' skin decoded before, are not new copies.
      std::set<const uchar*> seen{
          source.constBits(),
          GetMedia(MediaList, dir_.filePath("skin.bmp"), TDesignFolders())->Image().constBits()};
      qint64 alive = 0;
      int full = 0;
      for (const QImage& image : held.images) {
        if (image.size() == QSize(kSide, kSide) && image.constBits() != source.constBits()) ++full;
        if (seen.insert(image.constBits()).second) alive += image.sizeInBytes();
      }
      QVERIFY2(alive <= kRoom, qPrintable(QString::number(alive)));
      QVERIFY(PixelBudget.Used() <= before + kRoom);
      QVERIFY2(full >= int(kRoom / (qint64(kSide) * kSide * 4)) - 1,
               qPrintable(QString::number(full)));
      QVERIFY(full < kRequests);
    }
    PixelBudget.SetLimit(limit);
    QCOMPARE(PixelBudget.Used(), before);
  }

  // Keying that would leave every pixel as it is makes no copy: a large
  // opaque image shown by many windows is held once.
  void sharesAnImageThatKeyingLeavesAsItIs_data() {
    QTest::addColumn<uint>("pixel");
    QTest::addColumn<bool>("keyed");
    QTest::addColumn<bool>("shared");
    QTest::newRow("opaque, no key") << uint(qRgb(1, 2, 3)) << false << true;
    QTest::newRow("opaque, the key's colour absent") << uint(qRgb(1, 2, 3)) << true << true;
    QTest::newRow("the key's colour") << uint(qRgb(255, 0, 255)) << true << false;
    QTest::newRow("translucent") << uint(qRgba(1, 2, 3, 9)) << false << false;
  }
  void sharesAnImageThatKeyingLeavesAsItIs() {
    QFETCH(uint, pixel);
    QFETCH(bool, keyed);
    QFETCH(bool, shared);
    QImage image(70, 3, QImage::Format_ARGB32);
    image.fill(qRgb(1, 2, 3));
    image.setPixel(66, 2, pixel);  // one pixel, past the first blocks, decides
    const QImage result = KeyImage(image, keyed ? std::optional<QRgb>(0xFF00FF) : std::nullopt);
    QCOMPARE(result.constBits() == image.constBits(), shared);
  }

  // A copy of an image made elsewhere (a reader's own) is made only when
  // the image and its copy fit together: both are alive meanwhile.
  void copiesWhenTheImageAndItsCopyFit_data() {
    QTest::addColumn<qint64>("room");
    QTest::addColumn<bool>("copied");
    QTest::newRow("room for the copy alone") << qint64(3) * 512 * 1024 << false;
    QTest::newRow("room for both") << qint64(2) * 1024 * 1024 << true;
  }
  void copiesWhenTheImageAndItsCopyFit() {
    QFETCH(qint64, room);
    QFETCH(bool, copied);
    const qint64 before = PixelBudget.Used();
    const qint64 limit = PixelBudget.Limit();
    QImage image(kSide, kSide, QImage::Format_RGB32);  // 1 MiB
    image.fill(qRgb(1, 2, 3));
    PixelBudget.SetLimit(before + room);
    const QImage copy = PixelBudget.Copy(image, "test");
    PixelBudget.SetLimit(limit);
    QCOMPARE(!copy.isNull(), copied);
    if (copied) QCOMPARE(copy.pixel(7, 500), qRgb(1, 2, 3));
  }

  // An @2x sibling is decoded into the same account at four times the
  // image's pixels: without room for it the image alone is drawn.
  void countsAnImagesSiblingAtFourTimesItsPixels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("room");
    QTest::addColumn<bool>("fine");
    QTest::newRow("room for the image alone") << QString("alone") << qint64(768) * 1024 << false;
    QTest::newRow("room for both") << QString("both") << qint64(2) * 1024 * 1024 << true;
  }
  void countsAnImagesSiblingAtFourTimesItsPixels() {
    QFETCH(QString, name);
    QFETCH(qint64, room);
    QFETCH(bool, fine);
    const int side = kSide / 2;  // 256 KiB, its sibling 1 MiB
    QVERIFY(WriteBmp(dir_.filePath(name + ".bmp"), side, side, 24, {},
                     QVector<uint>(side * side, qRgb(1, 2, 3))));
    QVERIFY(WriteBmp(dir_.filePath(name + "@2x.bmp"), 2 * side, 2 * side, 24, {},
                     QVector<uint>(4 * side * side, qRgb(4, 5, 6))));
    const qint64 before = PixelBudget.Used();
    const qint64 limit = PixelBudget.Limit();
    PixelBudget.SetLimit(before + room);
    KGraphic graphic(nullptr);
    graphic.SetFileName(dir_.filePath(name + ".bmp"));
    QCOMPARE(graphic.GetBitmap().Size(), QSize(side, side));
    const TBitmap32* sibling = graphic.GetFineBitmap();
    const qint64 used = PixelBudget.Used() - before;
    PixelBudget.SetLimit(limit);
    QCOMPARE(sibling != nullptr, fine);
    QVERIFY(used <= room);
    if (fine) {
      QCOMPARE(sibling->Size(), QSize(2 * side, 2 * side));
      QVERIFY2(used >= qint64(5) * side * side * 4, qPrintable(QString::number(used)));
    }
  }

  // A size the budget can never hold is refused before anything is made.
  void refusesWithoutAllocating_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("empty") << QSize(0, 10);
    QTest::newRow("negative") << QSize(-5, 10);
    QTest::newRow("past the budget") << QSize(16384, 16384);
    QTest::newRow("past every side") << QSize(1 << 20, 1);
  }
  void refusesWithoutAllocating() {
    QFETCH(QSize, size);
    const qint64 before = PixelBudget.Used();
    QVERIFY(PixelBudget.Allocate(size, "test").isNull());
    QCOMPARE(PixelBudget.Used(), before);
  }

  // While a window is being sized, a bitmap sized step by step (the
  // window's skin) keeps its block while the new size fits in it, and makes
  // a new one when it does not fit, would waste more than half of it, or an
  // image made over it earlier is still held: that image keeps its pixels.
  // Outside a sizing a bitmap takes the size asked for. The account has
  // every byte back at the end.
  void keepsABitmapsBlockWhileTheSizeFits_data() {
    QTest::addColumn<bool>("sizing");
    QTest::addColumn<QSize>("next");
    QTest::addColumn<bool>("held");  // the image of the size before, held elsewhere
    QTest::addColumn<bool>("kept");
    QTest::newRow("no window being sized") << false << QSize(202, 102) << false << false;
    QTest::newRow("a pixel larger") << true << QSize(202, 102) << false << true;
    QTest::newRow("a pixel smaller") << true << QSize(200, 100) << false << true;
    QTest::newRow("less than half") << true << QSize(100, 50) << false << false;
    QTest::newRow("past its room") << true << QSize(260, 130) << false << false;
    QTest::newRow("a pixel larger, the image before held")
        << true << QSize(202, 102) << true << false;
  }
  void keepsABitmapsBlockWhileTheSizeFits() {
    QFETCH(bool, sizing);
    QFETCH(QSize, next);
    QFETCH(bool, held);
    QFETCH(bool, kept);
    QWidget window;
    if (sizing) {
      window.show();
      NoteSizeChange(window);
      NoteSizeChange(window);  // a second step, close behind the first
    }
    QCOMPARE(WindowBeingSized(), sizing);
    const qint64 before = PixelBudget.Used();
    {
      TBitmap32 bitmap;
      bitmap.SetSize(200, 100);
      bitmap.SetSize(201, 101);
      bitmap.Clear(qRgb(1, 2, 3));
      const QImage earlier = held ? bitmap.Image() : QImage();
      const qint64 used = PixelBudget.Used();
      bitmap.SetSize(next.width(), next.height());
      QCOMPARE(PixelBudget.Used() == used, kept);
      QCOMPARE(bitmap.Size(), next);
      QCOMPARE(bitmap.Pixel(next.width() - 1, next.height() - 1), QRgb(0));  // cleared
      bitmap.Clear(qRgb(7, 8, 9));
      if (held) QCOMPARE(earlier.pixel(200, 100), qRgb(1, 2, 3));
    }
    QCOMPARE(PixelBudget.Used(), before);
  }

 private:
  QTemporaryDir dir_;
};

QTEST_MAIN(TestPixelBudget)
#include "tst_pixelbudget.moc"
