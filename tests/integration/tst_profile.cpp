// The engine's profile on disk: what a site stores (a cookie for a year,
// local storage) is there at the next start, and a second process of the
// same browser browses beside the first without touching what it stored.
// The real program, pages from a local server.
#include <QtTest>

#include "DesignFixture.h"
#include "LocalServer.h"
#include "ProgramRun.h"

namespace {

// A window whose page closes it once its title says so.
QByteArray ClosingDesign(const QString& startPage) {
  return DesignBytes({"h", "", "Object=MainDialog", "Width=300", "Height=200", "end", "Object=Web",
                      "Startpage=" + startPage, "Object=Hooks", "Hook=done", "",
                      "Source=Title Change", "Target=Main Dialog", "Command=Exit", "end", "end",
                      "end"});
}

}  // namespace

class TestProfile : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Stores a cookie for a year and an item of local storage, then says done.
    server_.Page("/store",
                 "<script>document.cookie = 'login=ann; max-age=31536000; path=/';"
                 "localStorage.setItem('who', 'ann');"
                 "setTimeout(() => document.title = 'done', 300);</script>");
    // Reports its local storage to the server, then says done.
    server_.Page("/check",
                 "<script>fetch('/seen?' + localStorage.getItem('who'))"
                 ".then(() => document.title = 'done');</script>");
    server_.Page("/seen", "seen");
    // Waits until the server's command says done.
    server_.Page("/hold",
                 "<script>setInterval(() => fetch('/cmd', {cache: 'no-store'}).then(r => r.text())"
                 ".then(t => { if (t) document.title = t; }), 100);</script>");
  }

  void keepsWhatASiteStoredForTheNextStart() {
    const TStores stores;
    QCOMPARE(Run(stores, "/store"), 0);
    const qsizetype before = server_.Requests().size();
    QCOMPARE(Run(stores, "/check"), 0);
    QCOMPARE(CookieOf("/check", before), QStringLiteral("login=ann"));
    QVERIFY(server_.Requests().mid(before).contains(QStringLiteral("/seen?ann")));
  }

  // A second process at the same time browses with a profile in memory; the
  // first's cookie is there for a start after both.
  void aSecondProcessLeavesTheFirstsStoresAlone() {
    const TStores stores;
    QCOMPARE(Run(stores, "/store"), 0);
    server_.Page("/cmd", QByteArray());
    TDesignFolder still(ClosingDesign(server_.Url("/hold")));
    TProgramRun first(QStringLiteral(VENEER_BINARY), still.Path(), {}, stores.env);
    QCOMPARE(first.WaitForLine("veneer: profile "),
             QStringLiteral("veneer: profile storage=disk path=%1/Quorix/veneer/engine")
                 .arg(stores.data.path()));
    QVERIFY(first.WaitForLine("veneer: loaded ").endsWith("ok=1"));
    TDesignFolder second(ClosingDesign(server_.Url("/store")));
    TProgramRun other(QStringLiteral(VENEER_BINARY), second.Path(), {}, stores.env);
    QVERIFY(
        other.WaitForLine("veneer: profile ")
            .startsWith(QStringLiteral("veneer: profile storage=memory reason=\"another process")));
    QVERIFY(other.WaitForLine("veneer: loaded ").endsWith("ok=1"));
    QCOMPARE(other.WaitForExit(), 0);
    server_.Page("/cmd", "done");
    QCOMPARE(first.WaitForExit(), 0);
    const qsizetype before = server_.Requests().size();
    QCOMPARE(Run(stores, "/check"), 0);
    QCOMPARE(CookieOf("/check", before), QStringLiteral("login=ann"));
  }

 private:
  // The user's data and cache folders, kept from start to start.
  struct TStores {
    TStores() {
      env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
      env.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
    }
    QTemporaryDir data, cache;
    QProcessEnvironment env;
  };

  // Runs the browser on the page until the page closes it.
  int Run(const TStores& stores, const QString& path) {
    TDesignFolder folder(ClosingDesign(server_.Url(path)));
    TProgramRun run(QStringLiteral(VENEER_BINARY), folder.Path(), {}, stores.env);
    return run.WaitForExit();
  }

  // The cookies of the first request for path since the request numbered from.
  QString CookieOf(const QString& path, qsizetype from) const {
    const qsizetype at = server_.Requests().indexOf(path, from);
    return at < 0 ? QStringLiteral("(not asked)") : server_.Cookies().value(at);
  }

  TLocalServer server_;
};

QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
