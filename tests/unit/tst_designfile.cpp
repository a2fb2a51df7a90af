// Reading a design file: line splitting, the header, scrambling and decoding.
#include <QRandomGenerator>
#include <QtTest>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "DesignFixture.h"
#include "base/DesignErrors.h"
#include "base/DesignScrambling.h"
#include "base/Windows1252.h"
#include "design/DesignFile.h"
#include "design/DesignModulus.h"

namespace {

// Collects the lines in decoded form, without their breaks, so that a whole split can be compared
// with one list.
QStringList LinesOf(const TDesignLines& lines) {
  QStringList out;
  for (int i = 0; i < lines.Count(); ++i) out << lines.Line(i);
  return out;
}

// The rotation written straight from its rule, one byte at a time.
QByteArray UnscrambledByRule(QByteArray line, int lineIndex, int modulus) {
  for (int k = 0; k < line.size(); ++k) {
    // Taken as unsigned, since a plain char above 127 may be negative and would then not be what
    // the range check expects.
    const int c = static_cast<unsigned char>(line[k]);
    // A byte outside 32 to 126 is left as it is but still counts as a position, so the bytes after
    // it keep their own shift.
    if (c < 32 || c > 126) continue;
    int r = c - (lineIndex % modulus + (k + 1) % modulus);
    // One wrap is enough for the moduli tested: under 48 the shift is at most 47 + 47 = 94, so the
    // lowest result is 32 - 94 + 95 = 33.
    if (r < 32) r += 95;
    line[k] = char(r);
  }
  return line;
}

// Lines of every byte value and of lengths around the 16- and 32-byte windows.
QList<QByteArray> RandomLines(int count, quint32 seed) {
  // The same seed gives the same lines again, so a failing case can be repeated.
  QRandomGenerator random(seed);
  QList<QByteArray> lines;
  for (int i = 0; i < count; ++i) {
    // The upper bound is not included: lengths run from 0 to 69, empty lines among them.
    QByteArray line(random.bounded(0, 70), Qt::Uninitialized);
    for (char& c : line) {
      // Draws 1 to 255, so no NUL. A CR or LF would cut the line in two and upset the count, hence
      // the tab in its place.
      c = char(random.bounded(1, 256));
      if (c == '\r' || c == '\n') c = '\t';
    }
    lines << line;
  }
  return lines;
}

// The break after the last line adds no line of its own, so splitting the result gives as many
// lines as the list holds.
QByteArray Joined(const QList<QByteArray>& lines) {
  return lines.join("\r\n") + "\r\n";
}

}  // namespace

class TestDesignFile : public QObject {
  Q_OBJECT

 private slots:
  void splitsLines_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("lone CR and LF") << QByteArray("a\rb\nc") << QStringList{"a", "b", "c"};
    QTest::newRow("LF then CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("final break adds no line") << QByteArray("a\n") << QStringList{"a"};
    QTest::newRow("final CR adds no line") << QByteArray("a\r") << QStringList{"a"};
    QTest::newRow("two final breaks") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
    QTest::newRow("empty text") << QByteArray("") << QStringList{};
    QTest::newRow("only a break") << QByteArray("\n") << QStringList{""};
    // The length is passed because a text built from the bare literal would already stop at the
    // NUL, and the case would test nothing.
    QTest::newRow("NUL ends the text") << QByteArray("a\nb\0c\nd", 7) << QStringList{"a", "b"};
    QTest::newRow("NUL after a break") << QByteArray("a\n\0b", 4) << QStringList{"a"};
    QTest::newRow("NUL first") << QByteArray("\0a", 2) << QStringList{};
    QTest::newRow("nothing trimmed") << QByteArray(" a =b \t\r\n") << QStringList{" a =b \t"};
    // Long enough for the 64-byte block scan, with breaks at its edges.
    const QByteArray edge =
        QByteArray(63, 'x') + "\r\n" + QByteArray(62, 'y') + "\r" + QByteArray(70, 'z');
    // The first CR is byte 63 and its LF byte 64, so the pair lies across the edge and must still
    // be one break. The second CR is byte 127, the last of its block, with no LF after it.
    QTest::newRow("CR LF across a block edge")
        << edge << QStringList{QString(63, 'x'), QString(62, 'y'), QString(70, 'z')};
    // The NUL is byte 71 and an LF follows at 72, in the same block: a break found behind the NUL
    // must not make a line.
    const QByteArray nulInBlock = QByteArray(40, 'x') + "\n" + QByteArray(30, 'y') +
                                  QByteArray(1, '\0') + "\nz" + QByteArray(80, 'w');
    QTest::newRow("NUL inside a block")
        << nulInBlock << QStringList{QString(40, 'x'), QString(30, 'y')};
  }
  void splitsLines() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, lines);
    QCOMPARE(LinesOf(TDesignLines::Split(text)), lines);
  }

  // One key found in the raw text must be the line Split would give.
  void findsTheLastLineWithAPrefix_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("rest");  // "-" for no such line
    QTest::newRow("first line") << QByteArray("UA=one\r\nx") << QByteArray("one");
    QTest::newRow("the last wins") << QByteArray("UA=one\nUA=two\r\n") << QByteArray("two");
    QTest::newRow("after a lone CR") << QByteArray("x\rUA=cr") << QByteArray("cr");
    // Found but empty, which differs from not found; UAX= after it must not pass for the key.
    QTest::newRow("empty value") << QByteArray("x\nUA=\r\nUAX=y") << QByteArray("");
    QTest::newRow("inside a line") << QByteArray("x UA=no\nxUA=no") << QByteArray("-");
    QTest::newRow("behind a NUL") << QByteArray("UA=yes\n\0UA=no", 13) << QByteArray("yes");
    QTest::newRow("cut by a NUL") << QByteArray("UA=ab\0c", 7) << QByteArray("ab");
    QTest::newRow("none") << QByteArray("a\nb") << QByteArray("-");
  }
  void findsTheLastLineWithAPrefix() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, rest);
    // No result is turned into "-", so that it stays apart from an empty value.
    const std::optional<QByteArrayView> found = LastLineStartingWith(text, "UA=");
    QCOMPARE(found ? found->toByteArray() : QByteArray("-"), rest);
    // The same search done over the split lines, keeping the last match. It holds the expected
    // value itself to what Split gives, so the two ways of reading cannot drift apart.
    QString last = "-";
    for (const QString& line : LinesOf(TDesignLines::Split(text)))
      if (line.startsWith("UA=")) last = line.mid(3);
    QCOMPARE(QString::fromLatin1(rest), last);
  }

  void keepsBreaksForAByteExactJoin() {
    const QByteArray text =
        QByteArray("head\r\na\rb\n\nc\r\n") + QByteArray(100, 'q') + QByteArray("\0x\r", 3);
    // With false a NUL is kept as a byte of its line. By default it would end the text, and the
    // join would lose the x and the CR behind it.
    const TDesignLines lines = TDesignLines::Split(text, false);
    QCOMPARE(lines.Join(), text);
    QCOMPARE(lines.Break(0).toByteArray(), QByteArray("\r\n"));
    QCOMPARE(lines.Break(1).toByteArray(), QByteArray("\r"));
    QCOMPARE(lines.Break(lines.Count() - 1).toByteArray(), QByteArray("\r"));
  }

  void slicesLinesAsTheyWere_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::newRow("inner lines, every kind of break") << 1 << 3;
    QTest::newRow("to the last line") << 3 << 2;
    QTest::newRow("all") << 0 << 5;
    QTest::newRow("none") << 2 << 0;
  }
  void slicesLinesAsTheyWere() {
    QFETCH(int, first);
    QFETCH(int, count);
    const TDesignLines lines = TDesignLines::Split("a\r\nbb\rc\n\r\nlast");
    const TDesignLines part = lines.Slice(first, count);
    QCOMPARE(LinesOf(part), LinesOf(lines).mid(first, count));
    // The slice has a bound of its own: the index count is an error even where the whole text has
    // a further line there.
    QVERIFY_THROWS_EXCEPTION(EListError, part.Line(count));
  }

  void readsPastTheLastLineAsAnError() {
    const TDesignLines lines = TDesignLines::Split("a\nb\n");
    QVERIFY_THROWS_EXCEPTION(EListError, lines.Line(2));
  }

  void unscramblesOnlyBehindTheExactHeader_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("scrambled");
    QTest::newRow("exact") << QByteArray("Kelvaro=V2.0E") << true;
    QTest::newRow("trailing blank") << QByteArray("Kelvaro=V2.0E ") << false;
    QTest::newRow("small first letter") << QByteArray("kelvaro=V2.0E") << false;
    QTest::newRow("other header") << QByteArray("Kelvaro=V1.0") << false;
  }
  void unscramblesOnlyBehindTheExactHeader() {
    QFETCH(QByteArray, header);
    QFETCH(bool, scrambled);
    const QByteArray plain = header + "\r\nline one\r\nObject=Button\r\nName=Back\r\nend\r\n";
    TDesignLines lines = TDesignLines::Split(plain);
    ScrambleDesign(lines, kScrambleModulus);
    const QByteArray stored = lines.Join();

    const TDesignText design = ParseDesignText(stored);
    QCOMPARE(design.scrambled, scrambled);
    // Behind any other header the scrambled body has to come out exactly as it was stored.
    QCOMPARE(design.lines.Join(), scrambled ? plain : stored);
    QCOMPARE(design.lines.Line(0), QString::fromLatin1(header));
  }

  void unscramblingMatchesItsRuleAndRoundTrips_data() {
    QTest::addColumn<int>("modulus");
    // Modulus 1 shifts nothing, since every remainder is 0. The values 16 and 17 lie around the
    // length of a 16-byte window, where the shifts start again at or near its edge.
    for (int m : {1, 2, 7, 13, 16, 17, 31, 48}) QTest::addRow("modulus %d", m) << m;
  }
  void unscramblingMatchesItsRuleAndRoundTrips() {
    QFETCH(int, modulus);
    const QList<QByteArray> original = RandomLines(300, quint32(modulus));
    TDesignLines lines = TDesignLines::Split(Joined(original), false);
    UnscrambleDesign(lines, modulus);
    QCOMPARE(lines.Count(), original.size());
    for (int i = 0; i < original.size(); ++i) {
      const QByteArray expected = i == 0 ? original[i] : UnscrambledByRule(original[i], i, modulus);
      QCOMPARE(lines.Bytes(i).toByteArray(), expected);
      for (int k = 0; k < expected.size(); ++k) {
        const int before = static_cast<unsigned char>(original[i][k]);
        const int after = static_cast<unsigned char>(expected[k]);
        if (before < 32 || before > 126)
          QCOMPARE(after, before);  // tabs, control bytes and bytes above 126 untouched
        else
          QVERIFY(after >= 32 && after <= 126);
      }
    }
    // Scrambling again with the same modulus must undo the step above byte for byte, breaks
    // included.
    ScrambleDesign(lines, modulus);
    QCOMPARE(lines.Join(), Joined(original));
  }

  void findsTheModulusADesignWasScrambledWith_data() {
    QTest::addColumn<int>("writtenWith");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("found");
    // A short line reads the same under every modulus above its line index
    // and length; further down only the right modulus keeps giving object
    // lines.
    const QByteArray design = "Comment\r\n" + QByteArray("Caption=x\r\n").repeated(18) +
                              QByteArray("Object=Web\r\nStartpage=x\r\nend\r\n").repeated(40);
    QTest::newRow("shared modulus") << kScrambleModulus << design << kScrambleModulus;
    QTest::newRow("another modulus") << 7 << design << 7;
    QTest::newRow("the largest") << 48 << design << 48;
    QTest::newRow("no object line: shared modulus")
        << 7 << QByteArray("a\r\nb=c\r\n") << kScrambleModulus;
  }
  void findsTheModulusADesignWasScrambledWith() {
    QFETCH(int, writtenWith);
    QFETCH(QByteArray, body);
    QFETCH(int, found);
    TDesignLines lines = TDesignLines::Split(QByteArray(kScrambledHeader) + "\r\n" + body);
    ScrambleDesign(lines, writtenWith);
    const TDesignText design = ParseDesignText(lines.Join());
    QCOMPARE(design.modulus, found);
    // Where the modulus could not be found, the text was unscrambled with another one and cannot
    // match the body.
    if (found == writtenWith)
      QCOMPARE(design.lines.Join(), QByteArray(kScrambledHeader) + "\r\n" + body);
  }

  void decodesWindows1252_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("Back") << QStringLiteral("Back");
    QTest::newRow("euro and quotes")
        << QByteArray("\x80\x93x\x94") << QStringLiteral("\u20AC\u201Cx\u201D");
    QTest::newRow("latin-1 range")
        << QByteArray("caf\xE9 \xFF") << QStringLiteral("caf\u00E9 \u00FF");
    // Bytes without a character in the code page become the control characters of the same number,
    // so nothing is lost or replaced.
    QTest::newRow("unassigned stays") << QByteArray("\x81\x9D") << QStringLiteral("\u0081\u009D");
  }
  void decodesWindows1252() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecodeWindows1252(bytes), text);
  }

  void reportsAMissingFileWithoutALine() {
    try {
      ReadDesignFile(QStringLiteral("/nonexistent/Config.KEL"));
      QFAIL("no error");
    } catch (const EDesignError& e) {
      QCOMPARE(e.Line(), 0);
      QVERIFY(e.Message().startsWith(QStringLiteral("/nonexistent/Config.KEL: cannot open")));
    }
  }

  // A FIFO would block the open for good, a sparse file of 2 GiB would be
  // allocated whole: both are refused by the file as a whole.
  void refusesFilesItCannotTake_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("fifo") << "fifo"
                          << "not a regular file";
    QTest::newRow("folder") << "folder"
                            << "not a regular file";
    // One byte above the limit, so a check that is off by one would show.
    QTest::newRow("just over the limit") << "over"
                                         << "larger than 64 MB";
    QTest::newRow("2 GiB") << "2GiB"
                           << "larger than 64 MB";
  }
  void refusesFilesItCannotTake() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Config.KEL"));
    if (kind == QLatin1String("fifo")) {
#ifdef Q_OS_UNIX
      // Nothing ever writes to this FIFO, so a reader that simply opened it would hang the test
      // instead of failing it.
      QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
#else
      QSKIP("no FIFOs here");
#endif
    } else if (kind == QLatin1String("folder")) {
      QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Config.KEL")));
    } else {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // The qint64 keeps the product in 64 bits: 2147483648 is one more than a 32-bit int can
      // hold.
      QVERIFY(file.resize(kind == QLatin1String("over") ? kMaxDesignBytes + 1
                                                        : qint64(2) * 1024 * 1024 * 1024));
    }
    try {
      ReadDesignFile(path);
      QFAIL("no error");
    } catch (const EDesignError& e) {
      QCOMPARE(e.Line(), 0);
      QVERIFY2(e.Message() == path + QStringLiteral(": the design file is ") + reason,
               qPrintable(e.Message()));
    }
  }

  // Files that report a size of 0 are read to their end all the same.
  void readsAFileThatReportsNoSize() {
    const QFileInfo info(QStringLiteral("/proc/self/status"));
    if (!info.exists()) QSKIP("no /proc");
    // Makes sure of the premise: if the file reported its size, the read below would prove nothing
    // about files that do not.
    QCOMPARE(info.size(), 0);
    const QByteArray bytes = ReadDesignBytes(info.filePath());
    QVERIFY(bytes.startsWith("Name:"));
  }
};

QTEST_GUILESS_MAIN(TestDesignFile)
#include "tst_designfile.moc"
