// keltool: checking, scrambling and unscrambling designs.
#include <QtTest>

#include "DesignFile.h"
#include "DesignFixture.h"
#include "ProgramRun.h"

namespace {

const QString kKeltool = QStringLiteral(KELTOOL_BINARY);

// Runs keltool to its end; returns the exit code and fills stdout.
int Keltool(const QStringList& arguments, QString* out = nullptr, QString* err = nullptr) {
  QProcess process;
  process.start(kKeltool, arguments);
  if (!process.waitForFinished(30000)) return -1;
  if (out) *out = QString::fromLocal8Bit(process.readAllStandardOutput());
  if (err) *err = QString::fromLocal8Bit(process.readAllStandardError());
  return process.exitCode();
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestKeltool : public QObject {
  Q_OBJECT

 private slots:
  void checksTheDemoDesign() {
    QString out;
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
    QCOMPARE(Keltool({"check", folder.Path("Config.KEL")}, &out, &err), 0);
    QCOMPARE(err.trimmed(),
             folder.Path("Config.KEL") + ":5: unknown key \"Colour\" in a MainDialog record");
    QVERIFY(out.contains(QStringLiteral("objects: 2")));
  }

  void refusesWrongWords() { QCOMPARE(Keltool({"shuffle", "a", "b"}), 2); }

  // Breaks of every kind, tabs, bytes above 126 and a NUL all come back.
  void scramblesAndUnscramblesByteForByte() {
    const QByteArray plain =
        QByteArray(kScrambledHeader) + "\r\ncomment \xE9\xFF\tx\rObject=Button\nName=Back\r\n" +
        QByteArray("Caption=a long line that takes more than two windows, ~!@#\r\n") +
        QByteArray("end\0trailing\r\nend", 17);
    TDesignFolder folder(plain);
    const QString in = folder.Path("Config.KEL");
    const QString scrambled = folder.Path("scrambled.KEL");
    const QString back = folder.Path("back.KEL");
    QCOMPARE(Keltool({"scramble", in, scrambled}), 0);
    const QByteArray stored = ReadAll(scrambled);
    QCOMPARE(stored.size(), plain.size());
    QVERIFY(stored != plain);
    QVERIFY(stored.startsWith(QByteArray(kScrambledHeader) + "\r\n"));
    QCOMPARE(stored.mid(15 + 8, 3), QByteArray("\xE9\xFF\t"));  // not printable: as it was
    QCOMPARE(Keltool({"unscramble", scrambled, back}), 0);
    QCOMPARE(ReadAll(back), plain);

    // The browser's reader sees in the scrambled file what the plain one says.
    const TDesignText design = ReadDesignFile(scrambled);
    QVERIFY(design.scrambled);
    QCOMPARE(design.lines.Line(3), QStringLiteral("Name=Back"));
  }

  void notesAFileTheBrowserReadsAsPlain() {
    TDesignFolder folder(DesignBytes({"Plain header", "", "Object=Web", "end"}));
    QString err;
    QCOMPARE(
        Keltool({"scramble", folder.Path("Config.KEL"), folder.Path("out.KEL")}, nullptr, &err), 0);
    QVERIFY(err.contains(QStringLiteral("reads this file as plain")));
  }
};

QTEST_GUILESS_MAIN(TestKeltool)
#include "tst_keltool.moc"
