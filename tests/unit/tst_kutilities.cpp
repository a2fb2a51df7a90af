// Images, the media cache, the skin graphic and the alpha region. The
// design's folder of most cases holds Data/noimage.bmp, the placeholder.
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtTest>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

#include "BmpWriter.h"
#include "Regions.h"
#include "ScopedEnvironment.h"
#include "TextFiles.h"
#include "base/DesignPaths.h"
#include "base/UserFolders.h"
#include "skin/FineImages.h"
#include "skin/KUtilities.h"
#include "skin/PictureLoader.h"

namespace {

// The folders of a design beside the placeholder image.
const TDesignFolders kStart(QStringLiteral(VENEER_FIXTURES "/startdir/Config.KEL"), false);

// A 1 x 1 GIF whose one pixel is red.
const QByteArray kRedGif = QByteArray::fromHex(
    "47494638396101000100800000ff000000000021f90400000000002c00000000010001000002024401003b");

// A small JPEG whose header claims width x height; libjpeg pads the missing
// data, so without a limit it decodes to a full-size image.
QByteArray JpegClaiming(int width, int height) {
  // Gives an empty array when the frame marker is not found. Both sides must fit 16 bits, since
  // the header has two bytes for each.
  QImage small(8, 8, QImage::Format_RGB32);
  small.fill(qRgb(1, 2, 3));
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  small.save(&buffer, "jpg");
  QByteArray bytes = buffer.data();
  // FFC0 starts a baseline frame. Two marker bytes, two of length and one of precision precede the
  // height at +5 and the width at +7, high byte first: 16000 is 0x3E80, stored as 3E 80.
  const qsizetype frame = bytes.indexOf(QByteArray::fromHex("ffc0"));
  if (frame < 0) return QByteArray();
  bytes[frame + 5] = char(height >> 8);
  bytes[frame + 6] = char(height);
  bytes[frame + 7] = char(width >> 8);
  bytes[frame + 8] = char(width);
  return bytes;
}

// A small progressive JPEG with its last scan repeated `extra` times more:
// each repeat is only a few bytes, and the decoder goes over the whole
// image for each.
QByteArray ProgressiveJpeg(int extra) {
  QImage small(64, 64, QImage::Format_RGB32);
  small.fill(qRgb(1, 2, 3));
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpg");
  // A baseline JPEG of this kind has one scan; progressive mode writes several, each of which
  // refines the whole image.
  writer.setProgressiveScanWrite(true);
  if (!writer.write(small)) return QByteArray();
  const QByteArray bytes = buffer.data();
  // FFDA starts a scan and FFD9 ends the image. Within compressed scan data an FF byte is followed
  // by a zero or a restart marker, so these searches cannot hit pixel data.
  const qsizetype lastScan = bytes.lastIndexOf(QByteArray::fromHex("ffda"));
  const qsizetype end = bytes.lastIndexOf(QByteArray::fromHex("ffd9"));
  if (lastScan < 0 || end < lastScan) return QByteArray();
  // The part up to the end marker already holds the last scan once, so the copies come on top of
  // it, and the end marker is put back after them.
  return bytes.left(end) + bytes.mid(lastScan, end - lastScan).repeated(extra) + bytes.mid(end);
}

// The array comes by value, so the caller's bytes stay as they were. The lowest byte goes first:
// 33554432 is 0x02000000 and becomes 00 00 00 02. All four bytes from `at` on must lie within the
// array.
QByteArray WithLittleEndian32(QByteArray bytes, int at, quint32 value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = char(value >> (8 * i));
  return bytes;
}

// The slow reference for RegionFromAlpha: it adds one pixel at a time. Alpha must be strictly
// above the low 8 bits of the threshold, so 356 counts as 100 and a pixel of alpha 100 stays
// outside.
QRegion NaiveRegion(const TBitmap32& bitmap, int threshold) {
  QRegion region;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (int(qAlpha(bitmap.Pixel(x, y))) > (threshold & 0xFF)) region += QRect(x, y, 1, 1);
  return region;
}

// Makes the bitmap one row high with one pixel for each alpha. The size has to be set first,
// because ScanLine writes into the pixels it allocates.
void AlphaRow(TBitmap32& bitmap, const QVector<int>& alphas) {
  bitmap.SetSize(alphas.size(), 1);
  for (int x = 0; x < alphas.size(); ++x) bitmap.ScanLine(0)[x] = qRgba(10, 20, 30, alphas[x]);
}

}  // namespace

class TestKUtilities : public QObject {
  Q_OBJECT

 private slots:
  // When this check fails, QtTest runs none of the test functions, which would all fail without
  // the folder.
  void initTestCase() { QVERIFY(dir_.isValid()); }

  // Besides the rows, this writes the files they name. QtTest calls it before the first row, so
  // decodesEachFormat() finds them ready.
  void decodesEachFormat_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("pixel");  // at (1, 0), or (0, 0) for one-pixel images
    const QVector<QRgb> two = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    QVector<QRgb> sixteen(16), many(256);
    for (int i = 0; i < 16; ++i) sixteen[i] = qRgb(i * 16, 255 - i * 16, 7);
    for (int i = 0; i < 256; ++i) many[i] = qRgb(i, i / 2, 255 - i);
    // Three pixels across make the rows below 32 bits need padding to a multiple of four bytes: at
    // 24 bits 9 bytes become 12. The checked pixel (1, 0) is the second of the top row.
    QVERIFY(WriteBmp(Path("one.bmp"), 3, 2, 1, two, {0, 1, 0, 1, 1, 0}));
    QVERIFY(WriteBmp(Path("four.bmp"), 3, 2, 4, sixteen, {0, 5, 9, 15, 1, 2}));
    QVERIFY(WriteBmp(Path("eight.BMP"), 3, 2, 8, many, {0, 200, 9, 15, 1, 2}));
    QVERIFY(WriteBmp(Path("24.bmp"), 3, 2, 24, {}, {0, qRgb(1, 2, 3), 0, 0, 0, 0}));
    QVERIFY(WriteBmp(Path("32.bmp"), 3, 2, 32, {}, {0, qRgba(4, 5, 6, 255), 0, 0, 0, 0}));
    QImage solid(4, 4, QImage::Format_RGB32);
    solid.fill(qRgb(40, 160, 220));
    QVERIFY(solid.save(Path("solid.png")));
    QVERIFY(solid.save(Path("solid.ico"), "ico"));
    QVERIFY(solid.save(Path("solid.jpeg"), "jpg", 100));
    QVERIFY(solid.save(Path("solid.jpg"), "jpg", 100));
    QFile gif(Path("red.gif"));
    QVERIFY(gif.open(QIODevice::WriteOnly) && gif.write(kRedGif) == kRedGif.size());
    // Closing writes out what is still buffered; a reader could otherwise find the file empty.
    gif.close();
    QTest::newRow("bmp 1 bit") << "one.bmp" << qRgb(255, 255, 255);
    QTest::newRow("bmp 4 bits") << "four.bmp" << sixteen[5];
    QTest::newRow("bmp 8 bits, capital extension") << "eight.BMP" << many[200];
    QTest::newRow("bmp 24 bits") << "24.bmp" << qRgb(1, 2, 3);
    QTest::newRow("bmp 32 bits") << "32.bmp" << qRgb(4, 5, 6);
    QTest::newRow("png") << "solid.png" << qRgb(40, 160, 220);
    QTest::newRow("ico") << "solid.ico" << qRgb(40, 160, 220);
    QTest::newRow("jpeg") << "solid.jpeg" << qRgb(40, 160, 220);
    QTest::newRow("jpg") << "solid.jpg" << qRgb(40, 160, 220);
    QTest::newRow("gif") << "red.gif" << qRgb(255, 0, 0);
  }
  void decodesEachFormat() {
    QFETCH(QString, name);
    QFETCH(QRgb, pixel);
    const QImage image = LoadPicture(Path(name));
    QVERIFY(!image.isNull());
    // Every format comes back as ARGB32, opaque where the file has no alpha.
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    // The GIF is one pixel wide, so only x = 0 exists in it.
    const QRgb got = image.pixel(image.width() > 1 ? 1 : 0, 0);
    QCOMPARE(qAlpha(got), 255);
    // JPEG is lossy; a solid colour comes back within a step or two.
    QVERIFY2(qAbs(qRed(got) - qRed(pixel)) <= 2 && qAbs(qGreen(got) - qGreen(pixel)) <= 2 &&
                 qAbs(qBlue(got) - qBlue(pixel)) <= 2,
             qPrintable(QString::number(got, 16)));
  }

  void failsOnMetafilesAndBrokenFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("metafile") << "drawing.wmf" << QByteArray::fromHex("d7cdc69a0000");
    QTest::newRow("enhanced metafile") << "drawing.emf" << QByteArray(64, '\1');
    // The data ends inside the first segment, before any frame gives a size.
    QTest::newRow("broken jpeg") << "broken.jpg" << QByteArray::fromHex("ffd8ffe000104a46494600");
    QTest::newRow("text as bitmap") << "text.bmp" << QByteArray("not a bitmap");
    // The length is given because the text ends in a zero byte, at which the constructor would
    // otherwise stop counting.
    QTest::newRow("unknown extension") << "picture.tif" << QByteArray("II*\0", 4);
  }
  void failsOnMetafilesAndBrokenFiles() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    QVERIFY(LoadPicture(Path(name)).isNull());
  }

  // Every format is held to one size limit, read from the header, and a
  // JPEG to a number of scans.
  void limitsTheImageSize_data() {
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loads");
    QVERIFY(WriteBmp(Path("pixel.bmp"), 1, 1, 24, {}, {qRgb(1, 2, 3)}));
    QFile pixel(Path("pixel.bmp"));
    QVERIFY(pixel.open(QIODevice::ReadOnly));
    const QByteArray bmp = pixel.readAll();
    QTest::newRow("jpeg 16000 x 16000") << "jpg" << JpegClaiming(16000, 16000) << false;
    // The other side is 1, so the area is tiny and only the limit on a side can refuse the image.
    QTest::newRow("jpeg one side over") << "jpeg" << JpegClaiming(kMaxImageSide + 1, 1) << false;
    // 8192 x 4097 is 33562624 pixels, one row more than the 33554432 of the area limit, with both
    // sides within theirs.
    QTest::newRow("jpeg area over") << "jpg" << JpegClaiming(8192, 4097) << false;
    QTest::newRow("jpeg at the side limit") << "jpg" << JpegClaiming(kMaxImageSide, 2) << true;
    QTest::newRow("jpeg at the area limit") << "jpg" << JpegClaiming(8192, 4096) << true;
    QTest::newRow("progressive jpeg") << "jpg" << ProgressiveJpeg(20) << true;
    // The file stays small and its 64 x 64 pixels are well within the size limits, so only the
    // number of scans can refuse it.
    QTest::newRow("progressive jpeg of 5000 scans") << "jpg" << ProgressiveJpeg(5000) << false;
    // The height is at offset 22 of a BMP file. The area equals the limit exactly, so it is the
    // side that is refused.
    QTest::newRow("bmp 1 x 33554432") << "bmp" << WithLittleEndian32(bmp, 22, 33554432) << false;
    // Bytes 6 to 9 of a GIF give the screen size, low byte first: 20 4E is 20000 and 01 00 is 1.
    // The picture inside still measures one pixel.
    QTest::newRow("gif screen 20000 wide")
        << "gif" << kRedGif.left(6) + QByteArray::fromHex("204e0100") + kRedGif.mid(10) << false;
  }
  void limitsTheImageSize() {
    QFETCH(QString, extension);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loads);
    // An empty array means that a builder above found no marker. Without this check the rows that
    // expect a refusal would pass for the wrong reason.
    QVERIFY(!bytes.isEmpty());
    const QImage image = DecodePicture(bytes, extension);
    QCOMPARE(!image.isNull(), loads);
  }

  void cachesEachNameOnceWhateverItsCase() {
    QVERIFY(WriteBmp(Path("cached.bmp"), 2, 1, 24, {}, {qRgb(9, 9, 9), qRgb(8, 8, 8)}));
    KMediaList list;
    TBitmap32* first = GetMedia(list, Path("cached.bmp"), kStart);
    // The same pointer has to come back. On a case-sensitive disk no CACHED.BMP exists, so the
    // cache must compare names without regard to case.
    QCOMPARE(GetMedia(list, Path("CACHED.BMP"), kStart), first);
    QCOMPARE(first->Pixel(1, 0), qRgb(8, 8, 8));
    QVERIFY(GetMedia(list, dir_.path() + "/./cached.bmp", kStart) !=
            first);  // another way to write it: its own entry
    QCOMPARE(list.Count(), 2);
  }

  void resolvesNamesWrittenOnWindows() {
    QDir(dir_.path()).mkpath("Graphics");
    QVERIFY(WriteBmp(Path("Graphics/Button.bmp"), 1, 1, 24, {}, {qRgb(1, 1, 1)}));
    KMediaList list;
    // The folder, the file and the separators are all written differently from the disk's, and the
    // image must still be found there.
    const TBitmap32* bitmap = GetMedia(list, dir_.path() + "\\graphics\\button.BMP", kStart);
    QCOMPARE(bitmap->Size(), QSize(1, 1));
    QCOMPARE(bitmap->Pixel(0, 0), qRgb(1, 1, 1));
  }

  // The @2x sibling is found as its image is, beside it on disk; an image
  // that shows the placeholder takes no sibling.
  void findsTheFineSiblingAsItsImage_data() {
    QTest::addColumn<QString>("named");  // as the design writes it
    QTest::addColumn<QString>("image");  // on disk, empty for none
    QTest::addColumn<QString>("sibling");
    QTest::addColumn<bool>("taken");
    QTest::newRow("beside it") << "plain.bmp"
                               << "plain.bmp"
                               << "plain@2x.bmp" << true;
    QTest::newRow("written on Windows") << "Skins\\WIN.BMP"
                                        << "skins/win.bmp"
                                        << "skins/win@2x.bmp" << true;
    QTest::newRow("dots before the extension") << "v1.2\\a.b.bmp"
                                               << "v1.2/a.b.bmp"
                                               << "v1.2/a.b@2x.bmp" << true;
    QTest::newRow("the image missing") << "lost.bmp" << QString() << "lost@2x.bmp" << false;
  }
  void findsTheFineSiblingAsItsImage() {
    QFETCH(QString, named);
    QFETCH(QString, image);
    QFETCH(QString, sibling);
    QFETCH(bool, taken);
    const QString folder = QFileInfo(Path(sibling)).path();
    QDir().mkpath(folder);
    // The placeholder's size, so that only its image decides.
    if (!image.isEmpty())
      QVERIFY(WriteBmp(Path(image), 4, 4, 24, {}, QVector<uint>(16, qRgb(1, 1, 1))));
    QVERIFY(WriteBmp(Path(sibling), 8, 8, 24, {}, QVector<uint>(64, qRgb(2, 2, 2))));
    ForgetFolderListings();  // the folders have changed since they were listed
    KMediaList list;
    const TBitmap32* fine = GetFineMedia(list, dir_.path() + "/" + named, kStart);
    QCOMPARE(fine != nullptr, taken);
    if (taken) QCOMPARE(fine->Pixel(7, 7), qRgb(2, 2, 2));
  }

  void bindsAFailedNameToThePlaceholder() {
    KMediaList list;
    const TBitmap32* missing = GetMedia(list, Path("missing.bmp"), kStart);
    // The pointers are compared, so a failed name shares the placeholder's bitmap and does not get
    // a copy of its own.
    QCOMPARE(missing, GetMedia(list, kStart.PlaceholderName(), kStart));
    QCOMPARE(missing->Size(), QSize(4, 4));
    // The file appearing later changes nothing for this run.
    QVERIFY(WriteBmp(Path("missing.bmp"), 1, 1, 24, {}, {0}));
    QCOMPARE(GetMedia(list, Path("missing.bmp"), kStart), missing);
  }

  // A design folder without Data.
  void placeholderThatFailsItself() {
    // The path puts the design in the temporary folder, where no Data folder exists, so the
    // placeholder cannot be loaded either.
    const TDesignFolders bare(Path("Config.KEL"), false);
    QVERIFY(!QFile::exists(bare.PlaceholderName()));
    KMediaList list;
    const TBitmap32* missing = GetMedia(list, Path("nothing.bmp"), bare);
    // Even then the result is a bitmap that can be used, only an empty one, and not a null
    // pointer.
    QVERIFY(missing->Empty());
    QCOMPARE(GetMedia(list, bare.PlaceholderName(), bare), missing);
    QCOMPARE(list.Count(), 2);  // both names, each tried once
  }

  void keysAPrivateCopy() {
    QVERIFY(WriteBmp(Path("skin.bmp"), 2, 2, 24, {},
                     {qRgb(255, 0, 255), qRgb(1, 2, 3), qRgb(1, 2, 3), qRgb(255, 0, 255)}));
    QObject owner;
    KGraphic keyed(&owner);
    KGraphic plain(&owner);
    // The name, the colour and the mode each report one change and the repeated name reports none,
    // which makes 3. The graphic named plain has no callback and does not count.
    int changes = 0;
    keyed.SetOnChange([&](KGraphic*) { ++changes; });
    keyed.SetFileName(Path("skin.bmp"));
    plain.SetFileName(Path("skin.bmp"));
    // Magenta reads the same with red first or blue first, so this test does not depend on the
    // byte order of the colour.
    keyed.SetTransparentColor(0xFF00FF);  // no key yet: nothing pending
    keyed.SetTransparency(trColorKey);
    keyed.SetFileName(Path("skin.bmp"));  // the same name: no change
    QCOMPARE(changes, 3);
    const TBitmap32& k = keyed.GetBitmap();
    QCOMPARE(k.Pixel(0, 0), qRgba(255, 0, 255, 0));  // transparent, its colour kept
    QCOMPARE(k.Pixel(1, 0), qRgba(1, 2, 3, 255));
    QCOMPARE(plain.GetBitmap().Pixel(0, 0), qRgba(255, 0, 255, 255));
    QCOMPARE(GetMedia(MediaList, Path("skin.bmp"), kStart)->Pixel(0, 0),
             qRgb(255, 0, 255));  // the cached image untouched
    // Switching the key off must bring the alpha of the keyed pixel back to 255.
    keyed.SetTransparency(trNone);
    QCOMPARE(keyed.GetBitmap().Pixel(0, 0), qRgba(255, 0, 255, 255));
  }

  void keysASystemColour() {
    // The colour is read from the running palette, so the file fits whatever theme the test runs
    // under.
    const QRgb face = QGuiApplication::palette().color(QPalette::Active, QPalette::Button).rgb();
    QVERIFY(WriteBmp(Path("face.bmp"), 2, 1, 24, {}, {face, qRgb(0, 0, 0)}));
    QObject owner;
    KGraphic graphic(&owner);
    graphic.SetTransparency(trColorKey);
    // The high bit marks a Windows system colour and the low bits its index, here 15. The value
    // passes the largest int, hence the cast. It is set before the file name, so it must still
    // apply to a bitmap loaded afterwards.
    graphic.SetTransparentColor(int(0x8000000F));  // button face
    graphic.SetFileName(Path("face.bmp"));
    QCOMPARE(qAlpha(graphic.GetBitmap().Pixel(0, 0)), 0);
    QCOMPARE(qAlpha(graphic.GetBitmap().Pixel(1, 0)), 255);
  }

  void keepsSharedKeyedCopiesWithinBounds() {
    constexpr QRgb kMagenta = 0xFF00FF;
    TKeyedImages keyed;
    QImage small(2, 1, QImage::Format_ARGB32);
    small.setPixel(0, 0, qRgb(255, 0, 255));
    // An alpha of 9 goes in and 255 must come out: a keyed copy is either clear or opaque,
    // whatever alpha the source had.
    small.setPixel(1, 0, qRgba(1, 2, 3, 9));
    const QImage first = keyed.Keyed(small, kMagenta);
    QCOMPARE(first.pixel(0, 0), qRgba(255, 0, 255, 0));
    QCOMPARE(first.pixel(1, 0), qRgba(1, 2, 3, 255));
    // Equal addresses show that both images share one block of pixels. constBits() is needed for
    // this, because bits() would detach a shared image and give a new address.
    QCOMPARE(keyed.Keyed(small, kMagenta).constBits(), first.constBits());  // handed out again
    // With no key, even the magenta pixel is opaque, so this copy must be kept apart from the
    // keyed one of the same source.
    const QImage unkeyed = keyed.Keyed(small, std::nullopt);
    QCOMPARE(unkeyed.pixel(0, 0), qRgba(255, 0, 255, 255));
    QCOMPARE(small.pixel(0, 0), qRgb(255, 0, 255));  // the source untouched

    // Many images: the count stays bounded, and a copy in use all along stays.
    std::vector<QImage> sources;  // alive, so that each keeps its own cache key
    // Each round adds a new copy and then asks for the small one again. Twice as many copies come
    // in as are kept, so a cache that dropped the oldest regardless of use would lose the small
    // one.
    for (int i = 0; i < 2 * TKeyedImages::kMaxKept; ++i) {
      sources.emplace_back(1, 1, QImage::Format_ARGB32);
      sources.back().fill(uint(i));
      keyed.Keyed(sources.back(), std::nullopt);
      keyed.Keyed(small, kMagenta);
    }
    QCOMPARE(keyed.Count(), TKeyedImages::kMaxKept);
    QCOMPARE(keyed.Keyed(small, kMagenta).constBits(), first.constBits());

    // Large images: the bytes stay bounded; copies above the share limit are
    // kept apart, a few at a time, and handed out again too.
    for (int i = 0; i < 9; ++i) {
      sources.emplace_back(512, 512, QImage::Format_ARGB32);  // 1 MiB each
      sources.back().fill(uint(i));
      keyed.Keyed(sources.back(), std::nullopt);
      QVERIFY(keyed.Bytes() <= TKeyedImages::kMaxKeptBytes);
    }
    // The count before the large images serves as the base, so the checks below see only what
    // those add.
    const int count = keyed.Count();
    // 1024 x 512 pixels of four bytes are 2 MiB, twice the size of the images in the loop above.
    QImage large(1024, 512, QImage::Format_ARGB32);
    large.fill(qRgb(255, 0, 255));
    const QImage copy = keyed.Keyed(large, kMagenta);
    QCOMPARE(copy.pixel(5, 5), qRgba(255, 0, 255, 0));
    QCOMPARE(keyed.Keyed(large, kMagenta).constBits(), copy.constBits());
    // One more entry, not the same number: the large copy has pushed out none of the smaller ones.
    QCOMPARE(keyed.Count(), count + 1);
    for (int i = 0; i < 3; ++i) {
      sources.emplace_back(1024, 512, QImage::Format_ARGB32);
      sources.back().fill(uint(i));
      keyed.Keyed(sources.back(), std::nullopt);
    }
    // Four large images have been asked for by now, but no more than kMaxLargeKept of them may
    // remain beside the smaller copies.
    QCOMPARE(keyed.Count(), count + TKeyedImages::kMaxLargeKept);
  }

  // Decoded images are kept within a budget of bytes; past it a file shows
  // the placeholder.
  void keepsDecodedImagesWithinABudget() {
    // This replaces the four.bmp that decodesEachFormat_data() wrote in the same folder. The list
    // below is local to this test, so no earlier image of that name can come from it.
    QVERIFY(WriteBmp(Path("four.bmp"), 4, 4, 24, {}, QVector<uint>(16, qRgb(1, 2, 3))));
    QVERIFY(WriteBmp(Path("other.bmp"), 4, 4, 24, {}, QVector<uint>(16, qRgb(4, 5, 6))));
    KMediaList list(100);  // room for one 4 x 4 image of 64 bytes
    QCOMPARE(GetMedia(list, Path("four.bmp"), kStart)->Width(), 4);
    // The first image takes 64 of the 100 bytes; a second would bring the sum to 128.
    QCOMPARE(GetMedia(list, Path("other.bmp"), kStart),
             GetMedia(list, kStart.PlaceholderName(), kStart));
  }

  void buildsRegionsFromAlpha_data() {
    QTest::addColumn<QVector<int>>("alphas");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QVector<QRect>>("rects");
    QTest::newRow("two runs") << QVector<int>{255, 0, 255} << 100
                              << QVector<QRect>{{0, 0, 1, 1}, {2, 0, 1, 1}};
    QTest::newRow("alpha at the threshold is outside")
        << QVector<int>{100, 101} << 100 << QVector<QRect>{{1, 0, 1, 1}};
    // No alpha is above 255, so even opaque pixels stay outside and the region is empty.
    QTest::newRow("threshold 255: nothing") << QVector<int>{255, 255} << 255 << QVector<QRect>{};
    QTest::newRow("only the low 8 bits count")
        << QVector<int>{100, 101} << 356 << QVector<QRect>{{1, 0, 1, 1}};
    // No clear pixel follows the run, so the end of the row has to close it: it starts at x = 1
    // and is 2 wide.
    QTest::newRow("run to the last pixel")
        << QVector<int>{0, 200, 200} << 100 << QVector<QRect>{{1, 0, 2, 1}};
    // 40 pixels are two blocks of 16 and a rest of 8. The gap at x = 16 is the first pixel of the
    // second block, so one run ends exactly at a block's edge with 16 pixels, and the next goes
    // from 17 through the rest to 39.
    QVector<int> wide(40, 255);
    wide[16] = 0;  // a change inside the second block of 16
    QTest::newRow("blocks of 16") << wide << 100 << QVector<QRect>{{0, 0, 16, 1}, {17, 0, 23, 1}};
  }
  void buildsRegionsFromAlpha() {
    QFETCH(QVector<int>, alphas);
    QFETCH(int, threshold);
    QFETCH(QVector<QRect>, rects);
    TBitmap32 bitmap;
    AlphaRow(bitmap, alphas);
    QRegion expected;
    // setRects() takes its rectangles as they are, so the rows must list them from left to right
    // without overlap.
    expected.setRects(rects.constData(), int(rects.size()));
    QCOMPARE(RegionFromAlpha(bitmap, threshold), expected);
  }

  void buildsAnyNumberOfRuns() {
    TBitmap32 bitmap;
    // A width of 333 is 20 blocks of 16 and a rest of 13, so the rest is tested in each row too.
    bitmap.SetSize(333, 37);
    // The fixed seed gives the same picture in each run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int y = 0; y < bitmap.Height(); ++y)
      for (int x = 0; x < bitmap.Width(); ++x)
        bitmap.ScanLine(y)[x] =
            qRgba(1, 2, 3, y % 3 == 0 ? (x % 2) * 255 : int(random.bounded(256)));
    QCOMPARE(RegionFromAlpha(bitmap, 100), NaiveRegion(bitmap, 100));
    // In each third row clear and opaque pixels alternate, which makes 166 runs. There are 13 such
    // rows, so they alone give 2158 rectangles, well above 16 x 37 = 592.
    QVERIFY(RegionFromAlpha(bitmap, 100).rectCount() > 16 * bitmap.Height());
  }

  // Rows alike make one band: the shape of a window of a few hundred rows is
  // a few bands, not a rect a row. A band ends at a row that differs, and an
  // empty row parts two alike.
  void joinsAlikeRowsIntoBands() {
    TBitmap32 bitmap;
    bitmap.SetSize(70, 9);  // wider than a block of 64
    for (int y = 0; y < bitmap.Height(); ++y)
      for (int x = 0; x < bitmap.Width(); ++x) {
        const bool notched = y < 3 || y == 8;
        const bool inside = notched ? x != 5 : y < 7 && x > 2 && x < 66;
        bitmap.ScanLine(y)[x] = qRgba(1, 2, 3, inside ? 255 : 0);
      }
    const QRegion region = RegionFromAlpha(bitmap, 100);
    QVERIFY(SameArea(region, NaiveRegion(bitmap, 100)));
    QCOMPARE(region.rectCount(), 2 + 1 + 2);
  }

  void namesComponentsInSequence() {
    const QString first = NewComponentName();
    QVERIFY(first.startsWith(QStringLiteral("Kelvaro")));
    // Names may have been handed out before this test, so the first number is read, not assumed.
    // The prefix is 7 letters long.
    const int n = first.mid(7).toInt();
    QCOMPARE(NewComponentName(), QStringLiteral("Kelvaro%1").arg(n + 1));
    QCOMPARE(NewComponentName(), QStringLiteral("Kelvaro%1").arg(n + 2));
  }

  void findsTheUsersFolders() {
    QVERIFY(!ReadShellFolder(1).isEmpty());  // favourites
    // One past the templates at 9, the highest index used here; such a number gives an empty
    // string.
    QVERIFY(ReadShellFolder(10).isEmpty());
    // The folder ends in a separator, so a name can be added to it directly.
    QVERIFY(GetProgramFilesDir().endsWith(QDir::separator()) || GetProgramFilesDir().endsWith('/'));
  }

#ifndef Q_OS_WIN
  // The browser's folders come from the installer's map: the desktop's own
  // names in user-dirs.dirs, and the one place programs are installed in.
  void followsTheInstallersFolders_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("under");  // below the test's home folder
    QTest::newRow("desktop") << 0 << "Schreibtisch";
    QTest::newRow("favourites") << 1 << "data/Quorix/Favorites";
    QTest::newRow("fonts") << 2 << "data/fonts";
    QTest::newRow("startup") << 8 << ".config/autostart";
    QTest::newRow("templates") << 9 << "Vorlagen";
  }
  void followsTheInstallersFolders() {
    QFETCH(int, index);
    QFETCH(QString, under);
    const QString home = Path("home");
    // The values hold $HOME as text, so the reader has to replace it with the home folder that is
    // set below.
    WriteText(home + "/.config/user-dirs.dirs",
              "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_TEMPLATES_DIR=\"$HOME/Vorlagen\"\n");
    // Without XDG_CONFIG_HOME the default is .config below the home folder, where the file above
    // lies and where autostart is expected.
    const TScopedEnvironment env{
        {"HOME", home}, {"XDG_CONFIG_HOME", {}}, {"XDG_DATA_HOME", home + "/data"}};
    QCOMPARE(ReadShellFolder(unsigned(index)), home + '/' + under);
  }

  void programFilesAreTheInstallers() {
    const QString home = Path("home");
    {
      // The inner block ends this object's life before the second one sets the same variables. The
      // path is given without a final slash, and the result must have one.
      const TScopedEnvironment env{{"HOME", home}, {"VENEER_PROGRAM_FILES", "/srv/programs"}};
      QCOMPARE(GetProgramFilesDir(), QStringLiteral("/srv/programs/"));
    }
    const TScopedEnvironment env{{"HOME", home}, {"VENEER_PROGRAM_FILES", {}}};
    // With no folder given, the answer depends on the user: root gets the folder for the whole
    // system, others one below their home.
    QCOMPARE(GetProgramFilesDir(),
             geteuid() == 0 ? QStringLiteral("/opt/") : home + "/.local/opt/");
  }
#endif

 private:
  QString Path(const QString& name) const {
    return dir_.filePath(name);
  }
  // One folder serves all the test functions and is removed with the test object. A file written
  // by one is still there for the next, so names must differ or be rewritten before use.
  QTemporaryDir dir_;
};

// The palette and the images belong to Qt's GUI part, so this needs more than the guiless main.
QTEST_MAIN(TestKUtilities)
#include "tst_kutilities.moc"
