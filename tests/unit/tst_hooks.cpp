// Hook lists: which hooks take part in an event, matching, the cancel flag,
// silent status hooks, hooks added during a walk, and chains that end.
#include <QtTest>

#include "DesignFixture.h"
#include "design/TDesignModel.h"
#include "objects/TBEdit.h"
#include "objects/TBHooks.h"
#include "objects/TBMainWeb.h"

namespace {

// A hook that logs its firing into the edit "Log" by appending its mark.
QStringList Hook(const QString& match, const QString& source, bool fuzzy, bool cancel,
                 const QString& mark) {
  return {"Hook=" + match,
          "skipped line",
          "Target=Log",
          "Command=Set Text",
          "Parameter=<_Log.text_>" + mark,
          "Source=" + source,
          QStringLiteral("Fuzzy=%1").arg(fuzzy ? 1 : 0),
          QStringLiteral("Cancel=%1").arg(cancel ? 1 : 0),
          "end"};
}

std::unique_ptr<TDesignModel> Design(const QStringList& hooks, const QStringList& more = {}) {
  const TDesignFolder folder(
      DesignBytes(QStringList{"h", "", "Object=Edit", "Name=Log", "Style=Simple", "end",
                              "Object=Web", "Object=Hooks"} +
                  hooks + QStringList{"end", "end"} + more));
  auto design = std::make_unique<TDesignModel>();
  design->LoadDesign(folder.Path(QStringLiteral("Config.KEL")));
  return design;
}

QString Log(const TDesignModel& design) {
  return qobject_cast<TBEdit*>(design.FindObject(QStringLiteral("Log")))->EditText();
}

}  // namespace

class TestHooks : public QObject {
  Q_OBJECT

 private slots:
  void firesTheHooksThatMatch_data() {
    QTest::addColumn<QStringList>("hooks");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("log");
    QTest::addColumn<bool>("flag");  // cancel for URLs, silent for status
    const QString url = QStringLiteral("http://news.example/today");
    QTest::newRow("two URL hooks: the last one lets it go")
        << Hook("news", "URL and Cancel", true, true, "A") + Hook("today", "URL", true, false, "B")
        << "url" << url << "AB" << false;
    QTest::newRow("two URL hooks: the last one cancels")
        << Hook("news", "URL", true, false, "A") + Hook("today", "URL and Cancel", true, true, "B")
        << "url" << url << "AB" << true;
    QTest::newRow("an empty fuzzy text never matches")
        << Hook("", "URL", true, true, "A") << "url" << url << "" << false;
    QTest::newRow("an empty exact text matches an empty status")
        << Hook("", "Status Change", false, false, "A") << "status"
        << ""
        << "A" << false;
    QTest::newRow("letter case counts")
        << Hook("News", "URL", true, true, "A") << "url" << url << "" << false;
    QTest::newRow("exact means the whole text")
        << Hook("news", "URL", false, true, "A") + Hook(url, "URL", false, true, "B") << "url"
        << url << "B" << true;
    QTest::newRow("a silent status hook")
        << Hook("Done", "Silent Status", false, false, "A") << "status"
        << "Done"
        << "A" << true;
    QTest::newRow("a status change hook is not silent")
        << Hook("Done", "Status Change", false, false, "A") << "status"
        << "Done"
        << "A" << false;
    QTest::newRow("a title hook") << Hook("Home", "Title Change", false, false, "A") << "title"
                                  << "Home"
                                  << "A" << false;
    QTest::newRow("title sources are exact")
        << Hook("Home", "Title change", false, false, "A") + Hook("Home", "", false, false, "B") +
               Hook("Home", "Title Change ", false, false, "C")
        << "title"
        << "Home"
        << "" << false;
    QTest::newRow("a URL source must begin the text")
        << Hook("news", "Silent URL", true, true, "A") << "url" << url << "" << false;
    QTest::newRow("status hooks do not take URLs")
        << Hook("news", "Status Change", true, false, "A") << "url" << url << "" << false;
  }
  void firesTheHooksThatMatch() {
    QFETCH(QStringList, hooks);
    QFETCH(QString, event);
    QFETCH(QString, text);
    QFETCH(QString, log);
    QFETCH(bool, flag);
    auto design = Design(hooks);
    TBHooks* list = design->MainWeb->Hooks;
    bool result = false;
    if (event == QLatin1String("url"))
      list->FireUrlHooks(QStringLiteral("Main Web"), 0, text, result);
    else if (event == QLatin1String("status"))
      result = list->FireStatusHooks(QStringLiteral("Main Web"), 0, text);
    else
      list->FireTitleHooks(QStringLiteral("Main Web"), 0, text);
    QCOMPARE(Log(*design), log);
    QCOMPARE(result, flag);
  }

  // The line after "Hook" is never read, even when it is the target.
  void skipsTheLineAfterAHook() {
    auto design = Design(
        {"Hook=x", "Target=Log", "Command=Set Text", "Parameter=A", "Source=Title Change", "end"});
    design->MainWeb->Hooks->FireTitleHooks(QStringLiteral("Main Web"), 0, QStringLiteral("x"));
    QCOMPARE(Log(*design), QString());
    QCOMPARE(design->MainWeb->Hooks->Count(), 1);
  }

  // A state applied by a title hook adds a hook for the same title: it takes
  // part from the next title on.
  void hooksAddedDuringAWalkWaitForTheNextEvent() {
    QStringList first = Hook("Home", "Title Change", false, false, "A");
    first[2] = QStringLiteral("Target=Main Dialog");
    first[3] = QStringLiteral("Command=Set State");
    first[4] = QStringLiteral("Parameter=More");
    auto design =
        Design(first, QStringList{"Object=State", "Name=More", "Object=Web", "Object=Hooks"} +
                          Hook("Home", "Title Change", false, false, "B") +
                          QStringList{"end", "end", "endState"});
    TBHooks* list = design->MainWeb->Hooks;
    list->FireTitleHooks(QStringLiteral("Main Web"), 0, QStringLiteral("Home"));
    QCOMPARE(list->Count(), 2);
    QCOMPARE(Log(*design), QString());  // the new hook did not fire
    list->FireTitleHooks(QStringLiteral("Main Web"), 0, QStringLiteral("Home"));
    QCOMPARE(Log(*design), QStringLiteral("B"));
    QCOMPARE(list->Count(), 3);  // each application appends again
  }

  // The bounds on hooks that set themselves off stop actions, never what the
  // hooks decide: a page that retries a blocked address as often as it likes
  // is cancelled every time, and an event that follows from too many hook
  // actions in a row runs no action but is still cancelled or kept silent.
  void aBoundNeverLetsADecisionLapse_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("cause");
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("actions");
    const int last = TBHooks::kMaxChainSteps - 1;
    const int past = TBHooks::kMaxChainSteps;
    QTest::newRow("a page retries 40 times") << "URL and Cancel" << 0 << 40 << 40;
    QTest::newRow("the last step of a chain runs") << "URL and Cancel" << last << 3 << 3;
    QTest::newRow("a chain too long cancels") << "URL and Cancel" << past << 3 << 0;
    QTest::newRow("a chain too long stays silent") << "Silent Status" << past << 3 << 0;
  }
  void aBoundNeverLetsADecisionLapse() {
    QFETCH(QString, source);
    QFETCH(int, cause);
    QFETCH(int, events);
    QFETCH(int, actions);
    auto design = Design(Hook("blocked", source, true, true, "A"));
    TBHooks* list = design->MainWeb->Hooks;
    const QString text = QStringLiteral("http://127.0.0.1/blocked");
    for (int i = 0; i < events; ++i) {
      bool decided = false;
      if (source.startsWith(QLatin1String("URL")))
        list->FireUrlHooks(QStringLiteral("Main Web"), cause, text, decided);
      else
        decided = list->FireStatusHooks(QStringLiteral("Main Web"), cause, text);
      QVERIFY2(decided, qPrintable(QStringLiteral("event %1").arg(i)));
    }
    QCOMPARE(Log(*design), QString(actions, QLatin1Char('A')));
  }

  // States that re-read a web record append its hooks again, up to a bound;
  // the lines of the hooks past it are passed over, so the records after
  // them are still read.
  void aHookListStopsGrowingAtItsBound() {
    QStringList hooks;
    for (int i = 0; i < TBHooks::kMaxHooks + 3; ++i)
      hooks += Hook(QString::number(i), "Title Change", false, false, "A");
    auto design = Design(hooks, {"Object=Edit", "Name=After", "Style=Simple", "end"});
    QCOMPARE(design->MainWeb->Hooks->Count(), TBHooks::kMaxHooks);
    QVERIFY(design->FindObject(QStringLiteral("After")));
  }
};

QTEST_MAIN(TestHooks)
#include "tst_hooks.moc"
