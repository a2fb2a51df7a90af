// Labels and edits read from their records, headless: captions, fonts,
// remembered texts, restyling, commands and placeholders.
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

#include "DesignFixture.h"
#include "design/TDesignModel.h"
#include "objects/ExecuteAction.h"
#include "objects/RememberedTexts.h"
#include "objects/TBAction.h"
#include "objects/TBEdit.h"
#include "objects/TBLabel.h"
#include "objects/TBMainWeb.h"
#include "web/TAddressBox.h"
#include "web/WebAddresses.h"

namespace {

// A design of the given records (header and line 1 added) in a folder of its own.
std::unique_ptr<TDesignModel> Design(const QStringList& records) {
  // The list handed over is "h", an empty string, then the records, so a record's place in the
  // file is two further than in the test. The folder object is a local, so the load has to be done
  // before this function returns; the design is what outlives it.
  const TDesignFolder folder(DesignBytes(QStringList{"h", ""} + records));
  auto design = std::make_unique<TDesignModel>();
  design->LoadDesign(folder.Path(QStringLiteral("Config.KEL")));
  return design;
}

// Gives null both when the design has no object of that name and when the object is of another
// class, as qobject_cast passes a null through. Most callers dereference the result at once, so
// the name has to match a record given to Design().
template <class T>
T* Named(const TDesignModel& design, const char* name) {
  return qobject_cast<T*>(design.FindObject(QLatin1String(name)));
}

// What the settings store holds for an edit's remembered text, and for a
// key of the browser's own.
QVariant Remembered(const QString& key) {
  // An absent key gives an invalid QVariant, which storesOnEnterAndOnlyWhatIsBuffered() tells
  // apart from a stored empty text.
  return QSettings().value(QStringLiteral("Remembered Texts/") + key);
}

// Null when the edit's control is not itself a line edit, as with a style that makes a TAddressBox
// or no control at all.
QLineEdit* Field(const TDesignModel& design, const char* name) {
  return qobject_cast<QLineEdit*>(Named<TBEdit>(design, name)->Control());
}

// The action lives only for this call, and tests compare the edit's text straight after it, so the
// command has to take effect before ExecuteAction() returns. The parameter may hold tags such as
// <_state_>, which are expanded on the way.
void Run(TDesignModel& design, const QString& target, const QString& command,
         const QString& parameter = QString()) {
  TBAction action(design);
  action.Target = target;
  action.Command = command;
  action.Parameter = parameter;
  ExecuteAction(action);
}

}  // namespace

class TestTextFields : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The settings store in a place of the test's own.
    QVERIFY(config_.isValid());
    // This must come before the first QSettings() here, because Qt keeps the settings folder once
    // it has worked it out. Set later, the clear() in init() would empty the settings of the user
    // who runs the test.
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("Quorix"));
  }

  // Each test starts from an empty settings store, as a new process would:
  // the store that knew the texts goes, after writing them.
  void init() {
    delete &TRememberedTexts::Store();
    QSettings settings;
    settings.clear();
    settings.sync();
  }

  // The lines are put between "Name=L" and "end" in the order given, so a row fixes which record
  // is read first.
  void showsTheCaptionByTheOrderOfStyleAndText_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("caption");
    QTest::newRow("page title until a title comes")
        << QStringList{"Style=Page Title"} << "Page Title";
    // Text counts only if the custom style has been read by then. Here "hello" arrives with no
    // style set and is dropped, and the style that follows starts with an empty caption; the next
    // row turns the two round and shows "hello".
    QTest::newRow("text before custom style")
        << QStringList{"Text=hello", "Style=Custom Text"} << "";
    QTest::newRow("custom style before text")
        << QStringList{"Style=Custom Text", "Text=hello"} << "hello";
    QTest::newRow("status keeps its word") << QStringList{"Style=Status", "Text=hello"} << "Status";
    // The style word is compared with its case: "custom text" is not "Custom Text", so it is shown
    // as a caption of its own and the text after it is ignored.
    QTest::newRow("another word is shown")
        << QStringList{"Style=custom text", "Text=hello"} << "custom text";
    QTest::newRow("no style, no caption") << QStringList{"Text=hello"} << "";
  }
  void showsTheCaptionByTheOrderOfStyleAndText() {
    QFETCH(QStringList, lines);
    QFETCH(QString, caption);
    auto design = Design(QStringList{"Object=Label", "Name=L"} + lines + QStringList{"end"});
    TBLabel* label = Named<TBLabel>(*design, "L");
    QCOMPARE(label->Caption(), caption);
    // The tag names the label as "l" though the record says "L", so the lookup ignores case. The
    // brackets make an empty caption visible: the result must be "[]", with no part of the tag
    // left over.
    QCOMPARE(design->MainWeb->ExpandParameter(QStringLiteral("[<_l.text_>]")),
             QStringLiteral("[%1]").arg(caption));
  }

  // Styles are added, never taken away; a value of two words adds nothing.
  void addsFontStylesAndColours() {
    auto design = Design({"Object=Label", "Name=L", "Fontstyle=Bold", "Fontstyle=Italic,Underline",
                          "Fontname=DejaVu Serif", "Fontcolor=255", "Color=16711680",
                          "Hint=", "end", "Object=State", "Name=S", "Object=Label", "Name=L",
                          "Fontstyle=Italic", "Fontstyle=Regular", "end", "endState"});
    QLabel* label = Named<TBLabel>(*design, "L")->Label;
    QVERIFY(label->font().bold());
    // "Italic,Underline" is taken as one unknown word, so neither half is applied, while the
    // earlier Bold stays.
    QVERIFY(!label->font().italic() && !label->font().underline());
    QCOMPARE(label->font().family(), QStringLiteral("DejaVu Serif"));
    // The low byte is red: 255 is 0x0000FF and gives (255, 0, 0), while 16711680 is 0xFF0000 and
    // gives (0, 0, 255).
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(label->palette().color(QPalette::Window), QColor(0, 0, 255));
    QVERIFY(label->toolTip().isEmpty());
    design->SetState(QStringLiteral("S"));
    // The state's Italic joins the Bold of the first record, and the Regular after it clears
    // neither.
    QVERIFY(label->font().bold() && label->font().italic());
  }

  // Negative: the character height in pixels; positive: the cell height.
  void readsFontHeightsAsThePlatformDoes() {
    auto design =
        Design({"Object=Label", "Name=Char", "Fontname=DejaVu Sans", "Fontheight=-20", "end",
                "Object=Label", "Name=Cell", "Fontname=DejaVu Sans", "Fontheight=20", "end"});
    const QFont character = Named<TBLabel>(*design, "Char")->Label->font();
    const QFont cell = Named<TBLabel>(*design, "Cell")->Label->font();
    QCOMPARE(character.pixelSize(), 20);
    // Pixel sizes are whole numbers, so the nearest font may miss a cell height of 20 by one
    // pixel. The cell includes room beyond the character height, hence the smaller pixel size
    // checked next; a reading that dropped the sign would give 20 for both labels.
    QVERIFY(qAbs(QFontMetrics(cell).height() - 20) <= 1);
    QVERIFY(cell.pixelSize() < 20);
  }

  void remembersTheTextOfABufferedEdit() {
    {
      auto design = Design({"Object=Edit", "Name=Search", "Style=Registry Buffered", "end"});
      QLineEdit* field = Field(*design, "Search");
      QVERIFY(field);
      QTest::keyClicks(field, QStringLiteral("news"));
      // The write comes a moment after the last key, so this polls while the event loop runs.
      QTRY_COMPARE(Remembered(QStringLiteral("Search")).toString(), QStringLiteral("news"));
      Run(*design, QStringLiteral("Search"), QStringLiteral("Set Text"),
          QStringLiteral("a <_state_>"));
      QCOMPARE(field->text(), QStringLiteral("a "));
    }
    // The first design is gone by now and nothing has waited for a write, so the new text must be
    // readable from the store as soon as the command has set it.
    auto again = Design({"Object=Edit", "Name=Search", "Style=Registry Buffered", "end"});
    QCOMPARE(Named<TBEdit>(*again, "Search")->EditText(), QStringLiteral("a "));
    // Read before its name: the value with no name, not that of an edit
    // named "Default".
    QSettings().setValue(QStringLiteral("Remembered Texts/."), QStringLiteral("unnamed"));
    QSettings().setValue(QStringLiteral("Remembered Texts/Default"), QStringLiteral("named"));
    // Style comes before Name, so the text is looked up while the edit is still nameless, under
    // the key "." set above.
    auto early = Design({"Object=Edit", "Style=Registry Buffered", "Name=Late", "end"});
    TBEdit* late = Named<TBEdit>(*early, "Late");
    QCOMPARE(late->EditText(), QStringLiteral("unnamed"));
    // By now the edit has its name, so the new text is stored under "Late" and not under the key
    // it was read from.
    Run(*early, QStringLiteral("Late"), QStringLiteral("Set Text"), QStringLiteral("later"));
    QTRY_COMPARE(Remembered(QStringLiteral("Late")).toString(), QStringLiteral("later"));
  }

  // Typing is kept at once and written a moment later, all keys together;
  // the file holds no half of it in between.
  void writesTypingTogetherAMomentLater() {
    auto design = Design({"Object=Edit", "Name=Batch", "Style=Registry Buffered", "end"});
    QFile file(QSettings().fileName());
    QTest::keyClicks(Field(*design, "Batch"), QStringLiteral("abc"));
    // Opens the file afresh on each call to see what is on disk at that moment. A file that cannot
    // be opened, such as one not yet written, counts as empty.
    const auto held = [&file] {
      if (!file.open(QIODevice::ReadOnly)) return QByteArray();
      const QByteArray bytes = file.readAll();
      file.close();
      return bytes;
    };
    // Must follow the typing directly: any wait here would give the delayed write time to happen.
    QVERIFY(!held().contains("Batch"));
    QTRY_VERIFY(held().contains("Batch=abc"));
  }

  // An edit's name is no key of the browser's: an edit named "Start Page"
  // keeps its text and leaves the home page alone.
  void keepsTextsApartFromTheBrowsersKeys() {
    QSettings().setValue(QStringLiteral("Start Page"), QStringLiteral("http://home.example/"));
    {
      auto design = Design({"Object=Edit", "Name=Start Page", "Style=Registry Buffered", "end"});
      Run(*design, QStringLiteral("Start Page"), QStringLiteral("Set Text"),
          QStringLiteral("typed"));
      // Forces the text out before HomePage() is read, so a write to the wrong key would show up
      // below.
      TRememberedTexts::Store().WriteAndWait();
    }
    QCOMPARE(HomePage(), QStringLiteral("http://home.example/"));
    auto again = Design({"Object=Edit", "Name=Start Page", "Style=Registry Buffered", "end"});
    QCOMPARE(Named<TBEdit>(*again, "Start Page")->EditText(), QStringLiteral("typed"));
  }

  // Texts stored under the program's own key move into their group once;
  // a key the browser reads as its own is copied and stays.
  void movesTextsStoredUnderTheOldKeys() {
    QSettings old;
    old.setValue(QStringLiteral("Search"), QStringLiteral("old search"));
    old.setValue(QStringLiteral("Default"), QStringLiteral("old unnamed"));
    old.setValue(QStringLiteral("Start Page"), QStringLiteral("http://home.example/"));
    old.sync();
    const QStringList records = {"Object=Edit",
                                 "Name=Search",
                                 "Style=Registry Buffered",
                                 "end",
                                 "Object=Edit",
                                 "Style=Registry Buffered",
                                 "Name=Late",
                                 "end",
                                 "Object=Edit",
                                 "Name=Start Page",
                                 "Style=Registry Buffered",
                                 "end"};
    for (int start = 0; start < 2; ++start) {
      auto design = Design(records);
      QCOMPARE(Named<TBEdit>(*design, "Search")->EditText(), QStringLiteral("old search"));
      QCOMPARE(Named<TBEdit>(*design, "Late")->EditText(), QStringLiteral("old unnamed"));
      QCOMPARE(Named<TBEdit>(*design, "Start Page")->EditText(),
               QStringLiteral("http://home.example/"));
    }
    TRememberedTexts::Store().WriteAndWait();
    const QSettings now;
    QVERIFY(!now.contains(QStringLiteral("Search")));
    QVERIFY(!now.contains(QStringLiteral("Default")));
    QCOMPARE(Remembered(QStringLiteral("Search")).toString(), QStringLiteral("old search"));
    QCOMPARE(HomePage(), QStringLiteral("http://home.example/"));
  }

  // Enter in a buffered field stores the text and goes no further; a plain
  // field stores nothing.
  void storesOnEnterAndOnlyWhatIsBuffered() {
    auto design = Design({"Object=Edit", "Name=Keep", "Style=Registry Buffered", "end",
                          "Object=Edit", "Name=Plain", "Style=Simple", "end"});
    QLineEdit* keep = qobject_cast<QLineEdit*>(Named<TBEdit>(*design, "Keep")->Control());
    // The line edit emits returnPressed only if the key reaches it, so a count of zero shows that
    // the key was taken before that.
    QSignalSpy returned(keep, &QLineEdit::returnPressed);
    keep->setText(QStringLiteral("kept"));
    QTest::keyClick(keep, Qt::Key_Return);
    QCOMPARE(returned.count(), 0);  // swallowed
    QTRY_COMPARE(Remembered(QStringLiteral("Keep")).toString(), QStringLiteral("kept"));
    QTest::keyClicks(Named<TBEdit>(*design, "Plain")->Control(), QStringLiteral("x"));
    // Without this wait the check below could pass merely because a write was still pending.
    TRememberedTexts::Store().WriteAndWait();
    QVERIFY(!Remembered(QStringLiteral("Plain")).isValid());
  }

  void bindsAddressBoxesAndNavigatesOnlyFromThem_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("box");
    QTest::addColumn<QString>("target");
    QTest::newRow("bound to the main web view") << "Addressbar:Main Web" << true << "Main Web";
    QTest::newRow("bound to nothing") << "Addressbar:Nobody" << true << "Nobody";
    // The target is what follows the first 11 characters, the length of "Addressbar:", wherever
    // the word stands. "Big Addressbar" has 14 characters, which leaves "bar".
    QTest::newRow("address bar after other words") << "Big Addressbar" << true << "bar";
    QTest::newRow("plain field") << "Simple" << false << "";
    QTest::newRow("no control for another style") << "Fancy" << false << "";
  }
  void bindsAddressBoxesAndNavigatesOnlyFromThem() {
    QFETCH(QString, style);
    QFETCH(bool, box);
    QFETCH(QString, target);
    auto design = Design({"Object=Edit", "Name=E", "Style=" + style, "end"});
    TBEdit* edit = Named<TBEdit>(*design, "E");
    QCOMPARE(qobject_cast<TAddressBox*>(edit->Control()) != nullptr, box);
    QCOMPARE(edit->Control() != nullptr, box || style == QLatin1String("Simple"));
    QCOMPARE(edit->TargetName, target);
    QVERIFY(!edit->TargetBrowser);  // a headless design has no browser
    // The tag expands to the edit's own text, still empty, so "x" and "y" meet as "xy". With the
    // style "Fancy" there is no control, and the command has to pass without effect.
    Run(*design, QStringLiteral("E"), QStringLiteral("Set Text"), QStringLiteral("x<_E.text_>y"));
    QCOMPARE(edit->EditText(), edit->Control() ? QStringLiteral("xy") : QString());
  }

  // A state that restyles an edit changes its control in place.
  void restylesInPlace() {
    auto design = Design({"Object=Edit", "Name=E", "Style=Simple", "Fontstyle=Bold", "end",
                          "Object=State", "Name=Same", "Object=Edit", "Name=E", "Style=Simple",
                          "end", "endState", "Object=State", "Name=Box", "Object=Edit", "Name=E",
                          "Style=Addressbar:Main Web", "end", "endState"});
    TBEdit* edit = Named<TBEdit>(*design, "E");
    // A QPointer turns null when its widget is deleted, which lets the last check see whether the
    // old control is gone.
    QPointer<QWidget> first = edit->Control();
    design->SetState(QStringLiteral("Same"));
    QCOMPARE(edit->Control(), first.data());
    design->SetState(QStringLiteral("Box"));
    QVERIFY(qobject_cast<TAddressBox*>(edit->Control()));
    // The state "Box" says nothing of the font, so Bold has to be carried over from the first
    // record to the new control.
    QVERIFY(edit->Control()->font().bold());
    QVERIFY(first.isNull());  // no second control left behind
  }

  // "Alignment" and "ThreeD" act on the field: before the "Style" line that
  // makes it they do nothing.
  void takesFieldKeysOnlyAfterItsStyle_data() {
    QTest::addColumn<bool>("afterStyle");
    QTest::newRow("before the style") << false;
    QTest::newRow("after the style") << true;
  }
  void takesFieldKeysOnlyAfterItsStyle() {
    QFETCH(bool, afterStyle);
    const QStringList keys{"Alignment=right", "ThreeD=1"};
    const QStringList style{"Style=Simple"};
    auto design = Design(QStringList{"Object=Edit", "Name=E"} +
                         (afterStyle ? style + keys : keys + style) + QStringList{"end"});
    const TBEdit* edit = Named<TBEdit>(*design, "E");
    QCOMPARE(edit->Alignment, afterStyle ? QStringLiteral("right") : QString());
    QCOMPARE(edit->ThreeD, afterStyle);
    QCOMPARE(Field(*design, "E")->hasFrame(), afterStyle);
  }

  // Flat, the field is all the box shows: no border, no drop-down button.
  void showsTheDropDownOnlyInThreeD() {
    TAddressBox box;
    box.resize(222, 26);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The second false checks that the border and button go away again after having been shown.
    for (const bool threeD : {false, true, false}) {
      box.SetThreeD(threeD);
      QTRY_COMPARE(box.lineEdit()->geometry() == box.rect(), !threeD);
    }
  }

  // Newest first, each once, at most 25, and there for the next box.
  void keepsTheTypedAddresses() {
    QSettings().remove(QStringLiteral("TypedURLs"));
    TAddressBox box;
    QSignalSpy asked(&box, &TAddressBox::UrlSelected);
    // Leaves h29 down to h5, 25 in all. Remembering h20 again moves it to the front without
    // changing the count, and example.org then pushes out h5.
    for (int i = 0; i < 30; ++i) box.Remember(QStringLiteral("http://h%1/").arg(i));
    box.Remember(QStringLiteral("http://h20/"));
    box.setEditText(QStringLiteral("example.org/a"));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().first().toString(), QStringLiteral("http://example.org/a"));
    box.Remember(QStringLiteral("http://example.org/a"));
    TAddressBox later;
    QCOMPARE(later.count(), 25);
    QCOMPARE(later.itemText(0), QStringLiteral("http://example.org/a"));
    QCOMPARE(later.itemText(1), QStringLiteral("http://h20/"));
    QCOMPARE(later.itemText(2), QStringLiteral("http://h29/"));
    QCOMPARE(later.findText(QStringLiteral("http://h20/")), 1);  // once
    // A combo box makes the first item added to it current by itself, so the filled list must not
    // leave an address standing in the field.
    QCOMPARE(later.currentText(), QString());
  }

 private:
  // Removes its folder when destroyed; as a member it lasts until the last test has run.
  QTemporaryDir config_;
};

QTEST_MAIN(TestTextFields)
#include "tst_textfields.moc"
