// Pages that hurt, on the real engine: a page whose process dies leaves a
// note with a Reload button that brings it back; a window a page opened
// closes when its page asks, the first window does not; a page that opens
// dialog after dialog can be stopped, and its window closes meanwhile.
#include <signal.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QtTest>

#include "DesignFixture.h"
#include "LocalServer.h"
#include "PageElements.h"
#include "StderrCapture.h"
#include "WindowTestMain.h"
#include "shell/TKVBuilder.h"
#include "web/TEmbeddedWB.h"

namespace {

// The windows on the screen.
int ShownWindows() {
  int shown = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) shown += w->isVisible();
  return shown;
}

// The page's dialog on the screen, if any.
QDialog* PageDialog() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == QLatin1String("PageDialog"))
      return qobject_cast<QDialog*>(w);
  return nullptr;
}

void ClickAt(const QPoint& global) {
  QProcess::execute(QStringLiteral("xdotool"), {"mousemove", QString::number(global.x()),
                                                QString::number(global.y()), "click", "1"});
}

}  // namespace

class TestHostilePages : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qputenv("VENEER_TRACE", "1");
    server_.Page("/page", "<title>Page</title><p>page");
    server_.Page("/opener",
                 "<title>Opener</title><button id=open style='width:300px;height:100px' "
                 "onclick=\"window.open('/closer', '', 'width=300,height=200')\">open</button>");
    server_.Page("/closer",
                 "<title>Closer</title><script>setTimeout(() => window.close(), 500)</script>");
    server_.Page("/alerts",
                 "<title>Alerts</title><script>let n = 0; function again() {"
                 " alert('again ' + n); if (++n < 300) setTimeout(again, 0);"
                 " else document.title = 'done'; } setTimeout(again, 100);</script>");
    server_.Page("/alert",
                 "<title>Alert</title><script>setTimeout(() => alert('stay'), 100)"
                 "</script>");
    QVERIFY(WriteBmp(images_.filePath(QStringLiteral("exit.bmp")), 30, 30, 24, {},
                     QVector<uint>(900, qRgb(200, 30, 30))));
    MakeWindow(QStringLiteral("Allow"));
  }

  // Killed, the page's process leaves a note and a trace line; the note's
  // Reload, clicked, loads the page again in a new process.
  void recoversFromAPageWhoseProcessDied() {
    QSignalSpy loaded(window_->Web, &TEmbeddedWB::loadFinished);
    window_->Web->Navigate(server_.Url(QStringLiteral("/page")));
    QVERIFY(loaded.wait(30000));
    const qint64 process = window_->Web->page()->renderProcessPid();
    QVERIFY(process > 0);
    TStderrCapture trace;
    QCOMPARE(::kill(pid_t(process), SIGKILL), 0);
    auto* reload = window_->Web->findChild<QPushButton*>(QStringLiteral("Reload"));
    QVERIFY(reload);
    QTRY_VERIFY_WITH_TIMEOUT(reload->isVisible(), 10000);
    QVERIFY(trace.Lines().filter(QStringLiteral("veneer: error where=renderer")).size() == 1);
    QCOMPARE(QApplication::widgetAt(reload->mapToGlobal(reload->rect().center())), reload);
    loaded.clear();
    QTest::mouseClick(reload, Qt::LeftButton);
    QVERIFY(loaded.wait(30000));
    QCOMPARE(window_->Web->title(), QStringLiteral("Page"));
    QVERIFY(!reload->isVisible());
    QVERIFY(window_->Web->page()->renderProcessPid() != process);
  }

  // A page closes a window opened for a page, skinned or plain, and not the
  // first window.
  void closesOnlyAWindowOpenedForAPage_data() {
    QTest::addColumn<QString>("policy");
    QTest::newRow("a skinned window") << "Allow";
    QTest::newRow("a plain window") << "";
  }
  void closesOnlyAWindowOpenedForAPage() {
    QFETCH(QString, policy);
    MakeWindow(policy);
    QSignalSpy loaded(window_->Web, &TEmbeddedWB::loadFinished);
    window_->Web->Navigate(server_.Url(QStringLiteral("/opener")));
    QVERIFY(loaded.wait(30000));
    const QPoint button =
        window_->Web->View()->mapToGlobal(ElementCentre(*window_->Web->View(), "open"));
    QProcess::execute(QStringLiteral("xdotool"), {"mousemove", QString::number(button.x()),
                                                  QString::number(button.y()), "click", "1"});
    QTRY_COMPARE_WITH_TIMEOUT(ShownWindows(), 2, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(ShownWindows(), 1, 30000);
    // The first window stays whatever its page asks.
    loaded.clear();
    window_->Web->Navigate(server_.Url(QStringLiteral("/closer")));
    QVERIFY(loaded.wait(30000));
    // The engine need not pass the request on for a window no page opened:
    // nothing to wait for but the page's half second, and a margin.
    QTest::qWait(1000);
    QVERIFY(window_->isVisible());
  }

  // Dialog after dialog: the second, coming at once, offers to stop them;
  // taken, the rest are answered at once and the page goes on.
  void offersToStopDialogsInQuickSuccession() {
    QSet<QString> shown;
    QTimer user;
    connect(&user, &QTimer::timeout, this, [&shown] {
      QDialog* dialog = PageDialog();
      if (!dialog || !dialog->isEnabled()) return;
      shown << dialog->findChild<QLabel*>()->text();
      if (auto* stop = dialog->findChild<QCheckBox*>(QStringLiteral("StopDialogs")))
        QTest::mouseClick(stop, Qt::LeftButton, {}, QPoint(5, stop->height() / 2));
      dialog->setEnabled(false);  // acted on once
      QTimer::singleShot(0, dialog, [dialog] { dialog->accept(); });
    });
    user.start(100);
    TStderrCapture trace;
    window_->Web->Navigate(server_.Url(QStringLiteral("/alerts")));
    QTRY_COMPARE_WITH_TIMEOUT(window_->Web->title(), QStringLiteral("done"), 30000);
    QCOMPARE(shown, (QSet<QString>{QStringLiteral("again 0"), QStringLiteral("again 1")}));
    // The two shown, not the hundreds answered at once.
    QCOMPARE(trace.Lines().filter(QStringLiteral("veneer: page-dialog ")),
             (QStringList{"veneer: page-dialog kind=alert answer=ok stop-offered=0 stopped=0",
                          "veneer: page-dialog kind=alert answer=ok stop-offered=1 stopped=1"}));
  }

  // The skin's own close button closes the window while a page's dialog
  // waits, and the dialog goes with it.
  void closesWhileADialogWaits() {
    // The dialog waits inside the engine's call: the user's click comes from
    // a timer that runs meanwhile.
    bool clicked = false;
    QTimer user;
    connect(&user, &QTimer::timeout, this, [&] {
      if (!PageDialog() || std::exchange(clicked, true)) return;
      ClickAt(window_->mapToGlobal(QPoint(15, 15)));
    });
    user.start(100);
    window_->Web->Navigate(server_.Url(QStringLiteral("/alert")));
    QTRY_VERIFY_WITH_TIMEOUT(clicked, 30000);
    QTRY_VERIFY(!window_->isVisible());
    QTRY_VERIFY(!PageDialog());
    MakeWindow(QStringLiteral("Allow"));
  }

  void cleanupTestCase() {
    window_.reset();
    folder_.reset();
  }

 private:
  void MakeWindow(const QString& policy) {
    window_.reset();
    // The skin's close button at the top left, the page beneath it.
    folder_ = SkinnedFolder(
        {400, 300}, {"NormalState=Normal"},
        QStringList{"Object=Web", "NewWindow=" + policy, "end", "Object=Button", "Name=Exit",
                    "Parent=Main Dialog", "Mask=" + images_.filePath(QStringLiteral("exit.bmp")),
                    "Object=Action", "Target=Main Dialog", "Command=Exit", "end", "end"} +
            StateWithWeb(QStringLiteral("Normal"), {0, 40, 400, 260},
                         {"Object=Button", "Name=Exit", "Left=0", "Top=0", "end"}));
    window_ = std::make_unique<TKVBuilder>(folder_->Folders());
    window_->move(0, 0);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  QTemporaryDir images_;
  TLocalServer server_;
  std::unique_ptr<TDesignFolder> folder_;
  std::unique_ptr<TKVBuilder> window_;
};

VENEER_WINDOW_TEST_MAIN(TestHostilePages)
#include "tst_hostilepages.moc"
