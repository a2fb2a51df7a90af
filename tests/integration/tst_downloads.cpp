// Downloads on the real engine, from a local server that sends them slowly:
// where they are saved, the downloads window as a user works it, and the
// desktop's notice.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebEngineView>
#include <QtTest>
#include <functional>

#include "DesignFixture.h"
#include "LocalServer.h"
#include "PageElements.h"
#include "StderrCapture.h"
#include "TextFiles.h"
#include "WindowTestMain.h"
#include "XFocus.h"
#include "shell/TKVBuilder.h"
#include "web/TAddressBox.h"
#include "web/TEmbeddedWB.h"

namespace {

// Returns as soon as xdotool has exited, with no time for the events to be handled. Callers have
// to wait for the effect they expect.
void Xdo(const QStringList& arguments) {
  QProcess::execute(QStringLiteral("xdotool"), arguments);
}

QByteArray Bytes(qsizetype size) {
  QByteArray bytes(size, Qt::Uninitialized);
  // The pattern repeats after 251 bytes (0, 7, 14, ...). As 251 is odd and prime, blocks of a
  // power of two don't line up with it, so a lost or swapped block changes the content that is
  // compared.
  for (qsizetype i = 0; i < size; ++i) bytes[i] = char(i * 7 % 251);
  return bytes;
}

// 2,097,152 bytes, which the list shows in decimal units as 2.1 MB.
const qsizetype kSize = 2 * 1024 * 1024;

// The desktop's notification service, as the session bus offers it.
class TNotifications : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  QStringList told;

 public slots:
  // The parameter and return types make up the D-Bus signature of the call. Changing one of them
  // would make callers of the standard method miss this slot.
  uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
              const QStringList&, const QVariantMap&, int) {
    told << summary + ": " + body;
    // The count after the new entry serves as the notice's number: 1 for the first, so zero is not
    // returned.
    return uint(told.size());
  }
};

}  // namespace

// One window, one server and one private bus serve the whole run. The server sends slowly so that
// a download can be observed, cancelled or left behind while it is still arriving.
class TestDownloads : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qputenv("VENEER_TRACE", "1");
    // The user's download folder, as the desktop names it.
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toUtf8());
    // Creates the folder for the settings but not the download folder, which the first download
    // has to make for itself.
    QVERIFY(QDir().mkpath(home_.filePath(QStringLiteral("config"))));
    WriteText(home_.filePath(QStringLiteral("config/user-dirs.dirs")),
              "XDG_DOWNLOAD_DIR=\"" + Fetched().toUtf8() + "\"\n");
    // Must come before the first use of the session bus in this process, because Qt keeps the
    // connection it makes then.
    StartSessionBus();
    server_.Page("/page",
                 "<title>Page</title><style>a{display:block;font-size:40px}</style>"
                 "<a id=forced href='/forced'>forced</a><a id=asked href='/asked.bin'>asked</a>"
                 "<a id=held href='/held'>held</a><a id=later href='/later'>later</a>");
    server_.Trickle("/forced", "report.bin", Bytes(kSize), 100);
    server_.Trickle("/asked.bin", QString(), Bytes(1000), 10);
    server_.Trickle("/held", "held.bin", Bytes(kSize), 20, 256 * 1024);
    server_.Trickle("/later", "later.bin", Bytes(1024 * 1024), 150);
    folder_ = AddressBoxOverPage();
    window_ = std::make_unique<TKVBuilder>(folder_->Folders());
    QVERIFY(ShowAtTheTopLeft(*window_));
  }

  void init() {
    // The spy exists before the navigation starts, so a quick load can't be missed. The links can
    // be located and clicked only once the page is there.
    QSignalSpy loaded(window_->Web, &TEmbeddedWB::loadFinished);
    window_->Web->Navigate(server_.Url(QStringLiteral("/page")));
    QVERIFY(loaded.wait(30000));
    // A test may leave no window active, so the window is made active again before the next one.
    window_->activateWindow();
  }

  // A name the server forces goes to the download folder without a
  // question, beside a file of that name under the next free one; the list
  // shows it arriving, then Open and Show in Folder.
  void savesAForcedNameInTheDownloadFolder_data() {
    QTest::addColumn<QString>("there");
    QTest::addColumn<QString>("saved");
    QTest::newRow("into the folder") << QString() << "report.bin";
    QTest::newRow("beside a file of that name") << "report.bin"
                                                << "report (2).bin";
  }
  void savesAForcedNameInTheDownloadFolder() {
    QFETCH(QString, there);
    QFETCH(QString, saved);
    // Starts from an absent folder, so the files counted at the end come from this row alone.
    QDir(Fetched()).removeRecursively();
    if (!there.isEmpty()) {
      QVERIFY(QDir().mkpath(Fetched()));
      WriteText(Fetched() + "/" + there, "mine");
    }
    // Started before the click, because the first expected line is written when the download
    // starts.
    TStderrCapture trace;
    QWidget* row = Download("forced");
    QVERIFY(row);
    // On its way: part of it shown as arrived, and no way to open it yet.
    auto* progress = row->findChild<QProgressBar*>(QStringLiteral("Progress"));
    // Both bounds are strict: 0 would mean nothing has arrived, 100 that the moment for checking
    // the unfinished row has passed.
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0 && progress->value() < 100, 30000);
    QVERIFY(row->findChild<QLabel*>(QStringLiteral("Info"))->text().contains(" of 2.1 MB"));
    QVERIFY(row->findChild<QPushButton*>(QStringLiteral("Cancel"))->isVisible());
    QVERIFY(!row->findChild<QPushButton*>(QStringLiteral("Open"))->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(row->findChild<QPushButton*>(QStringLiteral("Open"))->isVisible(),
                             30000);
    QVERIFY(row->findChild<QPushButton*>(QStringLiteral("ShowInFolder"))->isVisible());
    QVERIFY(!row->findChild<QPushButton*>(QStringLiteral("Cancel"))->isVisible());
    QCOMPARE(progress->value(), 100);
    QCOMPARE(row->findChild<QLabel*>(QStringLiteral("Name"))->text(), saved);
    QCOMPARE(ReadText(Fetched() + "/" + saved), Bytes(kSize));
    if (!there.isEmpty()) QCOMPARE(ReadText(Fetched() + "/" + there), QByteArray("mine"));
    // The exact number also shows that no partial file is left beside the finished one.
    QCOMPARE(QDir(Fetched()).entryList(QDir::Files).size(), there.isEmpty() ? 1 : 2);
    const QString path = Fetched() + "/" + saved;
    // The trace puts a value in quotes when it holds a space: name=report.bin, but name="report
    // (2).bin". The path is treated the same way.
    const QString name = saved.contains(' ') ? '"' + saved + '"' : saved;
    const QString quoted = path.contains(' ') ? '"' + path + '"' : path;
    QCOMPARE(
        trace.Lines().filter(QStringLiteral("veneer: download ")),
        QStringList({"veneer: download name=" + name + " path=" + quoted + " state=started",
                     "veneer: download name=" + name + " path=" + quoted + " state=finished"}));
    // The page stays what the address box shows.
    auto* box = qobject_cast<TAddressBox*>(window_->FindControl(QStringLiteral("Address")));
    QCOMPARE(box->currentText(), server_.Url(QStringLiteral("/page")));
  }

  void cancelStopsADownload() {
    QDir(Fetched()).removeRecursively();
    TStderrCapture trace;
    QWidget* row = Download("held");
    QVERIFY(row);
    // Waits until some of the file has arrived, so that the cancel has a running download to stop.
    QTRY_VERIFY_WITH_TIMEOUT(row->findChild<QProgressBar*>(QStringLiteral("Progress"))->value() > 0,
                             30000);
    QTest::mouseClick(row->findChild<QPushButton*>(QStringLiteral("Cancel")), Qt::LeftButton);
    auto* info = row->findChild<QLabel*>(QStringLiteral("Info"));
    QTRY_COMPARE_WITH_TIMEOUT(info->text(), QStringLiteral("Cancelled"), 10000);
    QVERIFY(!row->findChild<QPushButton*>(QStringLiteral("Open"))->isVisible());
    QTRY_VERIFY(trace.Count(QStringLiteral(" state=cancelled")) > 0);
    QTRY_COMPARE_WITH_TIMEOUT(QDir(Fetched()).entryList(QDir::Files), QStringList(), 10000);
    // A download that went on after the cancel would write a further line, so the cancelled one
    // has to be last.
    QVERIFY(trace.Lines().last().endsWith(" state=cancelled"));
  }

  // A link that forces no name asks where, in the download folder.
  void asksWhereALinkForcesNoName() {
    QDir(Fetched()).removeRecursively();
    QString offered;
    QTimer look;
    // The question comes up some time after the click, so a timer looks for it among the top-level
    // windows. Once a name is noted in offered, later ticks leave the dialog alone.
    connect(&look, &QTimer::timeout, [&offered] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (!dialog || !dialog->isVisible() || !offered.isEmpty()) continue;
        offered = dialog->selectedFiles().value(0);
        // With the dialog as context, the key press is dropped if the dialog is destroyed within
        // the 200 ms.
        QTimer::singleShot(200, dialog, [dialog] {
          QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
        });
      }
    });
    look.start(100);
    Click("asked");
    // A file that doesn't exist has size 0, so this waits for both its appearance and its last
    // byte.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(Fetched() + "/asked.bin").size() == 1000, 30000);
    QCOMPARE(offered, Fetched() + "/asked.bin");
  }

  // Nothing of the program is active (the user works in another program):
  // the end of a download is told on the desktop.
  void tellsTheDesktopWhenNoWindowIsActive() {
    TNotifications service;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The name can be taken because the private bus has no other notification service on it.
    QVERIFY2(bus.registerService(QStringLiteral("org.freedesktop.Notifications")),
             qPrintable(bus.lastError().message()));
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                               QDBusConnection::ExportAllSlots));
    TStderrCapture trace;
    QVERIFY(Download("later"));
    // Comes after the download has appeared, since the click needs the window, and before its end,
    // when the program decides where to tell of it.
    FocusNoWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeWindow(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(service.told, QStringList{"Download finished: later.bin"}, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(
        trace.Lines().contains("veneer: notice title=\"Download finished\" via=desktop"), 10000);
    // The object goes off the bus before service, a local variable, is destroyed at the end of the
    // test.
    bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
  }

  void cleanupTestCase() {
    window_.reset();
    // The daemon runs with --nofork, so this process is the bus itself and killing it leaves
    // nothing behind. The window is destroyed first, while the bus still answers.
    if (bus_.state() != QProcess::NotRunning) bus_.kill();
    bus_.waitForFinished();
  }

 private:
  QString Fetched() const { return home_.filePath(QStringLiteral("Fetched")); }

  void Click(const char* link) {
    // ElementCentre gives a point within the view, which is mapped to the screen for the real
    // pointer.
    const QPoint at = window_->Web->mapToGlobal(ElementCentre(*window_->Web->View(), link));
    Xdo({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
  }

  // The downloads in the shown list, oldest first.
  static QList<QWidget*> Rows() {
    QList<QWidget*> rows;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->objectName() == QLatin1String("Downloads") && widget->isVisible())
        for (QFrame* row : widget->findChildren<QFrame*>())
          if (row->findChild<QProgressBar*>(QStringLiteral("Progress"))) rows << row;
    return rows;
  }

  // Clicks the page's link and waits for its download in the list.
  QWidget* Download(const char* link) {
    // Rows of earlier downloads may still be listed, so a new one is recognised by the count going
    // up. The result is null when none appears within 30 seconds, and callers have to check for
    // that.
    const qsizetype before = Rows().size();
    Click(link);
    if (!QTest::qWaitFor([before] { return Rows().size() > before; }, 30000)) return nullptr;
    return Rows().last();
  }

  // A session bus of the test's own, so that no desktop's service answers.
  void StartSessionBus() {
    // The address is printed on descriptor 1, the standard output, from which it is read below.
    bus_.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
    QVERIFY(bus_.waitForReadyRead(10000));
    // The printed line ends with a line break, which must not become part of the address.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.readLine().trimmed());
  }

  QTemporaryDir home_;
  QProcess bus_;
  TLocalServer server_;
  std::unique_ptr<TDesignFolder> folder_;
  std::unique_ptr<TKVBuilder> window_;
};

VENEER_WINDOW_TEST_MAIN(TestDownloads)
#include "tst_downloads.moc"
