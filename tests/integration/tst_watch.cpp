// veneer --watch: the running window reads its design again as the designer
// edits it, in place, keeping its place and its page, and goes on through a
// design with an error.
#include <QtTest>
#include <cstdio>

#include "BmpWriter.h"
#include "DesignFixture.h"
#include "ProgramRun.h"
#include "TextFiles.h"

namespace {

// The design with the window's designed place and width and the web view's
// height as given. A hook on the page's title switches to the state Other;
// a tool web view shows a page of its own.
QByteArray Design(const QString& page, int left, int width, const QString& webHeight) {
  return DesignBytes({"h",
                      "",
                      "Object=MainDialog",
                      "Bitmap=skin.bmp",
                      "Left=" + QString::number(left),
                      "Top=40",
                      "Position=Like Designed",
                      "Width=" + QString::number(width),
                      "Height=200",
                      "NormalState=Normal",
                      "end",
                      "Object=Web",
                      "Left=10",
                      "Top=10",
                      "Width=200",
                      "Height=" + webHeight,
                      "Startpage=" + page + "?main",
                      "Object=Hooks",
                      "Hook=kept",
                      "",
                      "Source=Title Change",
                      "Target=Main Dialog",
                      "Command=Set State",
                      "Parameter=Other",
                      "end",
                      "end",
                      "end",
                      "Object=Toolweb",
                      "Name=Side",
                      "Parent=Main Dialog",
                      "Left=220",
                      "Top=10",
                      "Width=60",
                      "Height=60",
                      "Startpage=" + page + "?side",
                      "end",
                      "Object=State",
                      "Name=Normal",
                      "endState",
                      "Object=State",
                      "Name=Other",
                      "endState"});
}

}  // namespace

class TestWatch : public QObject {
  Q_OBJECT

 private slots:
  void followsEditsInPlaceAndThroughABrokenOne() {
    TDesignFolder folder(QByteArray("h\r\n"));
    WriteBmp(folder.Path("skin.bmp"), 300, 200, 24, {}, QVector<uint>(300 * 200, qRgb(9, 9, 9)));
    folder.Write("page.html", "<title>kept</title>");
    const QString page = QUrl::fromLocalFile(folder.Path("page.html")).toString();
    folder.Write("Config.KEL", Design(page, 50, 300, "150"));
    TProgramRun run(QStringLiteral(VENEER_BINARY), folder.Path(), {"--watch"});
    QVERIFY(!run.WaitForLine("veneer: loaded browser=\"Main Web\"").isEmpty());
    QVERIFY(!run.WaitForLine("veneer: loaded browser=Side").isEmpty());
    QVERIFY(!run.WaitForLine("veneer: state name=Other").isEmpty());
    QCOMPARE(run.Lines().filter("veneer: window ").last(),
             QStringLiteral("veneer: window x=50 y=40 w=300 h=200"));

    // Written in place: the design's new place does not move the window.
    folder.Write("Config.KEL", Design(page, 300, 300, "150"));
    QCOMPARE(run.WaitForLine("veneer: reload ", 10000),
             QStringLiteral("veneer: reload ok=1 reason=Config.KEL"));

    // The state applied last is applied again.
    QCOMPARE(run.Lines().filter("veneer: state ").last(),
             QStringLiteral("veneer: state name=Other how=set found=1"));

    // Replaced by a rename, as many editors save: its new width is taken.
    folder.Write("Config.KEL.new", Design(page, 300, 320, "150"));
    QCOMPARE(std::rename(qPrintable(folder.Path("Config.KEL.new")),
                         qPrintable(folder.Path("Config.KEL"))),
             0);
    QCOMPARE(run.WaitForLine("veneer: reload ", 10000, 1),
             QStringLiteral("veneer: reload ok=1 reason=Config.KEL"));
    QCOMPARE(run.Lines().filter("veneer: window ").last(),
             QStringLiteral("veneer: window x=50 y=40 w=320 h=200"));

    // A broken edit is reported with its line and changes nothing.
    folder.Write("Config.KEL", Design(page, 300, 320, "tall"));
    const QString reason = QStringLiteral("Config.KEL:16: 'tall' is not a valid integer value");
    QCOMPARE(run.WaitForLine("veneer: reload ", 10000, 2),
             QStringLiteral("veneer: reload ok=0 reason=\"%1\"").arg(reason));
    QVERIFY(run.Lines().contains(reason));
    QVERIFY(run.Running());

    folder.Write("Config.KEL", Design(page, 300, 300, "150"));
    QCOMPARE(run.WaitForLine("veneer: reload ", 10000, 3),
             QStringLiteral("veneer: reload ok=1 reason=Config.KEL"));
    QCOMPARE(run.Lines().filter("veneer: window ").last(),
             QStringLiteral("veneer: window x=50 y=40 w=300 h=200"));
    // An image the design names is read again when it changes.
    WriteBmp(folder.Path("skin.bmp"), 300, 200, 24, {}, QVector<uint>(300 * 200, qRgb(9, 9, 90)));
    QCOMPARE(run.WaitForLine("veneer: reload ", 10000, 4),
             QStringLiteral("veneer: reload ok=1 reason=skin.bmp"));
    // So is its @2x image, also one that was not there before.
    WriteBmp(folder.Path("skin@2x.bmp"), 600, 400, 24, {},
             QVector<uint>(600 * 400, qRgb(9, 9, 90)));
    QCOMPARE(run.WaitForLine("veneer: reload ", 10000, 5),
             QStringLiteral("veneer: reload ok=1 reason=skin@2x.bmp"));
    // Each page was loaded once and never again.
    QTest::qWait(1000);
    run.WaitForLine("veneer: never", 0);
    QCOMPARE(run.Lines().filter("veneer: loaded ").size(), 2);
    QCOMPARE(run.Lines().filter("veneer: navigate ").size(), 2);
  }

  // The bundled demo, whose links bar is a tool web view on a panel, reads
  // its design again and again with every view still running.
  void reloadsTheDemoAgainAndAgain() {
    QTemporaryDir copy;
    QVERIFY(QProcess::execute(QStringLiteral("cp"),
                              {"-r", QStringLiteral(VENEER_DEMO) + "/.", copy.path()}) == 0);
    const QString design = copy.filePath(QStringLiteral("Config.KEL"));
    const QByteArray bytes = ReadText(design);
    TProgramRun run(QStringLiteral(VENEER_BINARY), copy.path(), {"--watch", "--design", design});
    QVERIFY(!run.WaitForLine("veneer: loaded browser=\"Main Web\"").isEmpty());
    QVERIFY2(!run.WaitForLine("veneer: loaded browser=LinksBar").isEmpty(),
             qPrintable(run.Lines().join('\n')));
    for (int n = 0; n < 3; ++n) {
      WriteText(design, bytes + "\r\n");
      QCOMPARE(run.WaitForLine("veneer: reload ", 10000, n),
               QStringLiteral("veneer: reload ok=1 reason=Config.KEL"));
      QTest::qWait(500);
      QVERIFY(run.Running());
    }
  }

  // A page that changes its title all the time, each title switching the
  // state: every edit is still read within a second.
  void followsEditsUnderAStateStorm() {
    TDesignFolder folder(QByteArray("h\r\n"));
    const QString page = QUrl::fromLocalFile(folder.Path("storm.html")).toString();
    const auto design = [&page](int width) {
      QStringList records{"h",
                          "",
                          "Object=MainDialog",
                          "Bitmap=skin.bmp",
                          "Width=" + QString::number(width),
                          "Height=200",
                          "end",
                          "Object=Web",
                          "Startpage=" + page,
                          "Object=Hooks"};
      for (const QString& state : {QStringLiteral("A"), QStringLiteral("B")})
        records << QStringList{"Hook=" + state,
                               "",
                               "Source=Title Change",
                               "Target=Main Dialog",
                               "Command=Set State",
                               "Parameter=" + state,
                               "end"};
      records << QStringList{"end", "end"};
      for (const QString& state : {QStringLiteral("A"), QStringLiteral("B")})
        records << StateWithWeb(state, state == "A" ? QRect(0, 0, 100, 100) : QRect(0, 0, 200, 150),
                                {"Object=MainDialog", state == "A" ? "Width=900" : "Width=1000",
                                 state == "A" ? "Height=700" : "Height=800", "end"});
      return DesignBytes(records);
    };
    folder.Write("Config.KEL", design(300));
    WriteBmp(folder.Path("skin.bmp"), 1000, 800, 24, {}, QVector<uint>(1000 * 800, qRgb(9, 9, 9)));
    folder.Write("storm.html",
                 "<script>let n = 0; setInterval(() => { document.title = n++ % 2 ? 'A' : 'B'; }, "
                 "0);</script>");
    TProgramRun run(QStringLiteral(VENEER_BINARY), folder.Path(), {"--watch"});
    QVERIFY(!run.WaitForLine("veneer: state name=B", 30000, 50).isEmpty());
    for (int n = 0; n < 4; ++n) {
      folder.Write("Config.KEL", design(310 + n));
      QElapsedTimer read;
      read.start();
      QCOMPARE(run.WaitForLine("veneer: reload ", 5000, n),
               QStringLiteral("veneer: reload ok=1 reason=Config.KEL"));
      QVERIFY2(read.elapsed() < 1000 + 250, qPrintable(QString::number(read.elapsed())));
    }
  }
};

QTEST_GUILESS_MAIN(TestWatch)
#include "tst_watch.moc"
