// Actions on the main window and its browser, on the real engine.
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QSplitter>
#include <QTreeView>
#include <QWebEngineFindTextResult>
#include <QWebEngineHistory>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtTest>

#include "DesignFixture.h"
#include "StderrCapture.h"
#include "WindowTestMain.h"
#include "objects/ExecuteAction.h"
#include "objects/TBAction.h"
#include "objects/TBMainWeb.h"
#include "shell/TKVBuilder.h"
#include "web/TEmbeddedWB.h"
#include "web/TWebPanel.h"
#include "web/WebAddresses.h"

namespace {

// Filled with a title and a line of text. The block of 3000 pixels makes the page taller than the
// 400 pixel window, so a vertical scroll bar shows unless it is switched off; the scroll bar test
// depends on that.
const QString kPage = QStringLiteral(
    "<html><head><title>%1</title></head><body style='margin:0'><p>%2</p>"
    "<div style='height:3000px'></div></body></html>");

// Drags the bar between the favourites and the page by dx pixels with the
// left button, as a user does.
void DragSplitter(TWebPanel* panel, int dx) {
  // QSplitter keeps a handle for each pane and hides the one at index 0, so the bar between the
  // first and the second pane is number 1.
  QSplitterHandle* bar = panel->handle(1);
  QTRY_VERIFY(bar->isVisible() && bar->x() > 0);  // laid out beside the pane
  const QPoint from = bar->rect().center();
  const QPoint to = from + QPoint(dx, 0);
  // The handle works from the global position as well as the local one, so both are given. The
  // buttons argument tells what is held after the event: left on press and move, none on release.
  // A move without the left button would not drag the bar.
  const auto send = [bar](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, bar->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &event);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton);
  send(QEvent::MouseMove, to, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

}  // namespace

class TestActions : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qputenv("VENEER_TRACE", "1");
    // The user's folders (documents, favourites) in a place of the test's own.
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
    folder_ = std::make_unique<TDesignFolder>(DesignBytes(
        {"h", "", "Object=Label", "Name=Status", "end", "Object=State", "Name=Plain", "Object=Web",
         "ScrollBars=0", "Left=10", "Top=20", "Width=300", "Height=200", "end", "endState"}));
    for (const char* name : {"a", "b"})
      folder_->Write(QStringLiteral("%1.html").arg(name),
                     kPage.arg(name, QStringLiteral("text of %1").arg(name)).toUtf8());
    window_ = std::make_unique<TKVBuilder>(folder_->Folders());
    window_->resize(500, 400);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  // Each step is traced with where it goes.
  void navigatesBackForwardAndRefreshes() {
    const QString a = QUrl::fromLocalFile(folder_->Path("a.html")).toString();
    const QString b = QUrl::fromLocalFile(folder_->Path("b.html")).toString();
    Load(a);
    QVERIFY(Run("Main Web", "Navigate to Target", "<_currentdir_>/b.html"));
    QCOMPARE(Web()->url().fileName(), QStringLiteral("b.html"));
    TStderrCapture trace;
    QVERIFY(Run("Main Web", "Back"));
    QCOMPARE(Web()->url().fileName(), QStringLiteral("a.html"));
    QVERIFY(Run("Main Web", "Forward"));
    QCOMPARE(Web()->url().fileName(), QStringLiteral("b.html"));
    QVERIFY(Run("Main Web", "Refresh"));
    QCOMPARE(Web()->url().fileName(), QStringLiteral("b.html"));
    const QString line = QStringLiteral("veneer: navigate browser=\"Main Web\" url=%1 how=%2");
    QCOMPARE(trace.Lines().filter(QStringLiteral("veneer: navigate ")),
             QStringList({line.arg(a, "back"), line.arg(b, "forward"), line.arg(b, "reload")}));
  }

  void navigatesToAPageBesideTheProgram() {
    const QString local =
        QCoreApplication::applicationDirPath() + QStringLiteral("/actions-test/sub");
    // The page has to lie under the running program's own directory, not in the test's temporary
    // folder, so it is made there and the whole actions-test tree is removed at the end.
    QVERIFY(QDir().mkpath(local));
    QFile page(local + QStringLiteral("/local.html"));
    QVERIFY(page.open(QIODevice::WriteOnly) &&
            page.write(kPage.arg("local", "local page").toUtf8()) > 0);
    page.close();
    // The same file in three spellings: backslashes without and with a leading one, and forward
    // slashes with a leading one. All must end at the page beside the program.
    for (const char* path : {"actions-test\\sub\\local.html", "\\actions-test\\sub\\local.html",
                             "/actions-test/sub/local.html"}) {
      // Leaving the page between the rounds keeps the title of the previous round from passing for
      // the result of this one.
      Web()->View()->setUrl(QUrl(QStringLiteral("about:blank")));
      QTRY_COMPARE(Web()->url(), QUrl(QStringLiteral("about:blank")));
      QVERIFY2(Run("Main Web", "Navigate Local", path), path);
      QCOMPARE(Web()->title(), QStringLiteral("local"));
    }
    QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/actions-test"))
        .removeRecursively();
  }

  // The start value differs from the expected one in the rows that should change something, so a
  // command that did nothing would fail: "normal" starts at 1.45 and must come down to 1.0. Values
  // outside 0 to 4 are clamped, so "9" gives the same 1.45 as "4" and "-3" the same 0.7 as "0".
  void zoomsInTextSizeSteps_data() {
    QTest::addColumn<qreal>("before");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<qreal>("factor");
    QTest::newRow("normal") << 1.45 << "2" << 1.0;
    QTest::newRow("smallest") << 1.0 << "0" << 0.7;
    QTest::newRow("one below normal") << 1.0 << "1" << 0.85;
    QTest::newRow("largest") << 1.0 << "4" << 1.45;
    QTest::newRow("above the range") << 1.0 << "9" << 1.45;
    QTest::newRow("below the range") << 1.0 << "-3" << 0.7;
    QTest::newRow("not a number: unchanged") << 1.2 << "big" << 1.2;
  }
  void zoomsInTextSizeSteps() {
    QFETCH(qreal, before);
    QFETCH(QString, parameter);
    QFETCH(qreal, factor);
    Web()->View()->setZoomFactor(before);
    // Zooming loads no page, so there is no load to wait for. The factor stays on the shared view
    // afterwards.
    Run("Main Web", "Zoom", parameter, false);
    QCOMPARE(Web()->View()->zoomFactor(), factor);
  }

  void copiesWhatIsSelected() {
    Load(QUrl::fromLocalFile(folder_->Path("a.html")).toString());
    // Emptied first, so that text left from before cannot satisfy the last check.
    QGuiApplication::clipboard()->clear();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Focus given to the browser control goes to the page: the keys go to
    // the view's window, and there to the widget the engine shows it in.
    Web()->setFocus();
    // The view passes its focus to an inner widget that shows the page. That widget is the one
    // that has to hold the focus before the edit commands are sent.
    QWidget* page = Web()->View()->focusProxy();
    QTRY_VERIFY(page && QGuiApplication::focusWindow() == page->window()->windowHandle() &&
                page->window()->focusWidget() == page);
    Run("Main Web", "Select all", QString(), false);
    // The page lives in another process and reports its selection later. Copy is sent after the
    // report has come, as it would otherwise find nothing selected.
    QTRY_VERIFY(Web()->View()->selectedText().contains(QStringLiteral("text of a")));
    Run("Main Web", "Copy", QString(), false);
    QTRY_VERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("text of a")));
  }

  // A control that has the focus as its engine starts hands it on to the
  // page as soon as the page's window shows.
  void givesThePageTheFocusAsTheEngineStarts() {
    // A host of its own is used because the shared window's engine is already running. The control
    // takes the focus first, which is checked, and the engine starts after that: the order this
    // test is about.
    QWidget host;
    host.resize(300, 200);
    auto* browser = new TEmbeddedWB(&host);
    browser->setGeometry(0, 0, 300, 200);
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    browser->setFocus();
    QVERIFY(browser->hasFocus());
    browser->StartEngine();
    // The view sits in a window of its own, so the focus is looked for in that window's handle and
    // not in the host's.
    QTRY_COMPARE(QGuiApplication::focusWindow(), browser->View()->window()->windowHandle());
  }

  // Each print takes a file of its own, also for a title longer than a file
  // name may be (in characters, or in bytes for CJK).
  void printsToAPdfWithoutAPrinter_data() {
    QTest::addColumn<QString>("title");
    QTest::newRow("short title") << "a";
    QTest::newRow("long title") << QString(130, QLatin1Char('t'));
    // This character takes three bytes in UTF-8, so 130 of them make 390 bytes, beyond the 255
    // bytes that common Linux file systems allow for a name, though the count of characters is the
    // same as in the row above.
    QTest::newRow("long CJK title") << QString(130, QChar(0x6F22));
  }
  void printsToAPdfWithoutAPrinter() {
    QFETCH(QString, title);
    folder_->Write(QStringLiteral("titled.html"), kPage.arg(title, QStringLiteral("x")).toUtf8());
    Load(QUrl::fromLocalFile(folder_->Path("titled.html")).toString());
    QStringList paths;
    for (int print = 0; print < 2; ++print) {
      // A new spy for each round, so first() is the result of this print. The signal carries the
      // path of the file and whether it was written.
      QSignalSpy printed(Web()->page(), &QWebEnginePage::pdfPrintingFinished);
      Run("Main Web", "Print", QString(), false);
      QVERIFY(printed.wait(30000));
      const QString path = printed.first().at(0).toString();
      QVERIFY(printed.first().at(1).toBool());
      // Canonical paths on both sides, so that a symbolic link in the temporary folder's path
      // makes no difference.
      QCOMPARE(QFileInfo(path).dir().canonicalPath(),
               QDir(home_.filePath("Documents")).canonicalPath());
      QFile pdf(path);
      QVERIFY(pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-");
      paths << path;
    }
    QVERIFY(paths[0] != paths[1]);
    // Holds for the long titles too: a title must be cut short enough to leave room for the
    // number, or the second name would lose it.
    QVERIFY(QFileInfo(paths[1]).completeBaseName().endsWith(QStringLiteral(" (2)")));
  }

  // Prints asked for while others are printing may fail; a failed one
  // leaves no file behind.
  void leavesNoFileOfAFailedPrint() {
    Load(QUrl::fromLocalFile(folder_->Path("a.html")).toString());
    const QDir documents(home_.filePath("Documents"));
    const QStringList before = documents.entryList(QDir::Files);
    QSignalSpy printed(Web()->page(), &QWebEnginePage::pdfPrintingFinished);
    // Nothing waits between the three requests, so the later ones are made while the first may
    // still be printing.
    for (int print = 0; print < 3; ++print) Run("Main Web", "Print", QString(), false);
    QTRY_COMPARE_WITH_TIMEOUT(printed.count(), 3, 30000);
    int ok = 0;
    for (const QList<QVariant>& result : printed) {
      const QString path = result.at(0).toString();
      QCOMPARE(QFileInfo::exists(path), result.at(1).toBool());
      ok += result.at(1).toBool() ? 1 : 0;
    }
    // The folder must grow by the successful prints alone. With one success and two failures it
    // holds one file more than before.
    QCOMPARE(documents.entryList(QDir::Files).size(), before.size() + ok);
    // The next test's names start afresh.
    for (const QList<QVariant>& result : printed) QFile::remove(result.at(0).toString());
  }

  // A colon in the title becomes an underscore in the file name. The address decides whether a
  // page is already kept, and the title just names the file: my1 added twice gives one file, and
  // my2 with the same title gives a second one with a number.
  void keepsFavorites() {
    // Named after the page's title as the browser reported it.
    folder_->Write(QStringLiteral("my1.html"), kPage.arg("My: Page", "one").toUtf8());
    folder_->Write(QStringLiteral("my2.html"), kPage.arg("My: Page", "two").toUtf8());
    Load(QUrl::fromLocalFile(folder_->Path("my1.html")).toString());
    // The title can arrive after the load has finished, and the favourite is named from it, so it
    // is waited for. The second page has the same title and needs no such wait.
    QTRY_COMPARE(window_->MainWeb->LastTitle, QStringLiteral("My: Page"));
    Run("Main Web", "Add to Favorites", QString(), false);
    Run("Main Web", "Add to Favorites", QString(), false);  // the same page again: still one
    Load(QUrl::fromLocalFile(folder_->Path("my2.html")).toString());
    Run("Main Web", "Add to Favorites", QString(), false);  // another page of the same title
    const QDir favorites(home_.filePath("data/Quorix/Favorites"));
    // Sorted by name the numbered file comes first, as the space before its bracket sorts ahead of
    // the dot.
    QCOMPARE(favorites.entryList({"*.url"}, QDir::Files, QDir::Name),
             (QStringList{"My_ Page (2).url", "My_ Page.url"}));
    QFile first(favorites.filePath("My_ Page.url"));
    QVERIFY(first.open(QIODevice::ReadOnly));
    // The file without a number must still hold the first page's address, which shows that the
    // second page did not overwrite it.
    QVERIFY(first.readAll().contains("URL=" +
                                     QUrl::fromLocalFile(folder_->Path("my1.html")).toEncoded()));

    TWebPanel* panel = window_->WebPanel();
    const QSize size = window_->size();
    window_->resize(size + QSize(300, 0));  // room for the pane beside the page
    Run("Main Web", "Favorites", QString(), false);
    QTRY_COMPARE(panel->FavoritesListView->width(), 150);
    QCOMPARE(panel->FavoritesListView->count(), 2);
    // The user drags the bar; hidden and shown again, the pane keeps the width.
    DragSplitter(panel, 70);
    // A pane of 150 pixels dragged by 70 should come to about 220; two pixels less are allowed.
    // The width really reached is then read and must come back exactly.
    QTRY_VERIFY(panel->FavoritesListView->width() >= 218);
    const int dragged = panel->FavoritesListView->width();
    Run("Main Web", "Favorites", QString(), false);
    QTRY_VERIFY(!panel->FavoritesListView->isVisible());
    // With the pane hidden the page starts at the left edge. Waiting for this makes sure the
    // splitter has been laid out again before the pane is asked for once more.
    QTRY_COMPARE(panel->Web->x(), 0);
    Run("Main Web", "Favorites", QString(), false);
    QTRY_COMPARE(panel->FavoritesListView->width(), dragged);
    // Hides the pane and takes the old window size back, since the tests that follow use the same
    // window.
    Run("Main Web", "Favorites", QString(), false);
    window_->resize(size);
  }

  void hidesScrollBarsAndPlacesTheArea() {
    // The zoom test leaves another factor on the view, and zoom changes the widths the script
    // measures.
    Web()->View()->setZoomFactor(1.0);
    // The inner width of the window includes a scroll bar and the client width of the document
    // does not, so the difference is the bar's width, or 0 without one.
    const QString scrollBarWidth =
        QStringLiteral("window.innerWidth - document.documentElement.clientWidth");
    Load(QUrl::fromLocalFile(folder_->Path("a.html")).toString());
    QVERIFY(Evaluate(scrollBarWidth).toInt() > 0);  // a tall page shows its scroll bar
    window_->SetState(QStringLiteral("Plain"));
    QVERIFY(!Web()->page()->settings()->testAttribute(QWebEngineSettings::ShowScrollBars));
    Load(QUrl::fromLocalFile(folder_->Path("b.html")).toString());
    QCOMPARE(Evaluate(scrollBarWidth).toInt(), 0);
    // Bounds from the record, grown by how much the window exceeds its skin
    // (the placeholder, as this design names no bitmap).
    const QRect placed = window_->WebPanel()->geometry();
    window_->resize(window_->width() + 40, window_->height() + 30);
    QTRY_COMPARE(window_->WebPanel()->geometry(), placed.adjusted(0, 0, 40, 30));
  }

  void findsTextOnThePage() {
    Load(QUrl::fromLocalFile(folder_->Path("a.html")).toString());
    Run("Main Web", "Find", QString(), false);
    auto* bar = window_->findChild<QDialog*>(QStringLiteral("FindBar"));
    QVERIFY(bar && bar->isVisible());
    QSignalSpy found(Web()->page(), &QWebEnginePage::findTextFinished);
    bar->findChild<QLineEdit*>(QStringLiteral("FindText"))->setText(QStringLiteral("text of"));
    QVERIFY(found.wait(10000));
    // The words occur once in the body of the page. The spy was set up before the text was typed,
    // because typing is what starts the search.
    QCOMPARE(found.last().at(0).value<QWebEngineFindTextResult>().numberOfMatches(), 1);
    bar->close();
  }

  void showsThePagesProperties() {
    Load(QUrl::fromLocalFile(folder_->Path("a.html")).toString());
    Run("Main Web", "Properties", QString(), false);
    QDialog* dialog = nullptr;
    // The dialog may come up some time after the command, so it is looked up again on each try and
    // kept in the variable as soon as it is found.
    QTRY_VERIFY((dialog = window_->findChild<QDialog*>(QStringLiteral("Properties"))) != nullptr);
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
    QVERIFY2(texts.contains(QStringLiteral("a")) && texts.contains(QStringLiteral("text/html")),
             qPrintable(texts.join('|')));
    dialog->close();
  }

  void savesThePage() {
    Load(QUrl::fromLocalFile(folder_->Path("a.html")).toString());
    const QString target = home_.filePath("saved.html");
    QString seen;
    // Registered before the action runs, because the action does not return until its dialog is
    // closed. The handler then runs inside the dialog's own event loop, while the locals it
    // captures are still alive.
    WhenModal([&](QWidget* modal) {
      seen = QString::fromLatin1(modal->metaObject()->className());
      if (auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(target);
      static_cast<QDialog*>(modal)->accept();
    });
    Run("Main Web", "Save as", QString(), false);
    QCOMPARE(seen, QStringLiteral("QFileDialog"));
    // The page is written after the command has returned. A file that does not exist yet has size
    // 0, so this waits for its appearance as well as for its contents.
    QTRY_VERIFY_WITH_TIMEOUT(QFile(target).size() > 0, 20000);
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly) && saved.readAll().contains("text of a"));
  }

  void opensAChosenFile() {
    Load(QUrl::fromLocalFile(folder_->Path("a.html")).toString());
    QString title, suffix;
    WhenModal([&](QWidget* modal) {
      title = modal->windowTitle();
      if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        suffix = dialog->defaultSuffix();
        if (auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
          name->setText(folder_->Path("b.html"));
      }
      static_cast<QDialog*>(modal)->accept();
    });
    // Run waits for the load here, as accepting the dialog is what opens the chosen page.
    QVERIFY(Run("Main Web", "Open"));
    QCOMPARE(title, QStringLiteral("Open"));
    QCOMPARE(suffix, QStringLiteral("htm"));
    QCOMPARE(Web()->url().fileName(), QStringLiteral("b.html"));
  }

  void asksForThePrinterAndThePage_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("print setup") << "Print Setup"
                                 << "QPrintDialog";
    QTest::newRow("page setup") << "Page Setup"
                                << "QPageSetupDialog";
  }
  // The dialog is recognised by its class name and cancelled at once. The spy is set up before the
  // command so that a print started in spite of that would be counted.
  void asksForThePrinterAndThePage() {
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    Load(QUrl::fromLocalFile(folder_->Path("a.html")).toString());
    QString seen;
    WhenModal([&](QWidget* modal) {
      seen = QString::fromLatin1(modal->metaObject()->className());
      static_cast<QDialog*>(modal)->reject();
    });
    QSignalSpy printed(Web()->View(), &QWebEngineView::printFinished);
    Run("Main Web", command, QString(), false);
    QCOMPARE(seen, dialog);
    QCOMPARE(printed.count(), 0);  // cancelled: nothing printed
  }

  void keepsTheHomePageFromOptions() {
    QString name;
    // The dialog's first line edit takes the address, and accepting must store it: HomePage is
    // asked afterwards, independently of the dialog.
    WhenModal([&](QWidget* modal) {
      name = modal->objectName();
      if (auto* home = modal->findChild<QLineEdit*>())
        home->setText(QStringLiteral("http://127.0.0.1:9/home"));
      static_cast<QDialog*>(modal)->accept();
    });
    Run("Main Web", "Options", QString(), false);
    QCOMPARE(name, QStringLiteral("Options"));
    QCOMPARE(HomePage(), QStringLiteral("http://127.0.0.1:9/home"));
  }

  void organizesTheFavoritesFolder() {
    const QString folder = home_.filePath("data/Quorix/Favorites");
    // Made here so the test also works when no favourite has been added before it.
    QDir(folder).mkpath(QStringLiteral("."));
    // Stays at -1 unless a tree is found, so a dialog without one fails even when the folder is
    // empty.
    int shown = -1;
    WhenModal([&](QWidget* modal) {
      if (auto* tree = modal->findChild<QTreeView*>()) {
        // The folder is read in the background.
        for (int i = 0; i < 100 && tree->model()->rowCount(tree->rootIndex()) == 0; ++i)
          QTest::qWait(50);
        shown = tree->model()->rowCount(tree->rootIndex());
      }
      static_cast<QDialog*>(modal)->accept();
    });
    Run("Main Web", "Organize Favorites", QString(), false);
    QCOMPARE(shown, QDir(folder).entryList({"*.url"}, QDir::Files).size() +
                        QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
  }

  void doesNothingForWhatDoesNotApply_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("command");
    QTest::newRow("empty target") << ""
                                  << "Exit";
    QTest::newRow("main web in small letters") << "main web"
                                               << "Back";
    QTest::newRow("a label") << "Status"
                             << "Back";
    QTest::newRow("no such object") << "Nobody"
                                    << "Back";
    QTest::newRow("unknown command") << "Main Web"
                                     << "Nothing";
    QTest::newRow("main dialog command on the web view") << "Main Web"
                                                         << "Exit";
  }
  // Two pages are loaded so that there is one to go back to. Without it, a Back that wrongly
  // reached the browser would go unnoticed.
  void doesNothingForWhatDoesNotApply() {
    QFETCH(QString, target);
    QFETCH(QString, command);
    Load(QUrl::fromLocalFile(folder_->Path("a.html")).toString());
    Load(QUrl::fromLocalFile(folder_->Path("b.html")).toString());
    QSignalSpy started(Web()->View(), &QWebEngineView::loadStarted);
    Run(target, command, QString(), false);
    // That nothing starts cannot be waited for, so a load gets 300 ms to show itself before the
    // count is read.
    QTest::qWait(300);
    QCOMPARE(started.count(), 0);
    QVERIFY(window_->isVisible());
    QCOMPARE(Web()->url().fileName(), QStringLiteral("b.html"));
  }

  void cleanupTestCase() { window_.reset(); }

 private:
  TEmbeddedWB* Web() { return window_->Web; }

  bool Load(const QString& url) {
    // The spy must exist before the navigation starts. wait() counts signals that arrive while it
    // runs, and true says that a load finished, not that it succeeded.
    QSignalSpy loaded(Web(), &TEmbeddedWB::loadFinished);
    Web()->Navigate(url);
    return loaded.wait(30000);
  }

  // Runs an action; with waitForLoad, waits for the page it loads.
  bool Run(const QString& target, const QString& command, const QString& parameter = QString(),
           bool waitForLoad = true) {
    TBAction action(*window_);
    action.Target = target;
    action.Command = command;
    action.Parameter = parameter;
    QSignalSpy loaded(Web(), &TEmbeddedWB::loadFinished);
    ExecuteAction(action);
    // Without waitForLoad this returns true at once, so the result means something just for
    // actions that load a page.
    return !waitForLoad || loaded.wait(30000);
  }

  // Acts on the next modal dialog as soon as it is up.
  void WhenModal(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [poll, act] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        // The timer is stopped before act is called, since act may run an event loop itself, as
        // the favourites test does with qWait. A further tick would otherwise act on the same
        // dialog a second time.
        poll->deleteLater();
        poll->stop();
        act(modal);
      }
    });
    poll->start(50);
  }

  QVariant Evaluate(const QString& script) {
    QVariant result;
    bool done = false;
    Web()->page()->runJavaScript(script, [&](const QVariant& value) {
      result = value;
      done = true;
    });
    // The script's result comes through the event loop, so this keeps the loop running until the
    // callback has set done. After 10 seconds without an answer an invalid QVariant is returned.
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < 10000) QTest::qWait(20);
    return result;
  }

  // Members are destroyed in reverse order, so the window goes before the design folder, and the
  // temporary home goes last.
  QTemporaryDir home_;
  std::unique_ptr<TDesignFolder> folder_;
  std::unique_ptr<TKVBuilder> window_;
};

VENEER_WINDOW_TEST_MAIN(TestActions)
#include "tst_actions.moc"
