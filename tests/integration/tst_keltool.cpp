// keltool: checking, scrambling and unscrambling designs.
#include <QtTest>

#include "BmpWriter.h"
#include "DesignFixture.h"
#include "ProgramRun.h"
#include "TextFiles.h"
#include "design/DesignFile.h"

namespace {

// KELTOOL_BINARY must be defined by the build as a plain string literal, since QStringLiteral
// takes nothing else.
const QString kKeltool = QStringLiteral(KELTOOL_BINARY);

// Runs keltool to its end; returns the exit code and fills stdout.
int Keltool(const QStringList& arguments, QString* out = nullptr, QString* err = nullptr) {
  // Both streams are buffered while the call waits, so they are read only after the end. A program
  // that fails to start or runs past 30 seconds gives -1, a status no test expects, and then out
  // and err keep what they held before.
  QProcess process;
  process.start(kKeltool, arguments);
  if (!process.waitForFinished(30000)) return -1;
  if (out) *out = QString::fromLocal8Bit(process.readAllStandardOutput());
  if (err) *err = QString::fromLocal8Bit(process.readAllStandardError());
  return process.exitCode();
}

// An 80 x 60 skin whose top left corner is the invisible colour, an 8 x 8
// red button on it (with an @2x image of blue and red pixels), the main web view at its lower
// right, a 10 x 10 green panel that travels beside its right edge, and a state that moves the
// button. The normal state holds the main dialog's record, from which the
// window takes its skin and shape; the other state comes after it.
std::unique_ptr<TDesignFolder> RenderFolder() {
  auto folder = std::make_unique<TDesignFolder>(DesignBytes({"h",
                                                             "",
                                                             "Object=MainDialog",
                                                             "Bitmap=skin.bmp",
                                                             "InvisibleColor=16711935",
                                                             "Width=80",
                                                             "Height=60",
                                                             "ILeft=10",
                                                             "ITop=10",
                                                             "IRight=70",
                                                             "IBottom=50",
                                                             "NormalState=Normal",
                                                             "end",
                                                             "Object=Web",
                                                             "Left=50",
                                                             "Top=40",
                                                             "Width=20",
                                                             "Height=15",
                                                             "end",
                                                             "Object=Panel",
                                                             "Name=Side",
                                                             "Style=Relative",
                                                             "Alignment=right,top",
                                                             "Bitmap=panel.bmp",
                                                             "Left=80",
                                                             "Top=0",
                                                             "Visible=1",
                                                             "end",
                                                             "Object=Button",
                                                             "Name=Go",
                                                             "Parent=Main Dialog",
                                                             "Left=30",
                                                             "Top=20",
                                                             "Mask=button.bmp",
                                                             "end",
                                                             "Object=State",
                                                             "Name=Normal",
                                                             "Object=MainDialog",
                                                             "end",
                                                             "Object=Button",
                                                             "Name=Go",
                                                             "end",
                                                             "endState",
                                                             "Object=State",
                                                             "Name=Moved",
                                                             "Object=Button",
                                                             "Name=Go",
                                                             "Left=5",
                                                             "Top=30",
                                                             "end",
                                                             "endState"}));
  QVector<uint> skin(80 * 60, qRgb(40, 90, 140));
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) skin[y * 80 + x] = qRgb(255, 0, 255);
  WriteBmp(folder->Path("skin.bmp"), 80, 60, 24, {}, skin);
  WriteBmp(folder->Path("button.bmp"), 8, 8, 24, {}, QVector<uint>(64, qRgb(220, 0, 0)));
  QVector<uint> fine(16 * 16);
  for (int i = 0; i < fine.size(); ++i)
    fine[i] = (i % 16 + i / 16) % 2 == 0 ? qRgb(0, 0, 220) : qRgb(220, 0, 0);
  WriteBmp(folder->Path("button@2x.bmp"), 16, 16, 24, {}, fine);
  WriteBmp(folder->Path("panel.bmp"), 10, 10, 24, {}, QVector<uint>(100, qRgb(0, 160, 0)));
  return folder;
}

}  // namespace

class TestKeltool : public QObject {
  Q_OBJECT

 private slots:
  void checksTheDemoDesign() {
    QString out;
    // VENEER_DEMO is the demo design's folder, again a string literal from the build.
    QCOMPARE(Keltool({"check", QStringLiteral(VENEER_DEMO) + "/Config.KEL"}, &out), 0);
    QVERIFY2(out.contains(QStringLiteral("Web (1): Main Web")), qPrintable(out));
    QVERIFY(out.contains(QStringLiteral("states: ")));
  }

  void reportsABadDesignWithItsLine() {
    TDesignFolder folder(DesignBytes({"h", "", "Object=Web", "Top=1", "Height=tall", "end"}));
    QString err;
    QCOMPARE(Keltool({"check", folder.Path("Config.KEL")}, nullptr, &err), 1);
    QCOMPARE(err.trimmed(), folder.Path("Config.KEL") + ":5: 'tall' is not a valid integer value");
  }

  // A design from a newer tool still checks: unknown keys are warnings.
  void warnsOfKeysItsKindDoesNotKnow() {
    TDesignFolder folder(DesignBytes({"h", "", "Object=MainDialog", "Width=1", "Colour=1", "end"}));
    QString out;
    QString err;
    // Unlike the bad number above, the unknown key leaves the status at 0, and the summary still
    // goes to stdout.
    QCOMPARE(Keltool({"check", folder.Path("Config.KEL")}, &out, &err), 0);
    QCOMPARE(err.trimmed(),
             folder.Path("Config.KEL") + ":5: unknown key \"Colour\" in a MainDialog record");
    // The file has a single object record, yet two are counted: the total includes an object that
    // no record names.
    QVERIFY(out.contains(QStringLiteral("objects: 2")));
  }

  void refusesWrongWords_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no such command") << QStringList{"shuffle", "a", "b"};
    // Only @2x images exist to draw finer.
    QTest::newRow("a render at scale 3")
        << QStringList{"render", "Config.KEL", "--scale", "3", "out.png"};
    QTest::newRow("a scale for a check") << QStringList{"check", "Config.KEL", "--scale", "2"};
  }

  void refusesWrongWords() {
    QFETCH(QStringList, arguments);
    QCOMPARE(Keltool(arguments), 2);
  }

  // Breaks of every kind, tabs, bytes above 126 and a NUL all come back.
  void scramblesAndUnscramblesByteForByte() {
    // The second line ends in a lone CR, the third in a lone LF, the others in CR LF. The last
    // piece needs its length of 17 (3 + 1 + 8 + 2 + 3), because a QByteArray made from a bare
    // literal would stop at the NUL.
    const QByteArray plain =
        QByteArray(kScrambledHeader) + "\r\ncomment \xE9\xFF\tx\rObject=Button\nName=Back\r\n" +
        QByteArray("Caption=a long line that takes more than two windows, ~!@#\r\n") +
        QByteArray("end\0trailing\r\nend", 17);
    TDesignFolder folder(plain);
    const QString in = folder.Path("Config.KEL");
    const QString scrambled = folder.Path("scrambled.KEL");
    const QString back = folder.Path("back.KEL");
    QCOMPARE(Keltool({"scramble", in, scrambled}), 0);
    const QByteArray stored = ReadText(scrambled);
    // Scrambling replaces bytes in place and never adds or drops one. The header and its break
    // stay readable, while the text after them changes.
    QCOMPARE(stored.size(), plain.size());
    QVERIFY(stored != plain);
    QVERIFY(stored.startsWith(QByteArray(kScrambledHeader) + "\r\n"));
    // The 15 is the header with its CR LF and the 8 is "comment ", so the three bytes start at
    // offset 23. A header of another length would need another number here.
    QCOMPARE(stored.mid(15 + 8, 3), QByteArray("\xE9\xFF\t"));  // not printable: as it was
    QCOMPARE(Keltool({"unscramble", scrambled, back}), 0);
    QCOMPARE(ReadText(back), plain);

    // The browser's reader sees in the scrambled file what the plain one says.
    const TDesignText design = ReadDesignFile(scrambled);
    QVERIFY(design.scrambled);
    // Lines count from 0 here: header, comment, Object=Button, Name=Back. The lone CR and the lone
    // LF must both end a line for this to be number 3.
    QCOMPARE(design.lines.Line(3), QStringLiteral("Name=Back"));
  }

  void notesAFileTheBrowserReadsAsPlain() {
    TDesignFolder folder(DesignBytes({"Plain header", "", "Object=Web", "end"}));
    QString err;
    // The first line is not kScrambledHeader, so the result would be read as plain text. That is
    // only a note on stderr, and the status stays 0.
    QCOMPARE(
        Keltool({"scramble", folder.Path("Config.KEL"), folder.Path("out.KEL")}, nullptr, &err), 0);
    QVERIFY(err.contains(QStringLiteral("reads this file as plain")));
  }
  // Warnings go with their line and leave the status alone unless strict.
  void lintsWithLinesAndAStrictStatus() {
    TDesignFolder folder(DesignBytes({"h", "", "Object=MainDialog", "Bitmap=gone.bmp", "end"}));
    const QString file = folder.Path("Config.KEL");
    QString out;
    QString err;
    QCOMPARE(Keltool({"lint", file}, &out, &err), 0);
    QVERIFY2(out.contains(QStringLiteral("states: 0")), qPrintable(out));
    QCOMPARE(err, file + ":4: image gone.bmp is not found\n");
    QCOMPARE(Keltool({"lint", "--strict", file}), 1);
    // The name differs from gone.bmp in case and the content is two bytes, far from a whole image:
    // lint looks for the file without regard to case and does not decode it.
    folder.Write("Gone.BMP", QByteArray("BM"));
    QCOMPARE(Keltool({"lint", "--strict", file}, nullptr, &err), 0);
    // The second run's stderr replaces the first one's in err, so an empty string means that this
    // run had nothing to warn of.
    QCOMPARE(err, QString());
  }

  // The pixels of the skin, the shape, the button and the web view's place
  // (away from its label, at its lower right). The button's point shows its
  // colour there, the pixel after it red.
  void rendersTheWindowAsAStateShowsIt_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("button");
    QTest::addColumn<QRgb>("buttonColour");
    QTest::addColumn<QPoint>("bareSkin");
    QTest::addColumn<QPoint>("web");
    QTest::addColumn<QPoint>("panel");
    const QRgb red = qRgb(220, 0, 0);
    QTest::newRow("normal") << QStringList() << QSize(90, 60) << QPoint(33, 23) << red
                            << QPoint(8, 33) << QPoint(67, 52) << QPoint(85, 5);
    QTest::newRow("moved by a state")
        << QStringList{"--state", "moved"} << QSize(90, 60) << QPoint(8, 33) << red
        << QPoint(33, 23) << QPoint(67, 52) << QPoint(85, 5);
    // The web view grows with the window, the panel follows its right edge,
    // and the button keeps its place.
    QTest::newRow("larger") << QStringList{"--size", "120x90"} << QSize(130, 90) << QPoint(33, 23)
                            << red << QPoint(8, 33) << QPoint(107, 82) << QPoint(125, 5);
    // Twice the pixels, the button's from its @2x image, places the design's.
    QTest::newRow("at scale 2") << QStringList{"--scale", "2"} << QSize(180, 120) << QPoint(66, 46)
                                << qRgb(0, 0, 220) << QPoint(16, 66) << QPoint(134, 104)
                                << QPoint(170, 10);
  }

  void rendersTheWindowAsAStateShowsIt() {
    QFETCH(QStringList, options);
    QFETCH(QSize, size);
    QFETCH(QPoint, button);
    QFETCH(QRgb, buttonColour);
    QFETCH(QPoint, bareSkin);
    QFETCH(QPoint, web);
    QFETCH(QPoint, panel);
    const auto folder = RenderFolder();
    const QString out = folder->Path("out.png");
    QString err;
    QCOMPARE(Keltool(QStringList{"render", folder->Path("Config.KEL")} + options + QStringList{out},
                     nullptr, &err),
             0);
    const QImage picture(out);
    QCOMPARE(picture.size(), size);
    QCOMPARE(qAlpha(picture.pixel(4, 4)), 0);  // the invisible corner is outside the shape
    // Beside the window, below the panel.
    QCOMPARE(qAlpha(picture.pixel(size.width() - 1, size.height() - 1)), 0);
    QCOMPARE(picture.pixel(bareSkin), qRgb(40, 90, 140));
    QCOMPARE(picture.pixel(button), buttonColour);
    QCOMPARE(picture.pixel(button + QPoint(1, 0)), qRgb(220, 0, 0));
    QCOMPARE(picture.pixel(web), qRgb(0xE0, 0xE0, 0xE0));
    QCOMPARE(picture.pixel(panel), qRgb(0, 160, 0));
  }

  void refusesToRenderAStateTheDesignHasNot() {
    const auto folder = RenderFolder();
    QString err;
    // The design has only Normal and Moved, and keltool does not fall back to either of them.
    QCOMPARE(Keltool({"render", folder->Path("Config.KEL"), "--state", "Popped",
                      folder->Path("out.png")},
                     nullptr, &err),
             1);
    QVERIFY2(err.contains(QStringLiteral("no state named Popped")), qPrintable(err));
    // A refused render must not leave a picture that could be taken for a result.
    QVERIFY(!QFileInfo::exists(folder->Path("out.png")));
  }
};

// No GUI application is needed: this process only writes files and reads a QImage, and the
// rendering happens in keltool's own process.
QTEST_GUILESS_MAIN(TestKeltool)
#include "tst_keltool.moc"
