// The loader's walk over a design and the record readers of the design objects.
#include <QLabel>
#include <QtTest>

#include "DesignFixture.h"
#include "base/DesignErrors.h"
#include "base/ValueForms.h"
#include "design/TDesignModel.h"
#include "objects/BrowserClasses.h"
#include "objects/DesignKeys.h"
#include "objects/DesignKinds.h"
#include "objects/TBAction.h"
#include "objects/TBButton.h"
#include "objects/TBEdit.h"
#include "objects/TBHookAction.h"
#include "objects/TBHooks.h"
#include "objects/TBLabel.h"
#include "objects/TBMainDialog.h"
#include "objects/TBMainWeb.h"
#include "objects/TBPanel.h"
#include "objects/TBState.h"
#include "objects/TBToolWeb.h"
#include "skin/KUtilities.h"

namespace {

// Loads design lines (header and line 1 included) into a headless design.
void Load(TDesignModel& design, const QStringList& lines) {
  // The folder object is local, so it ends when Load returns. The tests that follow ask the design
  // for what it read, not the file.
  const TDesignFolder folder(DesignBytes(lines));
  // An error raised here passes through to the caller, and the tests of bad designs look for this
  // file name in front of the line number in its message.
  design.LoadDesign(folder.Path(QStringLiteral("Config.KEL")));
}

// Gives one "class:name" text for each entry of Objects, in the order the names were entered. One
// comparison then checks class, name and order together, and an object entered under two names
// shows up twice.
QStringList ObjectNames(const TDesignModel& design) {
  QStringList names;
  for (int i = 0; i < design.Objects.Count(); ++i)
    names << QStringLiteral("%1:%2").arg(
        QString::fromLatin1(design.Objects.Object(i)->metaObject()->className()),
        design.Objects.Name(i));
  return names;
}

// Copies a state's stored lines into a list that QCOMPARE can compare whole. The state is used
// without a check, so it must not be null.
QStringList StateLines(const TBState* state) {
  QStringList lines;
  for (int i = 0; i < state->Lines().Count(); ++i) lines << state->Lines().Line(i);
  return lines;
}

}  // namespace

// Qt Test runs each private slot as a test of its own, and a slot whose name ends in _data
// supplies the rows for the slot of the same name without the ending. The tests make a new
// TDesignModel for each run, so no objects or names carry over from one row to the next. MediaList
// is outside the design and is not renewed with it.
class TestLoader : public QObject {
  Q_OBJECT

 private slots:
  // One design mixes good records with near misses, so that a wrong step of the walk shows as an
  // extra, missing or misplaced name. The stray "end" and "Name=" lines outside known records must
  // neither stop the walk nor enter anything.
  void walksTheTopLevelRecords() {
    TDesignModel design;
    Load(design,
         {
             "Plain header",
             "Object=Button",  // line 1 is never a record
             "Object=Bitmaps",
             "Graphics\\skin.bmp",
             "Name=GRAPHICS\\SKIN.BMP",
             "Graphics\\other.bmp",
             "end",
             "Object=MainDialog",
             "Width=640",
             "end",
             "object=Button",   // small letter: not a record
             "Object =Button",  // blank before "=": not a record
             "Object=Button ",  // blank after the kind: no known kind
             "Name=Stray",      // walked as top-level lines: nothing
             "end",
             "Object=Hooks",  // unknown at the top: its lines are walked
             "Hook=x",
             "Name=Hidden",
             "end",
             "Object=Label",
             "Name=Title",
             "end",
             "Object=Button",
             "Name=Back",
             "Object=Action",
             "Target=Main Web",
             "Command=Back",
             "end",
             "Name=Ignored=Twice",  // a second name enters the button again; "=" stays in the value
             "end",
             "Object=Edit",
             "Name=Address",
             "end",
             "Object=Panel",
             "Name=Menu",
             "end",
             "Object=Toolweb",
             "Name=Side",
             "end",
             "Object=Web",
             "Startpage=http://first/",
             "end",
             "Object=Web",
             "Startpage=http://second/?a=b=c",
             "end",
         });
    // The main web view and the main dialog come first because a new design enters them before it
    // reads a line. Their records fill these existing objects, so neither is entered again. The
    // remaining names follow in file order, with the one button under both of its names.
    QCOMPARE(ObjectNames(design),
             (QStringList{"TBMainWeb:Main Web", "TBMainDialog:Main Dialog", "TBLabel:Title",
                          "TBButton:Back", "TBButton:Ignored=Twice", "TBEdit:Address",
                          "TBPanel:Menu", "TBToolWeb:Side"}));
    // Three lines stand in the block but two names remain: the "Name=" line differs from the first
    // one only in its key and its letter case, and the first spelling is kept.
    QCOMPARE(design.Bitmaps->Names, (QStringList{"Graphics\\skin.bmp", "Graphics\\other.bmp"}));
    // Preloaded into the media cache, each once whatever its case.
    QVERIFY(MediaList.Find(QStringLiteral("Graphics\\other.bmp")));
    QCOMPARE(MediaList.Find(QStringLiteral("GRAPHICS\\SKIN.BMP")),
             MediaList.Find(QStringLiteral("Graphics\\skin.bmp")));
    // Nothing may be cached under the whole text of the line, key included.
    QVERIFY(!MediaList.Find(QStringLiteral("Name=GRAPHICS\\SKIN.BMP")));
    QCOMPARE(design.MainDialog->Width, 640);
    // Both Web records fill the one main web view, so the later start page replaces the earlier.
    // The value begins after the first "=" of its line, which keeps the two further ones in
    // "a=b=c".
    QCOMPARE(design.MainWeb->StartPage, QStringLiteral("http://second/?a=b=c"));
    // The lookup is in small letters while the record says "Back", so it also shows that names are
    // found whatever their case.
    const auto* back = qobject_cast<TBButton*>(design.FindObject(QStringLiteral("back")));
    QVERIFY(back);
    QCOMPARE(back->Action->Target, QStringLiteral("Main Web"));
    QCOMPARE(back->Action->Command, QStringLiteral("Back"));
    QCOMPARE(design.States.Count(), 0);
    QCOMPARE(design.LastLoad.lines, 45);
    QVERIFY(!design.LastLoad.scrambled);
  }

  // A state's first line is its name and the lines after it are kept as text until "endState". An
  // "end" inside belongs to a stored record and does not close the state. The label after the last
  // state shows that the walk goes on from the right line.
  void storesStatesUnreadUpToEndState() {
    TDesignModel design;
    Load(design, {"h", "", "Object=State", "Name=Normal", "Object=Button", "Name=Back", "end",
                  "end ", "endState", "Object=State", "Compact", "endState", "Object=State",
                  "Name=normal", "x=1", "endState", "Object=Label", "Name=After", "end"});
    // "Normal" and "normal" both stay in the list. Equal names do not replace each other at load.
    QCOMPARE(design.States.Count(), 3);
    QCOMPARE(design.States.Name(1), QStringLiteral("Compact"));  // a name line without "="
    // Of the two states with this name the first is found: the third state would give the single
    // line "x=1". The name line is not among the stored lines, but the "end " with a blank is.
    QCOMPARE(StateLines(design.States.Find(QStringLiteral("NORMAL"))),
             (QStringList{"Object=Button", "Name=Back", "end", "end "}));
    // The name was the whole content of this state, so an empty state is valid.
    QVERIFY(StateLines(design.States.Object(1)).isEmpty());
    QVERIFY(design.FindObject(QStringLiteral("After")));
    QVERIFY(
        !design.FindObject(QStringLiteral("Back")));  // states hold records, they create nothing
  }

  // Two Hooks records stand inside one Web record. In each hook the line after "Hook=" is dropped
  // unread, even if it looks like a key: "Target=Lost" goes and "Target=Main Dialog" counts. One
  // "end" closes the hook and the next closes the list, so a miscounted "end" would leave
  // "Startpage=" outside the Web record.
  void readsHookListsWithTheLineAfterEachHookSkipped() {
    TDesignModel design;
    Load(design, {"h",
                  "",
                  "Object=Web",
                  "Object=Hooks",
                  "Hook=news",
                  "Target=Lost",
                  "Target=Main Dialog",
                  "Command=Set State",
                  "Parameter=News",
                  "Fuzzy=1",
                  "Cancel=true",
                  "Source=URL and Cancel",
                  "end",
                  "stray line between hooks",
                  "Hook=",
                  "skipped",
                  "Source=Title Change",
                  "end",
                  "end",
                  "Object=Hooks",
                  "Hook=second list",
                  "skipped",
                  "end",
                  "end",
                  "Startpage=after the hooks",
                  "end"});
    const TBHooks* hooks = design.MainWeb->Hooks;
    // Two hooks from the first record and one from the second: a later Hooks record adds to the
    // list and does not replace it.
    QCOMPARE(hooks->Count(), 3);
    QCOMPARE(hooks->MatchText(0), QStringLiteral("news"));
    const TBHookAction* first = hooks->HookAction(0);
    QCOMPARE(first->Target, QStringLiteral("Main Dialog"));
    QCOMPARE(first->Parameter, QStringLiteral("News"));
    // Fuzzy was written as "1" and Cancel as "true", so the pair shows both sides of how a yes or
    // no value is read.
    QVERIFY(first->Fuzzy);
    QVERIFY(!first->Cancel);  // only "1" is true
    QCOMPARE(first->Source, QStringLiteral("URL and Cancel"));
    // A hook with no text still takes its place in the list, which keeps the hooks after it at
    // their index. QString compares null and empty as equal, so either would pass here.
    QCOMPARE(hooks->MatchText(1), QString());
    QCOMPARE(hooks->HookAction(1)->Source, QStringLiteral("Title Change"));
    QCOMPARE(hooks->MatchText(2), QStringLiteral("second list"));
    // This key follows both hook lists, so it arrives only if the reader came back to the Web
    // record after the second one.
    QCOMPARE(design.MainWeb->StartPage, QStringLiteral("after the hooks"));
  }

  // Each reader leaves the cursor on its record's closing line.
  void readersStopOnTheirClosingLine_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("record");
    // The closing position is an index from 0 into the record, unlike the design's error lines,
    // which count from 1. The "after" line gives a reader that runs too far somewhere to land.
    QTest::addColumn<int>("closing");
    QTest::newRow("label") << "Label" << QStringList{"Object=Label", "Name=L", "end", "after"} << 2;
    // Three "end" lines follow each other's records here: those at 3 and 6 close the two actions
    // and the one at 7 closes the button. A reader that took the first for its own would stop at
    // 3.
    QTest::newRow("button with action")
        << "Button"
        << QStringList{"Object=Button", "Object=Action", "Command=Back", "end",  "Object=Action",
                       "Command=Move",  "end",           "end",          "after"}
        << 7;
    // The "end" at 4 closes the hook, the one at 5 the list and the one at 6 the tool web view.
    // The "x" at 3 is the line passed over after "Hook=".
    QTest::newRow("tool web with hooks")
        << "Toolweb"
        << QStringList{"Object=Toolweb", "Object=Hooks", "Hook=a", "x", "end", "end", "end",
                       "after"}
        << 6;
    QTest::newRow("end with a blank does not close")
        << "Label" << QStringList{"Object=Label", "end ", "end", "after"} << 2;
    // This record starts at the name line, with no "Object=State" before it. The "end" at 1 is
    // content, so the cursor must reach "endState" at 2.
    QTest::newRow("state") << "State" << QStringList{"Name=S", "end", "endState", "after"} << 2;
  }
  void readersStopOnTheirClosingLine() {
    QFETCH(QString, kind);
    QFETCH(QStringList, record);
    QFETCH(int, closing);
    TDesignModel design;
    TBKel* object = nullptr;
    // A row with a kind that has no branch here would leave the object null for the call of
    // ReadRecord below, so a new kind in the rows needs its own branch.
    if (kind == QLatin1String("Label")) object = new TBLabel(design);
    if (kind == QLatin1String("Button")) object = new TBButton(design);
    if (kind == QLatin1String("Toolweb")) object = new TBToolWeb(design);
    if (kind == QLatin1String("State")) object = new TBState(design);
    int cursor = 0;
    // The reader is called directly, without the loader's walk, and moves the cursor itself. The
    // caller's walk relies on where it is left, since the next record is looked for from there.
    object->ReadRecord(DesignLines(record), cursor, TReadMode::Load);
    QCOMPARE(cursor, closing);
    // The cast gives null for the other kinds, so this check applies to the button row alone.
    // "Move" from the second action record has replaced "Back" from the first.
    if (auto* button = qobject_cast<TBButton*>(object))
      QCOMPARE(button->Action->Command,
               QStringLiteral("Move"));  // both sub-records went to one action
  }

  // The same record is read twice by the same label, once as at load and once as when a state is
  // applied. Only the first reading may enter the name, or the list of objects would grow with
  // each change of state.
  void registersNamesOnlyAtLoad() {
    TDesignModel design;
    auto* label = new TBLabel(design);
    const TDesignLines record = DesignLines({"Object=Label", "Name=L1", "Top=5", "end"});
    int cursor = 0;
    label->ReadRecord(record, cursor, TReadMode::Load);
    // The count of 3 is the label and the two objects that a design has from the start, the main
    // web view and the main dialog.
    QCOMPARE(design.Objects.Count(), 3);
    // The first reading left the cursor on the closing "end" at index 3, so it has to go back to
    // the record's start for the second.
    cursor = 0;
    label->ReadRecord(record, cursor, TReadMode::State);
    QCOMPARE(design.Objects.Count(), 3);
    QCOMPARE(design.FindObject(QStringLiteral("l1")), label);
  }

  void findsTheFirstOfEqualNamesWhateverTheirCase() {
    TDesignModel design;
    Load(design,
         {"h", "", "Object=Label", "Name=Status", "end", "Object=Edit", "Name=STATUS", "end"});
    // The edit is entered although its name is already taken: two objects from the start and two
    // from the lines. The lookup decides between equal names, not the entry.
    QCOMPARE(design.Objects.Count(), 4);
    QVERIFY(qobject_cast<TBLabel*>(design.FindObject(QStringLiteral("status"))));
    QCOMPARE(design.FindObject(QStringLiteral("main web")), design.MainWeb);
    // An unknown name gives null and no error, so callers have to test the result.
    QCOMPARE(design.FindObject(QStringLiteral("Nobody")), nullptr);
    // The control of the first of them, the label.
    QCOMPARE(design.FindControl(QStringLiteral("Status")),
             qobject_cast<TBLabel*>(design.FindObject(QStringLiteral("status")))->Label);
  }

  void reportsBadDesignsWithTheirLine_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    // A file that is too short is reported at the first line it lacks: 0 lines give 1, and 1 line
    // gives 2.
    QTest::newRow("empty") << QStringList{} << 1 << "fewer than two lines";
    QTest::newRow("one line") << QStringList{"Kelvaro=V2.0E"} << 2 << "fewer than two lines";
    QTest::newRow("record without end")
        << QStringList{"h", "", "Object=Label", "Name=A", "end", "Object=Button", "Name=B"} << 6
        << "the Button record that opens here has no closing \"end\" line";
    // The one "end" closes the hook, which leaves both the list at 4 and the Web record at 3 open.
    // The outermost open record is the one named.
    QTest::newRow("hooks without end")
        << QStringList{"h", "", "Object=Web", "Object=Hooks", "Hook=a", "x", "end"} << 3
        << "the Web record";
    QTest::newRow("bitmaps without end")
        << QStringList{"h", "", "Object=Bitmaps", "a.bmp"} << 3 << "the Bitmaps record";
    // The "end" at 5 is stored as part of the state, so it cannot close it.
    QTest::newRow("state without endState") << QStringList{"h", "", "Object=State", "Name=S", "end"}
                                            << 3 << "no closing \"endState\" line";
    QTest::newRow("integer key with text")
        << QStringList{"h", "", "Object=MainDialog", "Width=800", "Height=6OO", "end"} << 5
        << "'6OO' is not a valid integer value";
    QTest::newRow("tool web reload with text")
        << QStringList{"h", "", "Object=Toolweb", "Name=T", "Reload=3O", "end"} << 5
        << "'3O' is not a valid integer value";
    QTest::newRow("extent with text")
        << QStringList{"h", "", "Object=Label", "Name=L", "Left=1O", "end"} << 5
        << "'1O' is not a valid integer value";
    QTest::newRow("colour with text")
        << QStringList{"h", "", "Object=Button", "Name=B", "InvisibleColor=$FF", "end"} << 5
        << "'$FF' is not a valid integer value";
    QTest::newRow("shared font key with text, before the edit has a control")
        << QStringList{"h", "", "Object=Edit", "Name=E", "Fontheight=12px", "end"} << 5
        << "'12px' is not a valid integer value";
    // An empty value is an error for an integer key and does not stand for 0.
    QTest::newRow("panel stacking number with text")
        << QStringList{"h", "", "Object=Panel", "Name=P", "ZOrder=", "end"} << 5
        << "'' is not a valid integer value";
    QTest::newRow("integer in a state's main web view is not read at load")
        << QStringList{"h",   "",         "Object=State", "N",       "Object=Web", "Top=x",
                       "end", "endState", "Object=Web",   "Left= 4", "end"}
        << 10 << "' 4' is not a valid integer value";
  }
  // A load that succeeds reaches QFAIL, which fails the row. A load that fails must throw
  // EDesignError, since an exception of an unrelated type would pass this catch by.
  void reportsBadDesignsWithTheirLine() {
    QFETCH(QStringList, lines);
    QFETCH(int, line);
    QFETCH(QString, reason);
    TDesignModel design;
    try {
      Load(design, lines);
      QFAIL("no error");
    } catch (const EDesignError& e) {
      QCOMPARE(e.Line(), line);
      // The rows give a characteristic part of the reason, so the test looks for that part within
      // it. The full reason is printed when it is absent.
      QVERIFY2(e.Reason().contains(reason), qPrintable(e.Reason()));
      QVERIFY(e.Message().contains(QStringLiteral("Config.KEL:%1: ").arg(line)));
    }
  }

  // Keys a record's kind does not know are found where the readers would
  // meet them, and only there.
  void namesKeysTheirKindDoesNotKnow_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("unknown");
    // Key names are compared with their letter case, so "width" is unknown beside "Width". A line
    // without "=" has no key and is passed over in silence.
    QTest::newRow("main dialog") << QStringList{"h",       "",         "Object=MainDialog",
                                                "Width=1", "Colour=1", "width=2",
                                                "no key",  "end"}
                                 << QStringList{"5: unknown key \"Colour\" in a MainDialog record",
                                                "6: unknown key \"width\" in a MainDialog record"};
    // Values are not judged here: "Fontstyle=x" and "Fontheight=1" pass alike because their keys
    // are known. "Caption" is unknown to an edit.
    QTest::newRow("shared font keys and load-only keys are known")
        << QStringList{"h",           "",    "Object=Label", "Name=L", "Parent=Main Dialog",
                       "Fontstyle=x", "end", "Object=Edit",  "Name=E", "Fontheight=1",
                       "Caption=x",   "end"}
        << QStringList{"11: unknown key \"Caption\" in an Edit record"};
    // Each line is held against the innermost open record. "Command" is wrong in the button at 5
    // and right in the action at 8, while "Name" is right at 4 and wrong at 9.
    QTest::newRow("a button's action has keys of its own")
        << QStringList{"h",
                       "",
                       "Object=Button",
                       "Name=B",
                       "Command=Back",
                       "Object=Action",
                       "Target=T",
                       "Command=Back",
                       "Name=A",
                       "end",
                       "end"}
        << QStringList{"5: unknown key \"Command\" in a Button record",
                       "9: unknown key \"Name\" in an Action record"};
    // "Skip=1" goes unreported because the reader never looks at the line after a hook. "Stray=1"
    // stands between hooks, where the loader ignores it without an error, yet it is named here.
    QTest::newRow("hook lists, the line after a hook passed over")
        << QStringList{"h",          "",       "Object=Toolweb", "Name=T",   "Object=Hooks",
                       "Hook=x",     "Skip=1", "Source=URL",     "Cancel=1", "Command=Back",
                       "Startpage=", "end",    "Stray=1",        "end",      "end"}
        << QStringList{"11: unknown key \"Startpage\" in a Hook record",
                       "13: unknown key \"Stray\" in a Hooks record"};
    // "Colour=1" at 5 belongs to the state and to no record in it, so it is not named. The bitmap
    // line at 10 has no "end", and the state still closes at its "endState".
    QTest::newRow("records in states, nothing between them")
        << QStringList{"h",
                       "",
                       "Object=State",
                       "Name=S",
                       "Colour=1",
                       "Object=Panel",
                       "Name=P",
                       "Colour=2",
                       "end",
                       "Object=Bitmaps",
                       "endState",
                       "Object=Label",
                       "Name=L",
                       "end"}
        << QStringList{"8: unknown key \"Colour\" in a Panel record"};
    QTest::newRow("no records: line 1, unknown kinds, bitmap blocks")
        << QStringList{"h",           "Object=Button",  "Colour=1",
                       "UserAgent=x", "Object=Hooks",   "Colour=2",
                       "end",         "Object=Bitmaps", "Name=a.bmp",
                       "end",         "Object=Button ", "Colour=3"}
        << QStringList{};
    // The Web record is never closed, which would make a load throw. This search returns what it
    // had found up to the break.
    QTest::newRow("a record without its end ends the walk")
        << QStringList{"h", "", "Object=Web", "Colour=1", "Object=Hooks", "Hook=x"}
        << QStringList{"4: unknown key \"Colour\" in a Web record"};
  }
  void namesKeysTheirKindDoesNotKnow() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, unknown);
    QStringList found;
    // The line in a found key is an index from 0, so 1 is added to match the way error messages
    // count.
    for (const TUnknownKey& key : FindUnknownKeys(DesignLines(lines)))
      found << QStringLiteral("%1: %2").arg(key.line + 1).arg(UnknownKeyReason(key));
    QCOMPARE(found, unknown);
  }

  // A kind's keys are known without any object of the kind, and every kind
  // that makes objects has them.
  void knowsTheKeysOfAKindWithoutItsObjects_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("known");
    QTest::newRow("button image") << "Button"
                                  << "Mask" << true;
    QTest::newRow("an action's key is not the button's") << "Button"
                                                         << "Command" << false;
    QTest::newRow("shared font key") << "Label"
                                     << "Fontname" << true;
    QTest::newRow("letter case counts") << "Label"
                                        << "fontname" << false;
    QTest::newRow("main web view has no name line") << "Web"
                                                    << "Name" << false;
    QTest::newRow("tool web view's name") << "Toolweb"
                                          << "Name" << true;
    QTest::newRow("panel has no parent") << "Panel"
                                         << "Parent" << false;
    QTest::newRow("position words") << "MainDialog"
                                    << "Position" << true;
    QTest::newRow("bitmap block has no keys") << "Bitmaps"
                                              << "Name" << false;
    QTest::newRow("state has no keys") << "State"
                                       << "Name" << false;
  }
  void knowsTheKeysOfAKindWithoutItsObjects() {
    QFETCH(QString, kind);
    QFETCH(QString, key);
    QFETCH(bool, known);
    const TDesignKind* designKind = KindNamed(kind.toLatin1());
    QVERIFY(designKind);
    QCOMPARE(IsKnownKey(*designKind, key), known);
    // A kind that has an object class must have a key table and a kind without one must have none,
    // so both are compared as yes or no.
    QCOMPARE(KeysOfKind(*designKind) != nullptr, designKind->objectClass != nullptr);
  }

  // A key of words reads each word as the enum value it stands beside, a
  // word anywhere in the value only where its list says so, and any other
  // text as the enum's none.
  void readsWordsAsTheirEnumValues_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    // The enums belong to different classes, so the rows carry them as int to share one column.
    QTest::addColumn<int>("value");
    using P = TBPanel::TStyle;
    using E = TBEdit::TKind;
    using L = TBLabel::TShows;
    QTest::newRow("panel dragged") << "Panel"
                                   << "Style"
                                   << "Free" << int(P::Free);
    QTest::newRow("within the style") << "Panel"
                                      << "Style"
                                      << "Free Stay" << int(P::Free);
    // "Menu" counts only as the whole value, while "Free" in the row before is found among other
    // words. Which of the two applies is set for each word in its list.
    QTest::newRow("a whole word only") << "Panel"
                                       << "Style"
                                       << "Relative Menu" << int(P::Other);
    QTest::newRow("letter case counts") << "Panel"
                                        << "Style"
                                        << "menu" << int(P::Other);
    QTest::newRow("remembered field") << "Edit"
                                      << "Style"
                                      << "Registry Buffered" << int(E::Remembered);
    QTest::newRow("address box for a view") << "Edit"
                                            << "Style"
                                            << "Addressbar Main Web" << int(E::AddressBar);
    QTest::newRow("page title") << "Label"
                                << "Style"
                                << "Page Title" << int(L::PageTitle);
    // Text that matches none of a label's words gives Style, so that is the none value of this
    // enum. For a panel and for the dialog's position it is Other.
    QTest::newRow("a label's own style") << "Label"
                                         << "Style"
                                         << "Status bar" << int(L::Style);
    QTest::newRow("window position") << "MainDialog"
                                     << "Position"
                                     << "Upper Left" << int(TBMainDialog::TPlace::UpperLeft);
    QTest::newRow("no position") << "MainDialog"
                                 << "Position"
                                 << "" << int(TBMainDialog::TPlace::Other);
    QTest::newRow("new windows") << "Web"
                                 << "NewWindow"
                                 << "New Process" << int(TBMainWeb::TNewWindow::NewProcess);
  }
  void readsWordsAsTheirEnumValues() {
    QFETCH(QString, kind);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, value);
    // The kind and its key table are used without a check, so a row must name a known kind that
    // has keys. The rule found is checked before its word list is read.
    const TKeyRule* rule = KeysOfKind(*KindNamed(kind.toLatin1()))->Find(key);
    QVERIFY(rule && rule->words);
    QCOMPARE(rule->words->Read(text), value);
  }

  // Every record's keys, its shared ones with them, are distinct and each
  // says what it does, so that no row hides another and the schema is whole.
  void describesEveryKeyOnce() {
    QList<const TKeyTable*> tables;
    for (const TDesignKind* kind = DesignKindsBegin(); kind != DesignKindsEnd(); ++kind)
      if (kind->keys) tables << kind->keys;
    // The list grows while it is walked: tables nested in the current one are added at its end and
    // visited later. The loop goes by index and asks for the size on each pass, since appending to
    // a QList can invalidate its iterators.
    for (int i = 0; i < tables.size(); ++i) {
      // The set is new for each table, because the same key may well occur in different kinds and
      // has to be distinct only within one.
      QSet<QString> keys;
      for (const TKeyRule* rule : tables[i]->Rules()) {
        const QString key = QLatin1String(rule->key);
        QVERIFY2(!keys.contains(key), qPrintable(QLatin1String(tables[i]->kind) + ": " + key));
        keys << key;
        QVERIFY2(qstrlen(rule->says) > 0, rule->key);
        // The two must go together: a key of type Words without a list could not be read, and a
        // list on a key of another type would have no use.
        QCOMPARE(rule->type == TValueType::Words, rule->words != nullptr);
      }
      // A nested table may be reached from several records, such as the hook list of both web
      // views. The test for one already listed keeps each to a single visit and a single count.
      for (const TKeyTable* nested : {tables[i]->sub, tables[i]->entry})
        if (nested && !tables.contains(nested)) tables << nested;
    }
    // A new record kind with keys, or a new nested table, changes this number.
    QCOMPARE(tables.size(), 10);  // seven kinds, a hook list, a hook, an action
  }

  // Places and sizes at the integer limits are held to what a screen shows,
  // so that no window, skin or sum of them can grow past it.
  void holdsPlacesAndSizesToTheScreen_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("held");
    QTest::newRow("huge width") << "Width=2000000000" << kMaxExtent;
    // This integer has no positive counterpart in 32 bits, so a limit worked out from its absolute
    // value would overflow. It has to come out as the negative bound.
    QTest::newRow("lowest integer") << "Width=-2147483648" << -kMaxExtent;
    QTest::newRow("highest integer") << "Width=2147483647" << kMaxExtent;
    QTest::newRow("within") << "Width=16000" << 16000;
  }
  void holdsPlacesAndSizesToTheScreen() {
    QFETCH(QString, line);
    QFETCH(int, held);
    // The number is taken from the row's "Width=" line and reused under the other keys, so one row
    // tests places and sizes in four kinds of record.
    const QString value = ValueOf(line);
    TDesignModel design;
    Load(design, {"h",
                  "",
                  "Object=MainDialog",
                  line,
                  "ILeft=" + value,
                  "IBottom=" + value,
                  "end",
                  "Object=Web",
                  "Left=" + value,
                  "Height=" + value,
                  "end",
                  "Object=Button",
                  "Name=B",
                  "Top=" + value,
                  "end",
                  "Object=Toolweb",
                  "Name=T",
                  "Left=" + value,
                  "Height=" + value,
                  "end"});
    const auto* button = qobject_cast<TBButton*>(design.FindObject(QStringLiteral("B")));
    const auto* tool = qobject_cast<TBToolWeb*>(design.FindObject(QStringLiteral("T")));
    QVERIFY(button && tool);
    const QList<int> values = {design.MainDialog->Width,
                               design.MainDialog->InnerLeft,
                               design.MainDialog->InnerBottom,
                               design.MainWeb->Left,
                               design.MainWeb->Height,
                               button->Top,
                               tool->Left,
                               tool->Height};
    // All eight values must be the same held number, which shows that no kind of record reads its
    // extents past the limit.
    for (int v : values) QCOMPARE(v, held);
  }

  // A value of 10 MB gives a message of a line: the line number and the
  // start of the value, never the whole of it.
  void shortensHugeValuesInMessages_data() {
    // The text starts with a digit, so a reader that took the leading 7 and ignored the rest would
    // raise no error and fail the test.
    const QString huge = QStringLiteral("7x") + QString(10 * 1024 * 1024, QLatin1Char('y'));
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("start");
    QTest::newRow("integer value")
        << QStringList{"h", "", "Object=MainDialog", "Width=" + huge, "end"} << QString() << 4
        << "'7xyyy";
    QTest::newRow("state name") << QStringList{"h",          "",      "Object=State", huge,
                                               "Object=Web", "Top=x", "end",          "endState"}
                                << huge << 6 << "in state 7xyyy";
  }
  void shortensHugeValuesInMessages() {
    QFETCH(QStringList, lines);
    QFETCH(QString, state);
    QFETCH(int, line);
    QFETCH(QString, start);
    TDesignModel design;
    try {
      Load(design, lines);
      // The first row leaves the state empty and expects the load itself to throw. For the second
      // row the load must pass, and applying the stored lines throws the same type of error, still
      // with the line in the file.
      if (!state.isEmpty()) design.SetState(state);
      QFAIL("no error");
    } catch (const EDesignError& e) {
      QCOMPARE(e.Line(), line);
      // The bound applies to the whole message, file name included. The failure text is cut as
      // well, so that a message grown to 10 MB would not fill the test's output.
      QVERIFY2(e.Message().size() < 200, qPrintable(e.Message().left(200)));
      QVERIFY(e.Message().contains(QStringLiteral("Config.KEL:%1: ").arg(line)));
      QVERIFY2(e.Reason().contains(start), qPrintable(e.Reason()));
    }
  }
};

// QTEST_MAIN sets up the application object before a test runs, which the widgets behind labels,
// buttons and edits need. The class is declared in a source file, so its moc output has to be
// included below it.
QTEST_MAIN(TestLoader)
#include "tst_loader.moc"
