// The value forms that design records share.
#include <QGuiApplication>
#include <QPalette>
#include <QtTest>

#include "base/DesignErrors.h"
#include "base/ValueForms.h"

// Checks text and number conversions against tables of inputs: strict integers, booleans, colours
// and anchor words. Qt Test runs each slot ending in _data first to fill a table, then runs the
// slot of the same name once per row. QFETCH finds a column by name and type, so the two slots of
// a pair must agree on both. The rows share no state.
class TestValues : public QObject {
  Q_OBJECT

 private slots:
  void convertsStrictDecimalIntegers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("negative") << "-15" << true << -15;
    QTest::newRow("plus sign") << "+7" << true << 7;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    // 2147483648 does not fit an int, so the minus is applied to a long long and the result is
    // narrowed to the column's type.
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
    // One past the largest int must throw, not wrap. In rejected rows the 0 only fills the column
    // and is not compared.
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("many digits") << "99999999999999999999" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("leading blank") << " 5" << false << 0;
    QTest::newRow("trailing blank") << "5 " << false << 0;
    QTest::newRow("hex") << "0x10" << false << 0;
    QTest::newRow("pascal hex") << "$10" << false << 0;
    QTest::newRow("decimal point") << "1.5" << false << 0;
    // Unicode counts these as decimal digits, so a test such as QChar::isDigit would let them
    // through.
    QTest::newRow("arabic-indic digits") << QStringLiteral("\u0661\u0662") << false << 0;
  }
  void convertsStrictDecimalIntegers() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    if (valid)
      QCOMPARE(StrToInt(text), value);
    else
      QVERIFY_THROWS_EXCEPTION(EConvertError, StrToInt(text));
  }

  // Unlike StrToInt, other text is no error here: it reads as false, even "true" or "1" with a
  // blank after it.
  void takesOnlyOneAsTrue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("true") << "true" << false;
    QTest::newRow("1 with blank") << "1 " << false;
  }
  void takesOnlyOneAsTrue() {
    QFETCH(QString, text);
    QFETCH(bool, value);
    QCOMPARE(StrToBool(text), value);
  }

  void readsColours_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("color");
    // Red sits in the low byte, the reverse of Qt's 0xRRGGBB: 0x0000FF gives red 255.
    QTest::newRow("red is the low byte") << 0x0000FF << QColor(255, 0, 0);
    QTest::newRow("blue is the third byte") << 0xFF0000 << QColor(0, 0, 255);
    QTest::newRow("magenta key") << 0xFF00FF << QColor(255, 0, 255);
    QTest::newRow("button face by index 15")
        << int(0x8000000F) << QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
    // As 32 bits, -16777201 is 0xFF00000F: the index is again 15, though the top byte is FF
    // instead of 80.
    QTest::newRow("button face as written by the tool")
        << -16777201 << QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
    QTest::newRow("window text by index 8")
        << int(0x80000008) << QGuiApplication::palette().color(QPalette::Active, QPalette::Text);
  }
  void readsColours() {
    QFETCH(int, value);
    QFETCH(QColor, color);
    QCOMPARE(ColorFromDesign(value), color);
  }

  void readsAnchorWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("anchors");
    QTest::newRow("left top") << "left,top"
                              << "LT..";
    // Words count wherever they stand: "akLeft" does not match because of its capital, but the
    // later "left" does.
    QTest::newRow("all four") << "akLeft? no: left top right bottom"
                              << "LTRB";
    QTest::newRow("right bottom") << "[bottom,right]"
                                  << "..RB";
    QTest::newRow("capitals do not count") << "Left,Top"
                                           << "....";
    QTest::newRow("empty") << ""
                           << "....";
  }
  void readsAnchorWords() {
    QFETCH(QString, text);
    QFETCH(QString, anchors);
    const TAnchors a = AnchorsFromValue(text);
    // One letter or dot per side, so a failure shows all four sides at once.
    const QString got = QString(a.left ? "L" : ".") + (a.top ? "T" : ".") + (a.right ? "R" : ".") +
                        (a.bottom ? "B" : ".");
    QCOMPARE(got, anchors);
  }
};

// The application object made here must exist before the colour rows read the palette.
QTEST_MAIN(TestValues)
#include "tst_values.moc"
