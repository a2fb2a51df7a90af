// The browser program itself: bad designs, start pages, the user agent and
// the trace, with the real engine in a real X server.
#include <QHostAddress>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "BmpWriter.h"
#include "DesignFixture.h"
#include "LocalServer.h"
#include "ProgramRun.h"
#include "base/DesignScrambling.h"
#include "design/DesignFile.h"
#include "design/DesignModulus.h"

namespace {

// The path of the built program, set by the build through a macro. The tests start this binary as
// a process of its own, and one of them copies it, so nothing of the browser runs inside the test
// process.
const QString kVeneer = QStringLiteral(VENEER_BINARY);

// An environment with a single entry, which makes Qt draw to memory instead of to an X server. It
// suits starts that are expected to end before a window matters; tests that look at windows,
// clicks or loaded pages do not use it.
QProcessEnvironment Headless() {
  QProcessEnvironment env;
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return env;
}

QByteArray DesignWithStartPage(const QString& startPage) {
  return DesignBytes({"Veneer test design", "", "Object=Web", "Startpage=" + startPage, "end"});
}

}  // namespace

// Each test writes a design into a folder of its own, starts the program there as a child process,
// and judges it by its exit status and the lines it prints. The wording of those trace lines is
// therefore a contract: most tests compare a whole line, so changing one in the program means
// changing it here. The slots ending in _data fill the table from which Qt Test runs the slot of
// the same name once per row.
class TestProgram : public QObject {
  Q_OBJECT

 private slots:
  // Runs before all other slots. A failure here makes Qt Test skip them, so a missing display is
  // reported once instead of as a series of timeouts.
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
      QFAIL("needs an X server: run the tests under xvfb-run");
  }

  // Every way a design can be bad ends the start with status 1 and the place.
  void refusesBadDesigns_data() {
    // The number after the file name is the line the message blames, counted from 1 with the
    // header and blank lines included. In the last row "Left=twelve" is the fifth line because the
    // blank fourth one counts too.
    QTest::addColumn<QByteArray>("design");
    QTest::addColumn<QString>("message");
    // A null array stands for "no file at all", unlike the empty but non-null one in the next row,
    // which leaves a file of zero bytes. The test tells the two apart with isNull(); isEmpty()
    // would be true for both.
    QTest::newRow("missing file") << QByteArray() << "Config.KEL: cannot open the design file";
    QTest::newRow("empty file") << QByteArray("")
                                << "Config.KEL:1: the design file has fewer than two lines";
    QTest::newRow("one line") << QByteArray("Kelvaro=V2.0E")
                              << "Config.KEL:2: the design file has fewer than";
    QTest::newRow("record without end")
        << DesignBytes({"h", "", "Object=Label", "Name=A"})
        << "Config.KEL:3: the Label record that opens here has no closing \"end\"";
    QTest::newRow("state without endState")
        << DesignBytes({"h", "", "", "Object=State", "Name=S", "end"})
        << "Config.KEL:4: the State record";
    QTest::newRow("integer key with text")
        << DesignBytes({"h", "", "Object=MainDialog", "", "Left=twelve", "end"})
        << "Config.KEL:5: 'twelve' is not a valid integer value";
  }
  void refusesBadDesigns() {
    QFETCH(QByteArray, design);
    QFETCH(QString, message);
    TDesignFolder folder(design);
    // The folder is made with a design file in it, so the row without one has to take it away
    // again before the program starts.
    if (design.isNull()) QFile::remove(folder.Path(QStringLiteral("Config.KEL")));
    TProgramRun run(kVeneer, folder.Path(), {}, Headless());
    QCOMPARE(run.WaitForExit(), 1);
    // The expected text may be just the beginning of the line, as in the "one line" row. On
    // failure all the output is printed, since the message alone would not show what the program
    // said instead.
    QVERIFY2(!run.WaitForLine(message).isEmpty(), qPrintable(run.Lines().join('\n')));
  }

  // keltool's check gives every design the verdict and the message that
  // starting the browser on it gives.
  void checksAsTheBrowserStarts_data() {
    // An empty message means the design is good: keltool must return 0 and the browser must get as
    // far as its window. Any other message must come from both programs word for word.
    QTest::addColumn<QByteArray>("design");
    QTest::addColumn<QString>("message");
    QTest::newRow("a good design with a normal state")
        << DesignBytes({"h", "", "Object=MainDialog", "NormalState=N", "end", "Object=State",
                        "Name=N", "Object=MainDialog", "Width=300", "end", "endState"})
        << "";
    QTest::newRow("invisible colour that is no number")
        << DesignBytes({"h", "", "Object=MainDialog", "InvisibleColor=zz", "end"})
        << "Config.KEL:4: 'zz' is not a valid integer value";
    QTest::newRow("main web z-order that is no number")
        << DesignBytes({"h", "", "Object=Web", "ZOrder=top", "end"})
        << "Config.KEL:4: 'top' is not a valid integer value";
    // State "Later" holds a bad width, yet the verdict is good: only the normal state N is applied
    // at the start, and values in other states are not looked at until a switch. A check that went
    // through every state would be stricter than the browser and fail this row.
    QTest::newRow("a bad value in a state only a later switch applies")
        << DesignBytes({"h", "", "Object=MainDialog", "NormalState=N", "end", "Object=State",
                        "Name=N", "endState", "Object=State", "Name=Later", "Object=MainDialog",
                        "Width=wide", "end", "endState"})
        << "";
    // The same bad width, now in the state applied at the start. "Width=wide" is the ninth line,
    // and the message also names the state, which it does not do for a value in a top-level
    // record.
    QTest::newRow("a bad normal state")
        << DesignBytes({"h", "", "Object=MainDialog", "NormalState=N", "end", "Object=State",
                        "Name=N", "Object=MainDialog", "Width=wide", "end", "endState"})
        << "Config.KEL:9: in state N: 'wide' is not a valid integer value";
  }
  void checksAsTheBrowserStarts() {
    QFETCH(QByteArray, design);
    QFETCH(QString, message);
    TDesignFolder folder(design);
    TProgramRun check(QStringLiteral(KELTOOL_BINARY), folder.Path(), {"check", "Config.KEL"});
    const int status = check.WaitForExit();
    TProgramRun browser(kVeneer, folder.Path());
    if (message.isEmpty()) {
      QCOMPARE(status, 0);
      // A good design keeps the browser running, so there is no exit to wait for. The window line
      // comes after the normal state is applied; looking for complaints before it would pass too
      // early.
      QVERIFY(!browser.WaitForLine(QStringLiteral("veneer: window ")).isEmpty());
      QVERIFY2(browser.Lines().filter(QRegularExpression(QStringLiteral("^Config.KEL"))).isEmpty(),
               qPrintable(browser.Lines().join('\n')));
      return;
    }
    QCOMPARE(status, 1);
    QCOMPARE(check.WaitForLine(QStringLiteral("Config.KEL")), message);
    QCOMPARE(browser.WaitForLine(QStringLiteral("Config.KEL")), message);
  }

  // Each row gives the design's start page, the command-line parameters, the stored home page
  // (empty for none) and the address the program must ask for. Only the navigate line is checked,
  // so nothing has to answer at these addresses.
  void opensTheStartPageOrTheFirstOfTwoParameters_data() {
    QTest::addColumn<QString>("startPage");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("homePage");
    QTest::addColumn<QString>("url");
    // Two things are covered at once: the placeholder becomes the design folder, and the
    // backslashes become the slashes of a URL. CURRENTDIR is filled in by the test, as the
    // folder's name is not known before it runs.
    QTest::newRow("start page from the design folder")
        << "<_currentdir_>\\pages\\start.html" << QStringList{} << ""
        << "CURRENTDIR/pages/start.html";
    QTest::newRow("one parameter still opens the start page")
        << "http://127.0.0.1:9/start" << QStringList{"http://127.0.0.1:9/ignored"} << ""
        << "http://127.0.0.1:9/start";
    QTest::newRow("two parameters open the first")
        << "http://127.0.0.1:9/start" << QStringList{"http://127.0.0.1:9/first", "second"} << ""
        << "http://127.0.0.1:9/first";
    QTest::newRow("an address without a scheme") << "127.0.0.1:9/page" << QStringList{} << ""
                                                 << "http://127.0.0.1:9/page";
    QTest::newRow("a host and port") << "localhost:9/page" << QStringList{} << ""
                                     << "http://localhost:9/page";
    // The blanks, a tab among them, have to go before the address is examined; the next row shows
    // that an address with a scheme is trimmed as well.
    QTest::newRow("blanks around an address") << " \t127.0.0.1:9/page " << QStringList{} << ""
                                              << "http://127.0.0.1:9/page";
    QTest::newRow("blanks around a full address")
        << " http://127.0.0.1:9/full\t" << QStringList{} << ""
        << "http://127.0.0.1:9/full";
    QTest::newRow("blank start page opens the blank home page") << " \t " << QStringList{} << ""
                                                                << "about:blank";
    QTest::newRow("blank start page opens the stored home page")
        << "" << QStringList{} << "http://127.0.0.1:9/home"
        << "http://127.0.0.1:9/home";
  }
  void opensTheStartPageOrTheFirstOfTwoParameters() {
    QFETCH(QString, startPage);
    QFETCH(QStringList, arguments);
    QFETCH(QString, homePage);
    QFETCH(QString, url);
    TDesignFolder folder(DesignWithStartPage(startPage));
    folder.Write(QStringLiteral("pages/start.html"), "<title>start</title>");
    TProgramRun run(kVeneer, folder.Path(), arguments);
    // The settings path comes from the run object, so run has to exist first. QSettings writes its
    // changes out when it is destroyed at the end of this block, ahead of the wait for the
    // navigate line.
    if (!homePage.isEmpty()) {
      QSettings settings(run.ConfigHome() + QStringLiteral("/Quorix/veneer.conf"),
                         QSettings::IniFormat);
      settings.setValue(QStringLiteral("Start Page"), homePage);
    }
    // The canonical path has symbolic links resolved, so the comparison also holds where the
    // temporary folder is reached through one. Rows without CURRENTDIR pass through replace()
    // unchanged.
    const QString expected =
        url.replace(QStringLiteral("CURRENTDIR"),
                    QUrl::fromLocalFile(QDir(folder.Path()).canonicalPath()).toString());
    const QString line = run.WaitForLine(QStringLiteral("veneer: navigate "));
    QCOMPARE(line, QStringLiteral("veneer: navigate browser=\"Main Web\" url=%1").arg(expected));
  }

  // A design named by --design runs from its own folder, wherever the
  // program is started; the parameters after it count as without it.
  void runsTheDesignNamedOnTheCommandLine_data() {
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("url");
    QTest::newRow("its start page") << QStringList{} << "DESIGNDIR/pages/start.html";
    QTest::newRow("the first of two parameters")
        << QStringList{"http://127.0.0.1:9/first", "second"} << "http://127.0.0.1:9/first";
  }
  void runsTheDesignNamedOnTheCommandLine() {
    QFETCH(QStringList, parameters);
    QFETCH(QString, url);
    TDesignFolder design(DesignWithStartPage("<_currentdir_>\\pages\\start.html"));
    design.Write(QStringLiteral("pages/start.html"), "<title>start</title>");
    // The blank in the name makes the trace put the file in quotes; a value without blanks, such
    // as file=Config.KEL in tracesWhatItLoaded, stands bare.
    const QString file = design.Path(QStringLiteral("my design.kel"));
    QVERIFY(QFile::rename(design.Path(QStringLiteral("Config.KEL")), file));
    // The program starts in a second folder that has a valid Config.KEL of its own. If --design
    // were ignored, or the start page taken from the current folder, the trace would show another
    // address.
    TDesignFolder elsewhere(DesignWithStartPage("http://127.0.0.1:9/wrong-design"));
    TProgramRun run(kVeneer, elsewhere.Path(), QStringList{"--design", file} + parameters);
    // Two objects are expected although the design declares only a Web record; tracesWhatItLoaded
    // expects three for a Label, a Web and a MainDialog record.
    QCOMPARE(run.WaitForLine(QStringLiteral("veneer: design ")),
             QStringLiteral("veneer: design file=\"%1\" lines=5 scrambled=0 modulus=0 objects=2 "
                            "states=0")
                 .arg(file));
    url.replace(QStringLiteral("DESIGNDIR"), QUrl::fromLocalFile(design.Path()).toString());
    QCOMPARE(run.WaitForLine(QStringLiteral("veneer: navigate ")),
             QStringLiteral("veneer: navigate browser=\"Main Web\" url=%1").arg(url));
  }

  // Without a display the engine has its say as it starts; a design that
  // cannot be read is reported before it starts.
  void reportsAMissingDesignBeforeTheEngineStarts_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("Config.KEL") << QStringList{} << "Config.KEL: cannot open the design file";
    QTest::newRow("named by --design") << QStringList{"--design", "/nonexistent/d.kel"}
                                       << "/nonexistent/d.kel: cannot open the design file";
  }
  void reportsAMissingDesignBeforeTheEngineStarts() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir empty;
    // The runtime folder exists and is private to the user, so Qt has no cause to warn about that
    // variable. Such a warning could otherwise become the first line, which this test reserves for
    // the message.
    QProcessEnvironment env = Headless();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), empty.path());
    TProgramRun run(kVeneer, empty.path(), arguments, env);
    QCOMPARE(run.WaitForExit(), 1);
    // Looking at the first line, not for any matching line, is what proves the order: output from
    // the engine ahead of the message would fail here.
    QVERIFY2(!run.Lines().isEmpty() && run.Lines().first().startsWith(message),
             qPrintable(run.Lines().join('\n')));
  }

  // --help and --version answer without a display; a wrong call gets the
  // usage and status 2.
  void answersWithoutADisplay_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");  // a pattern for the first line of stdout
    QTest::addColumn<QString>("err");  // ... and of stderr
    // The version pattern keeps %1 open for the program's name, and arg() fills it in for each
    // row. The pattern "^$" matches a stream that stayed empty, so every row also says which of
    // the two streams must be silent.
    const QString veneer = kVeneer;
    const QString keltool = QStringLiteral(KELTOOL_BINARY);
    const QString version = QStringLiteral("^%1 \\d+\\.\\d+\\.\\d+$");
    QTest::newRow("veneer --version")
        << veneer << QStringList{"--version"} << 0 << version.arg("veneer") << "^$";
    QTest::newRow("veneer --help")
        << veneer << QStringList{"--help"} << 0
        << "^usage: veneer \\[--design FILE\\] \\[--watch\\] \\[URL SECOND\\]$"
        << "^$";
    QTest::newRow("veneer with an unknown option") << veneer << QStringList{"--bogus"} << 2 << "^$"
                                                   << "^veneer: Unknown option 'bogus'.$";
    QTest::newRow("keltool --version")
        << keltool << QStringList{"-v"} << 0 << version.arg("keltool") << "^$";
    QTest::newRow("keltool --help") << keltool << QStringList{"-h"} << 0 << "^usage: keltool check"
                                    << "^$";
    QTest::newRow("keltool check without a file") << keltool << QStringList{"check"} << 2 << "^$"
                                                  << "^usage: keltool check";
    QTest::newRow("keltool with an unknown option")
        << keltool << QStringList{"--bogus", "check", "x"} << 2 << "^$"
        << "^keltool: Unknown option 'bogus'.$";
  }
  void answersWithoutADisplay() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // Starts from the full system environment and takes the display variables out. QT_QPA_PLATFORM
    // goes too, because a caller's "offscreen" would let a program that needlessly opens a display
    // pass. A plain QProcess keeps standard output and standard error apart, which the two
    // patterns need.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QTemporaryDir runtime;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), status);
    // Gives the text up to the first newline, or all of it if there is none; no output gives an
    // empty string.
    const auto firstLine = [](const QByteArray& bytes) {
      return QString::fromLocal8Bit(bytes).section(QLatin1Char('\n'), 0, 0);
    };
    const QString stdoutLine = firstLine(process.readAllStandardOutput());
    const QString stderrLine = firstLine(process.readAllStandardError());
    QVERIFY2(QRegularExpression(out).match(stdoutLine).hasMatch(), qPrintable(stdoutLine));
    QVERIFY2(QRegularExpression(err).match(stderrLine).hasMatch(), qPrintable(stderrLine));
  }

  void tracesWhatItLoaded() {
    TDesignFolder folder(
        DesignBytes({"h", "", "Object=Label", "Name=A", "end", "Object=State", "Name=S", "endState",
                     "Object=Web", "Startpage=about:blank", "end", "Object=MainDialog", "Width=640",
                     "Height=480", "NormalState=Two words", "end"}));
    TProgramRun run(kVeneer, folder.Path());
    // The count of 16 covers every line, header and closing words included. The objects are the
    // Label, the Web and the MainDialog; the state is counted separately.
    QCOMPARE(
        run.WaitForLine(QStringLiteral("veneer: design ")),
        QStringLiteral(
            "veneer: design file=Config.KEL lines=16 scrambled=0 modulus=0 objects=3 states=1"));
    // The normal state names no state of the design, which only has "S". That is traced as found=0
    // and is no error: the window line still follows.
    QCOMPARE(run.WaitForLine(QStringLiteral("veneer: state ")),
             QStringLiteral("veneer: state name=\"Two words\" how=set found=0"));
    QCOMPARE(run.WaitForLine(QStringLiteral("veneer: window ")),
             QStringLiteral("veneer: window x=224 y=149 w=640 h=480"));
  }

  // A placeholder expansion that meets one of its bounds stops there, goes
  // on with the text so far, and says so in the trace.
  void tracesAnExpansionStoppedAtItsBound_data() {
    QTest::addColumn<QByteArray>("design");
    QTest::addColumn<QString>("reason");
    // One placeholder more than the limit of 1000, so the row sits right at the bound.
    QTest::newRow("placeholders") << DesignWithStartPage(QStringLiteral("<_x_>").repeated(1001))
                                  << "more than 1000 placeholders";
    // Three copies of a label's text of a million characters.
    const QString text(1024 * 1024, QLatin1Char('t'));
    // Each copy is 1048576 characters. Two copies make exactly 2097152, which is not past the
    // bound; the third would make 3145728 and is refused.
    QTest::newRow("length") << DesignBytes({"h", "", "Object=Label", "Name=L", "Style=Custom Text",
                                            "Text=" + text, "end", "Object=Web",
                                            "Startpage=<_L.text_><_L.text_><_L.text_>", "end"})
                            << "the text would grow past 2097152 characters";
  }
  void tracesAnExpansionStoppedAtItsBound() {
    QFETCH(QByteArray, design);
    QFETCH(QString, reason);
    TDesignFolder folder(design);
    TProgramRun run(kVeneer, folder.Path());
    QCOMPARE(run.WaitForLine(QStringLiteral("veneer: error ")),
             QStringLiteral("veneer: error where=expand reason=\"%1\"").arg(reason));
  }

  void tracesTheLoadedPage() {
    TDesignFolder folder(DesignWithStartPage("<_currentdir_>/start.html"));
    folder.Write(QStringLiteral("start.html"), "<title>start</title>");
    TProgramRun run(kVeneer, folder.Path());
    const QString url =
        QUrl::fromLocalFile(QDir(folder.Path()).canonicalPath() + "/start.html").toString();
    // This line needs the real engine: ok=1 is reported for a finished load, while the navigate
    // line other tests wait for only shows that a page was asked for.
    QCOMPARE(run.WaitForLine(QStringLiteral("veneer: loaded ")),
             QStringLiteral("veneer: loaded browser=\"Main Web\" url=%1 ok=1").arg(url));
  }

  // The engine is a module the program loads behind its first frame; a
  // program without it shows its skin, says why there are no pages, and
  // goes on: what needs no engine (a button's navigation) still works.
  void showsItsSkinWithoutTheEngineModule() {
    // The geometry is chosen for the click at the end. The window stands at (100, 100), state S
    // puts the button at (10, 10) in it, and the image is 20 x 20, so the button covers 110 to 130
    // on the screen both ways and (120, 120) is its middle. Moving any of these means moving the
    // click.
    TDesignFolder folder(DesignBytes({"h",
                                      "",
                                      "Object=MainDialog",
                                      "Left=100",
                                      "Top=100",
                                      "Position=Like Designed",
                                      "Width=200",
                                      "Height=100",
                                      "NormalState=S",
                                      "end",
                                      "Object=Web",
                                      "Startpage=<_currentdir_>/start.html",
                                      "end",
                                      "Object=Button",
                                      "Name=Go",
                                      "Parent=Main Dialog",
                                      "Mask=go.bmp",
                                      "Object=Action",
                                      "Target=Main Web",
                                      "Command=Navigate to Target",
                                      "Parameter=http://127.0.0.1:9/after",
                                      "end",
                                      "end",
                                      "Object=State",
                                      "Name=S",
                                      "Object=Button",
                                      "Name=Go",
                                      "Left=10",
                                      "Top=10",
                                      "end",
                                      "endState"}));
    folder.Write(QStringLiteral("start.html"), "<title>start</title>");
    // Button images are found in the program's folder.
    WriteBmp(folder.Path(QStringLiteral("go.bmp")), 20, 20, 24, {},
             QVector<uint>(20 * 20, qRgb(200, 0, 0)));
    // The program with its library, without the engine's module.
    const QString program = folder.Path(QStringLiteral("veneer"));
    QVERIFY(QFile::copy(kVeneer, program));
    const QString core = QStringLiteral("libveneercore.so");
    QVERIFY(QFile::copy(QFileInfo(kVeneer).dir().filePath(core), folder.Path(core)));
    QProcessEnvironment env;
    // Points Qt's plugin search at the same folder, which holds no engine module, so this variable
    // cannot lead the copied program to one.
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), folder.Path());
    TProgramRun run(program, folder.Path(), {}, env);
    QVERIFY(!run.WaitForLine(QStringLiteral("veneer: window ")).isEmpty());
    QVERIFY2(run.WaitForLine(QStringLiteral("veneer: the web engine could not be loaded: "))
                 .contains(QStringLiteral("veneerengine")),
             qPrintable(run.Lines().join('\n')));
    QVERIFY(!run.WaitForLine(QStringLiteral("veneer: error where=engine ")).isEmpty());
    // Gives the program time to fall over after its error message; checking at once could find it
    // still running on its way out.
    QTest::qWait(500);
    QVERIFY2(run.Running(), qPrintable(run.Lines().join('\n')));
    // A timeout of 0 looks only at what has been printed so far, as no such line is expected to
    // come.
    QVERIFY(run.WaitForLine(QStringLiteral("veneer: loaded "), 0).isEmpty());
    QProcess::execute(QStringLiteral("xdotool"), {"mousemove", "120", "120", "click", "1"});
    // The address differs from the start page's, so a match can only come from the button's
    // action, not from the start.
    QVERIFY2(
        run.WaitForLine(QStringLiteral("veneer: navigate "), 10000, 1) ==
            QStringLiteral("veneer: navigate browser=\"Main Web\" url=http://127.0.0.1:9/after"),
        qPrintable(run.Lines().join('\n')));
  }

  void readsAScrambledDesign() {
    TDesignLines lines =
        DesignLines({kScrambledHeader, "", "Object=Web", "Startpage=about:blank#scrambled", "end"});
    // Scrambles the lines in place, so the file written next holds the scrambled form. The trace
    // must then name modulus 13; the constant and the expected text have to agree. Plain designs
    // report scrambled=0 modulus=0.
    ScrambleDesign(lines, kScrambleModulus);
    TDesignFolder folder(lines.Join());
    TProgramRun run(kVeneer, folder.Path());
    QVERIFY(run.WaitForLine(QStringLiteral("veneer: design "))
                .contains(QStringLiteral("scrambled=1 modulus=13")));
    QCOMPARE(run.WaitForLine(QStringLiteral("veneer: navigate ")),
             QStringLiteral("veneer: navigate browser=\"Main Web\" url=about:blank#scrambled"));
  }

  // The window is on screen before the engine starts; then the main page is
  // asked for before the tool web views' pages. On a machine of two cores
  // they wait for it to load, or, when a URL hook cancels it, for at most a
  // short while (with cores to spare they start beside it).
  void opensTheMainPageBeforeTheToolPages_data() {
    // The requests column is the complete list in order, so a page asked for twice, or one that
    // should have been cancelled, fails as well as a wrong order.
    QTest::addColumn<QString>("mainPath");
    QTest::addColumn<QStringList>("requests");
    // The main page's image keeps it loading, so the tool page is asked for
    // after the image only if it waits for the main page.
    QTest::newRow("main page, then the tool page")
        << "/main" << QStringList{"/main", "/image", "/tool"};
    QTest::newRow("cancelled main page, the tool page still") << "/blocked" << QStringList{"/tool"};
  }
  void opensTheMainPageBeforeTheToolPages() {
    QFETCH(QString, mainPath);
    QFETCH(QStringList, requests);
    TLocalServer server;
    for (const char* path : {"/blocked", "/tool", "/image"})
      server.Page(QLatin1String(path), QByteArray("<title>") + path + "</title>");
    server.Page(QStringLiteral("/main"), "<title>main</title><img src='/image'>");
    TDesignFolder folder(DesignBytes(
        QStringList{"h", "", "Object=MainDialog", "Width=400", "Height=300", "NormalState=Normal",
                    "end", "Object=Web", "Startpage=" + server.Url(mainPath), "Object=Hooks"} +
        CancellingHook("blocked") +
        QStringList{"end", "end", "Object=Toolweb", "Name=Tool", "Parent=Main Dialog",
                    "Startpage=" + server.Url("/tool"), "end", "Object=State", "Name=Normal",
                    "endState"}));
    // taskset pins the browser to two cores whatever the machine has, because the order under test
    // is only promised there. It is the program started here, and the browser is its argument.
    TProgramRun run(QStringLiteral("taskset"), folder.Path(), {"-c", "0,1", kVeneer});
    // The tool page is the last one expected, so once it has loaded the server's list is complete.
    // The engine asks for the favicon on its own account, so that request is dropped before
    // comparing.
    QVERIFY(!run.WaitForLine(QStringLiteral("veneer: loaded browser=Tool ")).isEmpty());
    QStringList pages = server.Requests();
    pages.removeAll(QStringLiteral("/favicon.ico"));
    QCOMPARE(pages, requests);
    // The state is applied and the window shown before any page has loaded.
    const QStringList& lines = run.Lines();
    // The index of the first line with this beginning, or -1 if there is none.
    const auto first = [&lines](const char* prefix) {
      for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(QLatin1String(prefix))) return i;
      return qsizetype(-1);
    };
    // Without this check a missing state line would count as -1 and pass the next comparison as
    // "earlier". The window line needs no such check, as it must come after an index of at least
    // 0.
    QVERIFY(first("veneer: state ") >= 0);
    QVERIFY(first("veneer: state ") < first("veneer: window "));
    QVERIFY(first("veneer: window ") < first("veneer: loaded "));
  }

  // The raw "UserAgent" line reaches the server the start page comes from.
  void sendsTheDesignsUserAgent() {
    // A bare socket server, so that the request header can be examined byte for byte. Listening
    // without a port lets the system pick a free one, which is then written into the start page.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString page = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
    // Two "UserAgent" lines stand outside any record, one before and one after the Web record. The
    // later one must win.
    TDesignFolder folder(DesignBytes({"h", "UserAgent=first", "Object=Web", "Startpage=" + page,
                                      "end", "UserAgent=VeneerTest/1.0 (design)"}));
    TProgramRun run(kVeneer, folder.Path());
    QVERIFY(server.waitForNewConnection(60000));
    QTcpSocket* socket = server.nextPendingConnection();
    QByteArray request;
    // The header may arrive in pieces, so reading goes on until the blank line that ends it. After
    // 30 seconds without data the loop gives up, and the check below fails and prints what did
    // arrive.
    while (!request.contains("\r\n\r\n") && socket->waitForReadyRead(30000))
      request += socket->readAll();
    // The line breaks on both sides make this a match of the whole header line, so nothing may be
    // added before or after the design's text.
    QVERIFY2(request.contains("\r\nUser-Agent: VeneerTest/1.0 (design)\r\n"), request.constData());
    socket->write(
        "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 0\r\nConnection: "
        "close\r\n\r\n");
    socket->waitForBytesWritten(5000);
  }
};

// The test process needs no GUI application of its own: the windows belong to the programs it
// starts.
QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
