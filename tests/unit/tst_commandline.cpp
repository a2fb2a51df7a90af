// The browser's command line: what is run, what is answered, what is wrong.
#include <QtTest>

#include "shell/CommandLine.h"

class TestCommandLine : public QObject {
  Q_OBJECT

 private slots:
  void readsTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("designFile");
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("text");  // the start of the text, for what is not run
    // The verdicts travel through the table as int, which the test library can store and print
    // without the enum being registered.
    const int run = TCommandLine::clRun;
    const int answered = TCommandLine::clAnswered;
    const int wrong = TCommandLine::clWrong;
    QTest::newRow("nothing") << QStringList{} << run << "" << QStringList{} << "";
    QTest::newRow("two parameters") << QStringList{"http://a/", "second"} << run << ""
                                    << QStringList{"http://a/", "second"} << "";
    QTest::newRow("a design and two parameters")
        << QStringList{"--design", "d/Config.KEL", "http://a/", "second"} << run << "d/Config.KEL"
        << QStringList{"http://a/", "second"} << "";
    QTest::newRow("a design after the parameters, with =")
        << QStringList{"http://a/", "--design=d.kel"} << run << "d.kel" << QStringList{"http://a/"}
        << "";
    QTest::newRow("watching a design")
        << QStringList{"--watch", "--design", "d.kel"} << run << "d.kel" << QStringList{} << "";
    // The -- ends the options and is itself dropped, so -x arrives as a plain parameter and not as
    // an unknown option.
    QTest::newRow("a parameter that looks like an option, after --")
        << QStringList{"--", "-x", "y"} << run << "" << QStringList{"-x", "y"} << "";
    QTest::newRow("help") << QStringList{"--help"} << answered << "" << QStringList{}
                          << "usage: veneer [--design FILE] [--watch] [URL SECOND]\n";
    QTest::newRow("version") << QStringList{"-v"} << answered << "" << QStringList{}
                             << "veneer 9.8.7\n";
    // Before the application object has taken the toolkit's options out.
    QTest::newRow("version among the toolkit's options")
        << QStringList{"-platform", "xcb", "--version"} << answered << "" << QStringList{}
        << "veneer 9.8.7\n";
    // Read as a row of letters, this would begin with -v and be answered with the version. It has
    // to be taken as one long name, which is unknown.
    QTest::newRow("a word of one dash is no row of letters")
        << QStringList{"-verbose"} << wrong << "" << QStringList{}
        << "veneer: Unknown option 'verbose'.\nusage: veneer";
    // When the line is wrong, the words u and s are not handed on as parameters.
    QTest::newRow("an unknown option") << QStringList{"--bogus", "u", "s"} << wrong << ""
                                       << QStringList{} << "veneer: Unknown option 'bogus'.";
    QTest::newRow("a design without its file")
        << QStringList{"--design"} << wrong << "" << QStringList{}
        << "veneer: Missing value after '--design'.";
    // Unlike the row before, a value is given here, only an empty one, so the message is a
    // different one.
    QTest::newRow("a design with an empty name")
        << QStringList{"--design="} << wrong << "" << QStringList{}
        << "veneer: --design needs a file\nusage:";
  }
  void readsTheCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, verdict);
    QFETCH(QString, designFile);
    QFETCH(QStringList, parameters);
    QFETCH(QString, text);
    // The program's own path stands first, as in the arguments of a real start, and must not turn
    // up among the parameters.
    const TCommandLine line =
        ReadCommandLine(QStringList{"/usr/bin/veneer"} + arguments, QStringLiteral("9.8.7"));
    QCOMPARE(int(line.verdict), verdict);
    // A line that is run must leave no text at all. For the others the start is enough, so the
    // table need not repeat the whole usage text.
    QVERIFY2(text.isEmpty() ? line.text.isEmpty() : line.text.startsWith(text),
             qPrintable(line.text));
    QCOMPARE(line.designFile, designFile);
    QCOMPARE(line.parameters, parameters);
    // The expected value comes from the arguments themselves, so each row without --watch also
    // checks that the flag stays off.
    QCOMPARE(line.watch, arguments.contains(QStringLiteral("--watch")));
  }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
