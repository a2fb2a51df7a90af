// What sites ask of the user, on the real engine with pages from a local
// server: a login, a certificate the engine does not trust, a permission,
// leaving a page that asks to be warned, a PDF, printing and full screen.
// Each question is answered as a user would, by keys and clicks.
#include <QApplication>
#include <QDirIterator>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtTest>
#include <functional>

#include "DesignFixture.h"
#include "LocalServer.h"
#include "PageElements.h"
#include "ProgramRun.h"
#include "StderrCapture.h"
#include "WindowTestMain.h"
#include "XFocus.h"
#include "engine/SiteQuestions.h"
#include "shell/TKVBuilder.h"
#include "web/TEmbeddedWB.h"

namespace {

void Xdo(const QStringList& arguments) {
  QProcess::execute(QStringLiteral("xdotool"), arguments);
}

void ClickAt(const QPoint& global) {
  Xdo({"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"});
}

// A user who answers a dialog of that object name each time it comes up,
// the nth time with the nth of the answers (the last again after them).
// The test waits inside the engine's call while the dialog is open, so the
// user acts from a timer, out of the timer's own call.
class TUser : public QObject {
 public:
  TUser(const QString& dialog, QList<std::function<void(QWidget&)>> answers)
      : dialog_(dialog), answers_(std::move(answers)) {
    connect(&look_, &QTimer::timeout, this, &TUser::Look);
    look_.start(100);
  }
  int Met() const { return met_; }

 private:
  void Look() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (!widget->isVisible() || widget->objectName() != dialog_ || seen_.contains(widget))
        continue;
      seen_ << widget;
      const auto answer = answers_.value(std::min<qsizetype>(met_++, answers_.size() - 1));
      QTimer::singleShot(200, widget, [widget, answer] { answer(*widget); });
    }
    // A dialog that went may come back at the same address.
    seen_.removeIf([](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
  }

  const QString dialog_;
  const QList<std::function<void(QWidget&)>> answers_;
  QTimer look_;
  QList<QPointer<QWidget>> seen_;
  int met_ = 0;
};

// A key to the dialog's focus (its window is not always the active one
// on a bare X server).
void Press(QWidget& dialog, Qt::Key key) {
  QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, key);
}

void ClickButton(QWidget& dialog, const QString& text) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->text().remove(QLatin1Char('&')) == text) QTest::mouseClick(button, Qt::LeftButton);
}

QByteArray PdfOfOnePage() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.drawText(200, 200, QStringLiteral("a document"));
  }
  return bytes;
}

}  // namespace

class TestSiteQuestions : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qputenv("VENEER_TRACE", "1");
    // The settings store, and the documents a print without a printer goes to.
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toUtf8());
    qputenv("HOME", home_.path().toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("Quorix"));
    QVERIFY(WriteBmp(home_.filePath(QStringLiteral("exit.bmp")), 30, 30, 24, {},
                     QVector<uint>(30 * 30, qRgb(200, 0, 0))));
    // Different passwords: the engine offers a realm's login to the other
    // paths of the site first.
    for (const QString realm : {"Staff", "Guests"}) {
      server_.Page("/" + realm, "<title>Secret</title>in");
      server_.Protect("/" + realm, realm, QStringLiteral("ann"), realm + "-s3cret-pw");
    }
    server_.Page("/notify",
                 "<title>asking</title><script>Notification.requestPermission()"
                 ".then(p => document.title = p);</script>");
    server_.Page("/warns",
                 "<title>Warns</title><body style='margin:0'><div id=area "
                 "style='width:100%;height:200px'>type here</div><script>onbeforeunload = e => "
                 "{ e.preventDefault(); e.returnValue = 'unsaved'; };</script>");
    server_.File("/doc.pdf", PdfOfOnePage(), "application/pdf");
    server_.Page("/prints", "<title>Prints</title><script>window.print();</script>");
    server_.Page("/full",
                 "<title>Full</title><body style='margin:0'><button id=full "
                 "style='width:300px;height:150px' "
                 "onclick='document.documentElement.requestFullscreen()'>full</button>");
  }

  void init() { MakeWindow(); }

  // Each row a realm of its own: the engine keeps a login for its run.
  void asksForALoginWithThePasswordMasked_data() {
    QTest::addColumn<QString>("realm");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("the right password") << "Staff"
                                        << "Staff-s3cret-pw"
                                        << "Secret" << QStringList{"ok"};
    QTest::newRow("a wrong one, then Cancel: the server's answer")
        << "Guests"
        << "wrong-pw"
        << "Refused" << QStringList{"ok", "cancel"};
  }
  void asksForALoginWithThePasswordMasked() {
    QFETCH(QString, realm);
    QFETCH(QString, password);
    QFETCH(QString, title);
    QFETCH(QStringList, answers);
    bool masked = false;
    TUser user(QStringLiteral("LoginDialog"),
               {[&](QWidget& dialog) {
                  auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("Password"));
                  masked = field->echoMode() == QLineEdit::Password;
                  QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("User")), "ann");
                  QTest::keyClicks(field, password);
                  QTest::keyClick(field, Qt::Key_Return);
                },
                [](QWidget& dialog) { Press(dialog, Qt::Key_Escape); }});
    TStderrCapture trace;
    window_->Web->Navigate(server_.Url("/" + realm));
    QTRY_COMPARE_WITH_TIMEOUT(window_->Web->title(), title, 30000);
    QVERIFY(masked);
    QStringList asked;
    for (const QString& answer : answers)
      asked << "veneer: question kind=login host=127.0.0.1 realm=" + realm + " answer=" + answer;
    const QStringList lines = trace.Lines();
    QCOMPARE(lines.filter(QStringLiteral("veneer: question ")), asked);
    // Written nowhere: not in the trace, the settings or the engine's stores.
    QVERIFY(!lines.join('\n').contains(password));
    QDirIterator files(home_.path(), QDir::Files, QDirIterator::Subdirectories);
    QDirIterator stores(qEnvironmentVariable("XDG_DATA_HOME"), QDir::Files,
                        QDirIterator::Subdirectories);
    for (QDirIterator* walk : {&files, &stores})
      while (walk->hasNext()) {
        QFile file(walk->next());
        QVERIFY(!file.open(QIODevice::ReadOnly) || !file.readAll().contains(password.toUtf8()));
      }
  }

  // Refused by default; gone on to only by the user's choice, and then for
  // that host until the program ends, without asking again.
  void asksAboutACertificateItDoesNotTrust() {
    QTemporaryDir made;
    const auto [certificate, key] = SelfSignedCertificate(made.path());
    QVERIFY(!certificate.isNull());
    TLocalServer secure(certificate, key);
    secure.Page("/", "<title>Secure</title>in");
    TStderrCapture trace;
    {
      TUser user(QStringLiteral("CertificateQuestion"),
                 {[](QWidget& box) { Press(box, Qt::Key_Return); }});
      QSignalSpy loaded(window_->Web, &TEmbeddedWB::loadFinished);
      window_->Web->Navigate(secure.Url(QStringLiteral("/")));
      QTRY_COMPARE_WITH_TIMEOUT(user.Met(), 1, 30000);
      QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 30000);
      QVERIFY(window_->Web->title() != QLatin1String("Secure"));
    }
    TUser user(QStringLiteral("CertificateQuestion"), {[](QWidget& box) {
                 ClickButton(box, QStringLiteral("Go On to 127.0.0.1 (Unsafe)"));
               }});
    window_->Web->Navigate(secure.Url(QStringLiteral("/")));
    QTRY_COMPARE_WITH_TIMEOUT(window_->Web->title(), QStringLiteral("Secure"), 30000);
    window_->Web->Navigate(secure.Url(QStringLiteral("/?again")));
    QTRY_VERIFY_WITH_TIMEOUT(window_->Web->url().query() == QLatin1String("again"), 30000);
    QCOMPARE(user.Met(), 1);
    const QStringList asked = trace.Lines().filter(QStringLiteral("veneer: question "));
    QCOMPARE(asked.size(), 2);
    QVERIFY2(asked[0].startsWith("veneer: question kind=certificate host=127.0.0.1 reason=") &&
                 asked[0].endsWith(" answer=back") && asked[1].endsWith(" answer=go-on"),
             qPrintable(asked.join('\n')));
  }

  // Asked once, the answer is kept per origin in the settings store, and
  // answers the same question of the next start.
  void asksForAPermissionAndKeepsTheAnswer_data() {
    QTest::addColumn<bool>("allow");
    QTest::addColumn<QString>("title");
    QTest::newRow("allowed") << true << "granted";
    QTest::newRow("denied with Esc") << false << "denied";
  }
  void asksForAPermissionAndKeepsTheAnswer() {
    QFETCH(bool, allow);
    QFETCH(QString, title);
    // Each row an origin of its own: the engine keeps an answer for its run.
    TLocalServer server;
    server.Page("/notify", server_.Page("/notify"));
    const QUrl page(server.Url(QStringLiteral("/notify")));
    const QString key = TPermissionQuestions::KeyFor(page, QWebEnginePage::Notifications);
    TUser user(QStringLiteral("PermissionQuestion"), {[allow](QWidget& box) {
                 if (allow)
                   ClickButton(box, QStringLiteral("Allow"));
                 else
                   Press(box, Qt::Key_Escape);
               }});
    TStderrCapture trace;
    for (const QString again : {"", "?again"}) {
      window_->Web->Navigate(page.toString() + again);
      QTRY_COMPARE_WITH_TIMEOUT(window_->Web->title(), title, 30000);
    }
    QCOMPARE(user.Met(), 1);
    const QString answer = allow ? QStringLiteral("allow") : QStringLiteral("deny");
    QCOMPARE(QSettings().value(key).toString(), answer);
    const QString line = QStringLiteral(
                             "veneer: question kind=permission origin=%1 feature=notifications "
                             "answer=%2 how=")
                             .arg(server.Url(QString()), answer);
    QCOMPARE(trace.Lines().filter(QStringLiteral("veneer: question ")).value(0), line + "asked");
    // The browser started anew with that settings store answers at once.
    QTemporaryDir config;
    QSettings store(config.filePath(QStringLiteral("Quorix/veneer.conf")), QSettings::IniFormat);
    store.setValue(key, answer);
    store.sync();
    TDesignFolder folder(
        DesignBytes({"h", "", "Object=Web", "Startpage=" + page.toString(), "end"}));
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    TProgramRun next(QStringLiteral(VENEER_BINARY), folder.Path(), {}, env);
    QCOMPARE(next.WaitForLine(QStringLiteral("veneer: question ")), line + "remembered");
  }

  // Asked while the user is in another program, the question waits until
  // the window is active again.
  void aQuestionWaitsForTheWindowToBeActive() {
    TLocalServer server;
    server.Page("/notify", server_.Page("/notify"));
    int asked = 0;
    TUser user(QStringLiteral("PermissionQuestion"), {[&asked](QWidget& box) {
                 ++asked;
                 ClickButton(box, QStringLiteral("Allow"));
               }});
    FocusNoWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeWindow(), 10000);
    window_->Web->Navigate(server.Url(QStringLiteral("/notify")));
    QTRY_COMPARE_WITH_TIMEOUT(window_->Web->title(), QStringLiteral("asking"), 30000);
    QTest::qWait(1500);
    QCOMPARE(user.Met(), 0);
    // The user comes back to the window.
    QProcess::execute(QStringLiteral("xdotool"),
                      {"windowfocus", QString::number(window_->winId())});
    QTRY_COMPARE_WITH_TIMEOUT(window_->Web->title(), QStringLiteral("granted"), 30000);
    QCOMPARE(asked, 1);
  }

  // A page that asks to be warned gets its question when the window closes:
  // Stay (Enter) keeps everything open, Leave closes.
  void closingAsksAPageThatWantsToBeWarned() {
    Load(QStringLiteral("/warns"));
    // The page asks only once the user has acted on it.
    ClickAt(window_->Web->mapToGlobal(QPoint(100, 50)));
    QTest::qWait(300);
    QSignalSpy closed(window_.get(), &TKVBuilder::Closed);
    {
      TUser user(QStringLiteral("PageDialog"), {[](QWidget& box) { Press(box, Qt::Key_Return); }});
      ClickAt(window_->mapToGlobal(QPoint(15, 15)));  // the skin's Exit
      QTRY_COMPARE_WITH_TIMEOUT(user.Met(), 1, 30000);
      QTest::qWait(CloseAnswerWaitMs());
      QVERIFY(window_->isVisible());
      QCOMPARE(closed.size(), 0);
    }
    TUser user(QStringLiteral("PageDialog"),
               {[](QWidget& box) { ClickButton(box, QStringLiteral("Leave")); }});
    window_->close();  // as the window manager closes it
    QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 30000);
    QCOMPARE(user.Met(), 1);
    QVERIFY(!window_->isVisible());
  }

  void showsAPdfInTheEnginesViewer() {
    QSignalSpy downloads(window_->Web->page()->profile(), &QWebEngineProfile::downloadRequested);
    QVERIFY(Load(QStringLiteral("/doc.pdf")));
    QCOMPARE(window_->Web->url().path(), QStringLiteral("/doc.pdf"));
    QTest::qWait(500);
    QCOMPARE(downloads.size(), 0);
  }

  // No printer here: the page's print becomes a PDF in the documents.
  void printsWhatAPageAsksToPrint() {
    TStderrCapture trace;
    Load(QStringLiteral("/prints"));
    const QString pdf = home_.filePath(QStringLiteral("Documents/Prints.pdf"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pdf).size() > 0, 30000);
    QTRY_VERIFY(trace.Count(QStringLiteral("veneer: print ")) > 0);
    QCOMPARE(trace.Lines().filter(QStringLiteral("veneer: print ")),
             QStringList{"veneer: print file=" + pdf + " ok=1"});
  }

  void escLeavesAPagesFullScreen() {
    Load(QStringLiteral("/full"));
    ClickAt(window_->Web->mapToGlobal(ElementCentre(*window_->Web->View(), "full")));
    QTRY_VERIFY_WITH_TIMEOUT(window_->isMaximized(), 30000);
    Xdo({"key", "Escape"});
    QTRY_VERIFY_WITH_TIMEOUT(!window_->isMaximized(), 30000);
    QVERIFY(window_->isVisible());
  }

  void cleanup() { window_.reset(); }

 private:
  static int CloseAnswerWaitMs() { return 3500; }  // past the wait for an answer

  void MakeWindow() {
    window_.reset();
    // The skin's close button at the top left, the page beneath it.
    folder_ = SkinnedFolder(
        {400, 300}, {"NormalState=Normal"},
        QStringList{"Object=Web", "end", "Object=Button", "Name=Exit", "Parent=Main Dialog",
                    "Mask=" + home_.filePath(QStringLiteral("exit.bmp")), "Object=Action",
                    "Target=Main Dialog", "Command=Exit", "end", "end"} +
            StateWithWeb(QStringLiteral("Normal"), {0, 40, 400, 260},
                         {"Object=Button", "Name=Exit", "Left=0", "Top=0", "end"}));
    window_ = std::make_unique<TKVBuilder>(folder_->Folders());
    QVERIFY(ShowAtTheTopLeft(*window_));
  }

  bool Load(const QString& path) {
    QSignalSpy loaded(window_->Web, &TEmbeddedWB::loadFinished);
    window_->Web->Navigate(server_.Url(path));
    return loaded.wait(30000) && loaded.last().value(0).toBool();
  }

  QTemporaryDir home_;
  TLocalServer server_;
  std::unique_ptr<TDesignFolder> folder_;
  std::unique_ptr<TKVBuilder> window_;
};

VENEER_WINDOW_TEST_MAIN(TestSiteQuestions)
#include "tst_sitequestions.moc"
