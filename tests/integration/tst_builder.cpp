// The main window in this process, on the real engine: construction, the
// lookups by name, the start page and what a second window leaves alone.
#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include "DesignFixture.h"
#include "WindowTestMain.h"
#include "base/DesignErrors.h"
#include "objects/TBMainWeb.h"
#include "shell/TKVBuilder.h"
#include "web/TEmbeddedWB.h"

class TestBuilder : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folder_ = std::make_unique<TDesignFolder>(
        DesignBytes({"h", "", "Object=Web", "Startpage=<_currentdir_>/start.html", "end",
                     "Object=Label", "Name=Status", "end"}));
    folder_->Write(QStringLiteral("start.html"), "<title>Start</title><p>start page</p>");
  }

  void findsObjectsAndControlsByName() {
    TKVBuilder window(folder_->Folders());
    QCOMPARE(window.FindObject(QStringLiteral("main web")), window.MainWeb);
    QCOMPARE(window.FindControl(QStringLiteral("Main Web")), window.Web);
    QCOMPARE(window.FindControl(QStringLiteral("main web")), nullptr);
    QCOMPARE(window.FindControl(QStringLiteral("Main Dialog")), &window);
    QCOMPARE(window.FindControl(QStringLiteral("MAIN DIALOG")), nullptr);
    QVERIFY(window.FindObject(QStringLiteral("STATUS")));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
  }

  void countsEveryWindowBuilt() {
    const int before = TKVBuilder::BuilderCount;
    { TKVBuilder first(folder_->Folders()); }
    TKVBuilder second(folder_->Folders());
    QCOMPARE(TKVBuilder::BuilderCount, before + 2);
  }

  void aBadDesignLeavesNoWindowBehind() {
    TDesignFolder bad(DesignBytes({"h", "", "Object=Button", "Name=B"}));
    const int before = TKVBuilder::BuilderCount;
    QVERIFY_THROWS_EXCEPTION(EDesignError, TKVBuilder(bad.Folders()));
    QCOMPARE(TKVBuilder::BuilderCount, before + 1);
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
  }

  // Only the first window of a process opens the start page; so this runs
  // in its own process (the program test covers the first window). Here
  // every window is a later one.
  void aLaterWindowOpensNoStartPage() {
    TKVBuilder window(folder_->Folders());
    QVERIFY(TKVBuilder::BuilderCount > 1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.Web->url(), QUrl());
  }

  void aPlaceholderReadsTheMainWebAddress() {
    TKVBuilder window(folder_->Folders());
    // A window's pages open once it is on screen.
    window.show();
    QSignalSpy loaded(window.Web, &TEmbeddedWB::loadFinished);
    window.Web->Navigate(window.MainWeb->StartPageUrl());
    QVERIFY(loaded.wait(60000));
    const QString url = QUrl::fromLocalFile(folder_->Path(QStringLiteral("start.html"))).toString();
    QCOMPARE(window.MainWeb->ExpandParameter(QStringLiteral("<_Main Web.url_>")), url);
  }

  void cleanup() { folder_.reset(); }

 private:
  std::unique_ptr<TDesignFolder> folder_;
};

VENEER_WINDOW_TEST_MAIN(TestBuilder)
#include "tst_builder.moc"
