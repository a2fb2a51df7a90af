// What pages may do to the user's files, on the real engine: a download
// keeps to the folder it is saved in whatever name its server suggests, and
// a local page reads the files of its own design's folder and nothing else.
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QUuid>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QtTest>

#include "BmpWriter.h"
#include "DesignFixture.h"
#include "LocalServer.h"
#include "ProgramRun.h"
#include "TextFiles.h"
#include "TreeSnapshot.h"
#include "WindowTestMain.h"
#include "shell/TKVBuilder.h"
#include "web/TEmbeddedWB.h"

namespace {

const QString kVeneer = QStringLiteral(VENEER_BINARY);

// A page that tries to read a file by each way a page has, and puts what it
// got into its title: "done fetch-own=read fetch-secret=nothing ...".
const QByteArray kReadingPage = R"(<title>reading</title><body><script>
const got = [];
const says = (text, mark = 'SECRET') => text.includes(mark) ? 'read' : 'nothing';
async function byFetch(url, mark) {
  try { return says(await (await fetch(url)).text(), mark); } catch (e) { return 'nothing'; }
}
function byRequest(url) {
  return new Promise((done) => {
    const request = new XMLHttpRequest();
    request.onload = () => done(says(request.responseText));
    request.onerror = () => done('nothing');
    try { request.open('GET', url); request.send(); } catch (e) { done('nothing'); }
  });
}
function byFrame(url) {
  return new Promise((done) => {
    const frame = document.createElement('iframe');
    frame.onload = () => {
      try { done(says(frame.contentDocument.body.innerText)); } catch (e) { done('nothing'); }
    };
    setTimeout(() => done('nothing'), 5000);
    frame.src = url;
    document.body.appendChild(frame);
  });
}
function byImage(url) {
  return new Promise((done) => {
    const image = new Image();
    image.onload = () => done('read');
    image.onerror = () => done('nothing');
    image.src = url;
  });
}
(async () => {
  const ways = {fetch: byFetch, request: byRequest, frame: byFrame};
  for (const [way, read] of Object.entries(ways)) {
    got.push(way + '-own=' + await read('own.txt'));
    got.push(way + '-secret=' + await read('../outside/secret.txt'));
  }
  got.push('listing=' + await byFetch('../outside/', 'secret.txt'));
  got.push('image-own=' + await byImage('own.bmp'));
  got.push('image-secret=' + await byImage('../outside/secret.bmp'));
  document.title = 'done ' + got.join(' ');
})();
</script></body>)";

// A design whose start page is page.html beside it, a title label, and a
// title hook that opens the local page that the label names.
QByteArray LocalDesign() {
  return DesignBytes({"h",
                      "",
                      "Object=Web",
                      "Startpage=<_currentdir_>\\page.html",
                      "Object=Hooks",
                      "Hook=go to secret",
                      "",
                      "Target=Main Web",
                      "Command=Navigate Local",
                      "Parameter=<_Title.text_>",
                      "Source=Title Change",
                      "Fuzzy=1",
                      "end",
                      "end",
                      "end",
                      "Object=Label",
                      "Name=Title",
                      "Parent=Main Dialog",
                      "Style=Page Title",
                      "end"});
}

// The value of key in a trace line, unquoted.
QString Traced(const QString& line, const QString& key) {
  const qsizetype at = line.indexOf(QLatin1Char(' ') + key + QLatin1Char('='));
  if (at < 0) return QString();
  const QString rest = line.mid(at + key.size() + 2);
  if (!rest.startsWith(QLatin1Char('"'))) return rest.section(QLatin1Char(' '), 0, 0);
  return rest.mid(1).section(QLatin1Char('"'), 0, 0);
}

}  // namespace

class TestLocalFiles : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    downloads_ = home_.filePath(QStringLiteral("Downloads"));
    QVERIFY(QDir().mkpath(downloads_));
    folder_ = SkinnedFolder({300, 200}, {"NormalState=Normal"},
                            StateWithWeb(QStringLiteral("Normal"), {0, 0, 300, 200}));
    window_ = std::make_unique<TKVBuilder>(folder_->Folders());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->Web->page()->profile()->setDownloadPath(downloads_);
  }

  // Whatever path a server puts in the name, the file is saved in the
  // download folder, under the name alone, without a question.
  void keepsADownloadInItsFolder_data() {
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("saved");
    QTest::newRow("into the autostart folder") << "../.config/autostart/evil.desktop"
                                               << "evil.desktop";
    QTest::newRow("two folders up") << "../../x"
                                    << "x";
    const QString unique = QStringLiteral("veneer-") + QUuid::createUuid().toString(QUuid::Id128);
    QTest::newRow("an absolute path") << QDir::tempPath() + QLatin1Char('/') + unique << unique;
  }
  void keepsADownloadInItsFolder() {
    QFETCH(QString, suggested);
    QFETCH(QString, saved);
    const TTree before = Snapshot(home_.path());
    const QString path = QStringLiteral("/file%1").arg(++downloadsAsked_);
    server_.Download(path, suggested, "the file's bytes");
    // Any question (where to save, a file to replace) is a fault, refused.
    QTimer user;
    QStringList questions;
    connect(&user, &QTimer::timeout, this, [&] {
      if (QDialog* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        questions << modal->windowTitle();
        modal->reject();
      }
    });
    user.start(100);
    window_->Web->Navigate(server_.Url(path));
    const QString file = QDir(downloads_).filePath(saved);
    QTRY_COMPARE_WITH_TIMEOUT(ReadText(file), QByteArray("the file's bytes"), 30000);
    QCOMPARE(questions, QStringList());
    QCOMPARE(Changed(before, Snapshot(home_.path())),
             QStringList{QDir(home_.path()).relativeFilePath(file)});
    if (QFileInfo(suggested).isAbsolute()) QVERIFY(!QFileInfo::exists(suggested));
  }

  // A page that starts download after download on its own gets its first
  // one; for the rest the user is asked once, and a No stops them all.
  void asksOnceBeforeAPageDownloadsMore() {
    QByteArray page =
        "<title>many</title><body><script>for (let i = 0; i < 5; ++i) {"
        " const a = document.createElement('a'); a.href = '/many' + i;"
        " a.download = 'many' + i; document.body.appendChild(a); a.click(); }"
        "</script>";
    server_.Page(QStringLiteral("/many"), page);
    for (int i = 0; i < 5; ++i)
      server_.Download(QStringLiteral("/many%1").arg(i), QStringLiteral("many%1").arg(i), "m");
    int saves = 0;
    int questions = 0;
    QTimer user;
    connect(&user, &QTimer::timeout, this, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        ++questions;
        QTimer::singleShot(0, box, [box] { box->button(QMessageBox::No)->click(); });
      } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        ++saves;
        QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
      }
    });
    user.start(100);
    QSignalSpy asked(window_->Web->page()->profile(), &QWebEngineProfile::downloadRequested);
    window_->Web->Navigate(server_.Url(QStringLiteral("/many")));
    QTRY_COMPARE_WITH_TIMEOUT(questions, 1, 30000);
    // Every download the page started has been answered.
    QTRY_COMPARE_WITH_TIMEOUT(int(asked.size()), 5, 30000);
    QCOMPARE(saves, 1);
    QCOMPARE(questions, 1);
  }

  // A local page reads what its design's folder holds, by every way a page
  // has, and nothing outside it; each refusal is traced.
  void keepsALocalPageToItsFolder() {
    QTemporaryDir top;
    const QString design = top.filePath(QStringLiteral("design"));
    WriteText(design + "/Config.KEL", LocalDesign());
    WriteText(design + "/page.html", kReadingPage);
    WriteText(design + "/own.txt", "SECRET of the page's own");
    WriteText(top.filePath(QStringLiteral("outside/secret.txt")), "SECRET of the user's");
    for (const char* image : {"design/own.bmp", "outside/secret.bmp"})
      QVERIFY(
          WriteBmp(top.filePath(QLatin1String(image)), 2, 2, 24, {}, QVector<uint>(4, 0xff0000)));
    TProgramRun run(kVeneer, design, {QStringLiteral("--design"), design + "/Config.KEL"});
    const QString done = run.WaitForLine(QStringLiteral("veneer: caption label=Title text=\"done"));
    QVERIFY2(!done.isEmpty(), qPrintable(run.Lines().join('\n')));
    QCOMPARE(Traced(done, QStringLiteral("text")),
             QStringLiteral("done fetch-own=read fetch-secret=nothing request-own=read "
                            "request-secret=nothing frame-own=read frame-secret=nothing "
                            "listing=nothing image-own=read image-secret=nothing"));
    QStringList refused;
    for (const QString& line : run.Lines())
      if (line.startsWith(QLatin1String("veneer: file-refused ")))
        refused << QUrl(Traced(line, QStringLiteral("url"))).toLocalFile();
    for (const char* name : {"outside/secret.txt", "outside/secret.bmp", "outside/"})
      QVERIFY2(refused.contains(top.filePath(QLatin1String(name))),
               qPrintable(name + QStringLiteral(" not refused: ") + refused.join(' ')));
  }

  // "Navigate Local" with a page's title that walks out of the folder goes
  // nowhere, and says why.
  void opensLocalPagesOnlyInsideTheFolder() {
    QTemporaryDir top;
    const QString design = top.filePath(QStringLiteral("design"));
    WriteText(design + "/Config.KEL", LocalDesign());
    // The hook runs before the label shows the new title: it reads the one before.
    WriteText(design + "/page.html",
              "<title>../outside/secret.html</title><script>"
              "setTimeout(() => document.title = 'go to secret.html', 300)</script>");
    WriteText(top.filePath(QStringLiteral("outside/secret.html")), "<title>SECRET</title>");
    TProgramRun run(kVeneer, design, {QStringLiteral("--design"), design + "/Config.KEL"});
    const QString error = run.WaitForLine(QStringLiteral("veneer: error where=action"));
    QVERIFY2(error.contains(QLatin1String("outside the program's folder")),
             qPrintable(run.Lines().join('\n')));
    QTest::qWait(1000);
    for (const QString& line : run.Lines())
      QVERIFY2(!line.contains(QLatin1String("secret.html")) ||
                   !line.startsWith(QLatin1String("veneer: loaded")),
               qPrintable(line));
  }

  void cleanupTestCase() {
    window_.reset();
    folder_.reset();
  }

 private:
  QTemporaryDir home_;
  QString downloads_;
  int downloadsAsked_ = 0;
  TLocalServer server_;
  std::unique_ptr<TDesignFolder> folder_;
  std::unique_ptr<TKVBuilder> window_;
};

VENEER_WINDOW_TEST_MAIN(TestLocalFiles)
#include "tst_localfiles.moc"
