// The design checks that find what reads without an error but probably does
// not do what its designer meant: one row per kind of warning, and a design
// that uses every kind of record correctly and gets none.
#include <QtTest>
#include <cstring>

#include "BmpWriter.h"
#include "DesignFixture.h"
#include "base/DesignFolders.h"
#include "design/DesignFile.h"
#include "design/DesignLint.h"
#include "design/TDesignModel.h"

namespace {

// Lines 1 to 9; each row's records start at line 10.
const QStringList kBase = {"h",
                           "",
                           "Object=MainDialog",
                           "Bitmap=skin.bmp",
                           "NormalState=Normal",
                           "end",
                           "Object=State",
                           "Name=Normal",
                           "endState"};

// Runs the checks on a design made of kBase and the given records, in a folder that holds a known
// set of images and one sound. It returns each warning as "line: text", so a row can state both
// where a fault is reported and how it is worded. The rows rely on the names and sizes written
// here; changing one of them can change the result of several rows.
QStringList Lint(const QStringList& records) {
  TDesignFolder folder(DesignBytes(kBase + records));
  // The skin's size decides the off-skin rows: 100 x 50 covers x from 0 to 99 and y from 0 to 49.
  WriteBmp(folder.Path("skin.bmp"), 100, 50, 24, {}, QVector<uint>(100 * 50, qRgb(10, 20, 30)));
  // The bitmap on the next line goes to the same path and has to come after this one, since the
  // rows need a readable 10 x 10 image there.
  folder.Write("Graphics/Button.bmp", QByteArray());
  WriteBmp(folder.Path("Graphics/Button.bmp"), 10, 10, 24, {}, QVector<uint>(100, qRgb(1, 2, 3)));
  // Exactly twice 10 x 10, so rows that use Button.bmp get no warning about its @2x image.
  WriteBmp(folder.Path("Graphics/Button@2x.bmp"), 20, 20, 24, {}, QVector<uint>(400, 0u));
  WriteBmp(folder.Path("Graphics/Wide.bmp"), 10, 10, 24, {}, QVector<uint>(100, 0u));
  // Twice the height but three times the width: one wrong side is enough for a warning.
  WriteBmp(folder.Path("Graphics/Wide@2x.bmp"), 30, 20, 24, {}, QVector<uint>(600, 0u));
  WriteBmp(folder.Path("Graphics/Broken.bmp"), 10, 10, 24, {}, QVector<uint>(100, 0u));
  // Only the two signature bytes of a bitmap, with no header to take a size from. The plain
  // Broken.bmp is sound, so the warning can only be about the @2x image.
  folder.Write("Graphics/Broken@2x.bmp", QByteArray("BM"));
  // Far too large, as its header says; no pixels follow.
  WriteBmp(folder.Path("Graphics/Huge.bmp"), 10, 10, 24, {}, QVector<uint>(100, 0u));
  // 2 + 52 bytes make the 54 of a bitmap's two headers, 14 for the file and 40 for the image. What
  // is not set below stays zero, which for the compression field means plain pixels.
  QByteArray huge = QByteArray("BM") + QByteArray(52, '\0');
  // The image header's own size, then width and height. As three 32-bit values they fill bytes 14
  // to 25, just before the planes at 26.
  const qint32 header[] = {40, 12000, 12000};
  std::memcpy(huge.data() + 14, header, sizeof header);
  huge[10] = 54;  // where the pixels would start
  huge[26] = 1;   // planes
  huge[28] = 24;  // bits per pixel
  folder.Write("Graphics/Huge@2x.bmp", huge);
  // Four bytes are enough here, as the sound rows turn on whether a file is found and not on what
  // it holds.
  folder.Write("Sounds/Click.wav", QByteArray("RIFF"));
  TDesignModel design;
  // The checks take the loaded model as well as the file's own lines, so both must come from this
  // same file for the line numbers to fit.
  const QString file = folder.Path("Config.KEL");
  design.LoadDesign(file);
  QStringList warnings;
  for (const TLintWarning& warning : LintDesign(design, ReadDesignFile(file).lines))
    warnings << QStringLiteral("%1: %2").arg(warning.line).arg(warning.text);
  return warnings;
}

}  // namespace

// One data-driven test. A new kind of warning needs a new row, and a new file in Lint() only if
// the row names one that is not there yet.
class TestLint : public QObject {
  Q_OBJECT

 private slots:
  void warnsOncePerFault_data() {
    // The column names and types must match the QFETCH lines of the test.
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("warnings");
    // Names in another letter case and with backslashes are found, as the
    // browser finds them; every target and state exists.
    QTest::newRow("a sound design") << QStringList{"Object=Button",
                                                   "Name=Go",
                                                   "Parent=Main Dialog",
                                                   "Left=5",
                                                   "Top=5",
                                                   "Mask=graphics\\BUTTON.bmp",
                                                   "Sound=sounds\\click.WAV",
                                                   "Object=Action",
                                                   "Target=Main Dialog",
                                                   "Command=Set State",
                                                   "Parameter=normal,300,200",
                                                   "end",
                                                   "end",
                                                   "Object=Label",
                                                   "Name=Title",
                                                   "Parent=Main Dialog",
                                                   "Left=90",
                                                   "Top=40",
                                                   "Width=30",
                                                   "Height=20",
                                                   "end",
                                                   "Object=Edit",
                                                   "Name=Find",
                                                   "Style=Simple",
                                                   "Fontname=Arial",
                                                   "end",
                                                   "Object=Web",
                                                   "Object=Hooks",
                                                   "Hook=x",
                                                   "",
                                                   "Source=URL",
                                                   "Target=find",
                                                   "Command=Set Text",
                                                   "end",
                                                   "end",
                                                   "end"}
                                    << QStringList();
    QTest::newRow("key its kind does not know")
        << QStringList{"Object=Panel", "Name=P", "Colour=1", "end"}
        << QStringList{"12: unknown key \"Colour\" in a Panel record"};
    QTest::newRow("image not found")
        << QStringList{"Object=Panel", "Name=P", "Bitmap=gone.bmp", "end"}
        << QStringList{"12: image gone.bmp is not found"};
    QTest::newRow("button image not found")
        << QStringList{"Object=Button", "Name=B", "Touched=Graphics/gone.bmp", "end"}
        << QStringList{"12: image Graphics/gone.bmp is not found"};
    QTest::newRow("listed image not found")
        << QStringList{"Object=Bitmaps", "skin.bmp", "gone.bmp", "end"}
        << QStringList{"12: image gone.bmp is not found"};
    // What counts is the key, not the look of the value: the same gone.bmp is reported under
    // Bitmap and Touched but not under Hint.
    QTest::newRow("text that looks like a file")
        << QStringList{"Object=Button", "Name=B", "Hint=gone.bmp", "end"} << QStringList();
    QTest::newRow("sound not found")
        << QStringList{"Object=MainDialog", "StartSound=<NoSound>", "ExitSound=bye.wav", "end"}
        << QStringList{"12: sound bye.wav is not found"};
    QTest::newRow("action aimed at nothing")
        << QStringList{"Object=Button", "Name=B", "Object=Action", "Command=Show", "Target=Nobody",
                       "end",           "end"}
        << QStringList{"14: the target Nobody names no object"};
    // The fixed names must match letter for letter as targets, while the sound design reaches its
    // edit Find through "find" without a warning.
    QTest::newRow("the main web view in other letters")
        << QStringList{"Object=Button",
                       "Name=B",
                       "Object=Action",
                       "Command=Back",
                       "Target=main web",
                       "end",
                       "end"}
        << QStringList{
               "14: the target main web runs nothing: only \"Main Web\" as written names it"};
    QTest::newRow("the main dialog in other letters")
        << QStringList{"Object=Button",
                       "Name=B",
                       "Object=Action",
                       "Command=Exit",
                       "Target=MAIN DIALOG",
                       "end",
                       "end"}
        << QStringList{
               "14: the target MAIN DIALOG runs nothing: only \"Main Dialog\" as written names it"};
    QTest::newRow("hook aimed at nothing") << QStringList{"Object=Toolweb",
                                                          "Name=T",
                                                          "Object=Hooks",
                                                          "Hook=a",
                                                          "Target=Lost",
                                                          "Source=URL",
                                                          "end",
                                                          "Hook=b",
                                                          "",
                                                          "Target=Ghost",
                                                          "end",
                                                          "end",
                                                          "end"}
                                           << QStringList{"19: the target Ghost names no object"};
    QTest::newRow("state switch to no state")
        << QStringList{"Object=Button",
                       "Name=B",
                       "Object=Action",
                       "Target=Main Dialog",
                       "Command=Change State",
                       "Parameter=Gone,300,200",
                       "end",
                       "end"}
        << QStringList{"13: \"Change State\" names no state: Gone"};
    QTest::newRow("popped state that is no state")
        << QStringList{"Object=MainDialog", "PoppedState=Nowhere", "end"}
        << QStringList{"11: PoppedState names no state: Nowhere"};
    // The Normal state of kBase escapes this warning in every row because NormalState names it.
    QTest::newRow("state nothing switches to")
        << QStringList{"Object=State", "Name=Spare", "endState"}
        << QStringList{"11: nothing switches to the state Spare"};
    // State names are compared without regard to case, so NORMAL repeats Normal. The repeat gives
    // this one warning and not also the one for a state nothing switches to.
    QTest::newRow("second state of a name")
        << QStringList{"Object=State", "Name=NORMAL", "endState"}
        << QStringList{"11: a second state named NORMAL: only the first is switched to"};
    // The later object gets the warning, and its text points back to the name line of the earlier
    // one.
    QTest::newRow("second object of a name")
        << QStringList{"Object=Label", "Name=Tag", "end", "Object=Panel", "Name=tag", "end"}
        << QStringList{"14: the name tag is taken by line 11, which wins"};
    // Case does not matter here, unlike in a target: "main web" as an object's name still clashes
    // with Main Web.
    QTest::newRow("a fixed object's name")
        << QStringList{"Object=Label", "Name=main web", "end"}
        << QStringList{"11: main web is the name of a fixed object, which wins"};
    QTest::newRow("edit keys before its style")
        << QStringList{"Object=Edit",  "Name=E",          "Fontname=Arial",
                       "Visible=1",    "Alignment=right", "ThreeD=1",
                       "Style=Simple", "Fontheight=-12",  "end"}
        << QStringList{"12: Fontname before the edit's Style line does nothing",
                       "13: Visible before the edit's Style line does nothing",
                       "14: Alignment before the edit's Style line does nothing",
                       "15: ThreeD before the edit's Style line does nothing"};
    // The skin's last column is 99, so a button at Left=100 is just outside. The record gives no
    // size; the 10 x 10 mask is there to supply one. The warning is placed on the record's first
    // line.
    QTest::newRow("button off its skin")
        << QStringList{"Object=Button",
                       "Name=Far",
                       "Parent=Main Dialog",
                       "Left=100",
                       "Top=0",
                       "Mask=Graphics/Button.bmp",
                       "end"}
        << QStringList{"10: button Far lies wholly outside its skin of 100x50"};
    // From -20 with a height of 20 the label ends at 0, just above the skin. Lying partly outside
    // is accepted: the sound design's label runs from 90 to 120 across and from 40 to 60 down.
    QTest::newRow("label off its skin")
        << QStringList{"Object=Label", "Name=Low", "Parent=Main Dialog", "Left=0",
                       "Top=-20",      "Width=40", "Height=20",          "end"}
        << QStringList{"10: label Low lies wholly outside its skin of 100x50"};
    // The @2x images beside the button's in the sound design are twice its
    // size; these are not, and the image is drawn scaled instead.
    QTest::newRow("@2x images the browser leaves aside")
        << QStringList{"Object=Button",
                       "Name=W",
                       "Parent=Main Dialog",
                       "Mask=graphics\\wide.BMP",
                       "Touched=Graphics/Broken.bmp",
                       "end"}
        << QStringList{"13: image graphics\\wide@2x.BMP is 30x20, not twice the image's 10x10",
                       "14: image Graphics/Broken@2x.bmp cannot be read as an image"};
    // Told by its header, never decoded.
    QTest::newRow("an @2x image past the size limit")
        << QStringList{"Object=Button", "Name=H", "Parent=Main Dialog", "Mask=Graphics/Huge.bmp",
                       "end"}
        << QStringList{
               "13: image Graphics/Huge@2x.bmp is 12000x12000, not twice the image's 10x10"};
    // A record that gives no size is placed nowhere and is not off its skin.
    QTest::newRow("label without a size")
        << QStringList{"Object=Label", "Name=Bare", "Parent=Main Dialog", "end"} << QStringList();
  }

  void warnsOncePerFault() {
    QFETCH(QStringList, records);
    QFETCH(QStringList, warnings);
    // The whole lists are compared, so an extra warning, a missing one or a different order fails
    // the row.
    QCOMPARE(Lint(records), warnings);
  }
};

// The class with Q_OBJECT is declared in a .cpp file, so the output of moc has to be included
// below, after the class.
QTEST_MAIN(TestLint)
#include "tst_lint.moc"
