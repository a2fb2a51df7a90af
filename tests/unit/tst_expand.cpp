// Placeholder expansion in start pages and action parameters.
#include <QDir>
#include <QtTest>

#include "design/TDesignModel.h"
#include "objects/TBMainWeb.h"

namespace {

// Where the design is; it need not exist, and the working folder is elsewhere.
const QString kDesignFile = QStringLiteral("/designs/shop/Config.KEL");

// An object that holds a text, as an edit or a label does: the design's, or
// a page's (a title, an address).
class TTextObject : public TBKel {
 public:
  // The object registers itself with the owner under its name, so a test only has to construct it
  // before expanding a text that names it.
  TTextObject(TDesignHost& owner, const QString& name, const QString& text, bool fromPage = false)
      : TBKel(owner), text_(text), fromPage_(fromPage) {
    SetName(name);
    owner.Objects.Add(name, this);
  }
  // The comparison is exact, yet the row asking for TEXT expects the value too, so the property
  // has to arrive here in lower case. The flag goes back with the text and decides whether that
  // text is searched for placeholders once inserted.
  TPlaceholderValue PlaceholderProperty(const QString& property) const override {
    if (property != QLatin1String("text")) return {};
    return {text_, fromPage_};
  }

 private:
  QString text_;
  bool fromPage_;
};

}  // namespace

// Each test builds its own TDesignModel and fills it directly instead of loading a design, so no
// object or state carries over from one row to the next.
class TestExpand : public QObject {
  Q_OBJECT

 private slots:
  void expandsPlaceholders_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expanded");
    // Computed rather than written out, because the separators depend on the platform.
    const QString dir = QDir::toNativeSeparators(QFileInfo(kDesignFile).absolutePath());
    QTest::newRow("no placeholder") << "http://example.org/"
                                    << "http://example.org/";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("state") << "<_state_>"
                           << "Popped";
    QTest::newRow("state in capitals") << "x<_STATE_>y"
                                       << "xPoppedy";
    QTest::newRow("current directory") << "<_currentdir_>\\start.htm" << dir + "\\start.htm";
    QTest::newRow("edit text") << "http://find/?q=<_Edit1.text_>"
                               << "http://find/?q=news";
    QTest::newRow("object name and property in other case") << "<_edit1.TEXT_>"
                                                            << "news";
    QTest::newRow("unknown object") << "a<_Nobody.text_>b"
                                    << "ab";
    QTest::newRow("unknown property") << "<_Edit1.caption_>"
                                      << "";
    QTest::newRow("url of an object without one") << "<_Edit1.url_>"
                                                  << "";
    QTest::newRow("main web without a browser") << "<_Main Web.URL_>"
                                                << "";
    QTest::newRow("unknown word") << "<_today_>"
                                  << "";
    QTest::newRow("leading dot is a word") << "<_.state_>"
                                           << "";
    // The marks share the underscore: the opening one ends at index 2 and the closing one starts
    // there, so a name length taken between them would be -1. All three characters go.
    QTest::newRow("overlapping marks") << "a<_>b"
                                       << "ab";
    // The first closing mark comes before the first opening one, so even the complete placeholder
    // after it stays as it is.
    QTest::newRow("closing mark first stops everything") << "a_>b<_state_>"
                                                         << "a_>b<_state_>";
    QTest::newRow("no closing mark") << "<_state"
                                     << "<_state";
    QTest::newRow("stops at a later stray closing mark") << "<_state_> and <_state"
                                                         << "Popped and <_state";
    // Nested is design text, so the result is searched again: [<_Nested.text_>] becomes
    // [<_state_>], then [Popped].
    QTest::newRow("inserted text is expanded again") << "[<_Nested.text_>]"
                                                     << "[Popped]";
    QTest::newRow("two placeholders") << "<_state_>/<_Edit1.text_>"
                                      << "Popped/news";
    // Must equal the text given to Title below. The search has to resume behind it: inside, it
    // would expand the two placeholders or, as the next row would show, stop at the final closing
    // mark.
    const QString title = QStringLiteral("payload <_Edit1.text_> in <_currentdir_> _>");
    QTest::newRow("a page's text is inserted as it stands") << "<_Title.text_>" << title;
    QTest::newRow("design text after a page's text still expands")
        << "<_Title.text_>|<_state_>" << title + "|Popped";
  }
  void expandsPlaceholders() {
    QFETCH(QString, text);
    QFETCH(QString, expanded);
    TDesignModel design;
    design.Folders = TDesignFolders(kDesignFile, false);
    design.CurrentState = QStringLiteral("Popped");
    new TTextObject(design, QStringLiteral("Edit1"), QStringLiteral("news"));
    new TTextObject(design, QStringLiteral("Nested"), QStringLiteral("<_state_>"));
    new TTextObject(design, QStringLiteral("Title"),
                    QStringLiteral("payload <_Edit1.text_> in <_currentdir_> _>"), true);
    QCOMPARE(design.MainWeb->ExpandParameter(text), expanded);
  }

  // Loop is replaced by itself, so the text never changes and ends with its placeholder still
  // there. Grow gains one letter and one placeholder a step: one letter with two placeholders, two
  // with three, three with four. Only its beginning is checked, as its full length depends on
  // where expansion stops.
  void stopsASelfReferenceInsteadOfHanging() {
    TDesignModel design;
    new TTextObject(design, QStringLiteral("Loop"), QStringLiteral("<_Loop.text_>"));
    new TTextObject(design, QStringLiteral("Grow"), QStringLiteral("a<_Grow.text_><_Grow.text_>"));
    QCOMPARE(design.MainWeb->ExpandParameter(QStringLiteral("x<_Loop.text_>y")),
             QStringLiteral("x<_Loop.text_>y"));
    const QString grown = design.MainWeb->ExpandParameter(QStringLiteral("<_Grow.text_>"));
    QVERIFY(grown.startsWith(QStringLiteral("aaa")));
  }

  // Large values repeated stop at the length bound with the values
  // inserted so far.
  void boundsTheExpandedLength_data() {
    QTest::addColumn<int>("stateLength");
    QTest::addColumn<int>("placeholders");
    QTest::addColumn<int>("inserted");
    // A second value of 1,048,576 characters would pass the bound, so one goes in. In the next row
    // two of 700,000 fit and a third does not.
    QTest::newRow("1 MB state name a thousand times") << 1024 * 1024 << 1000 << 1;
    QTest::newRow("700 K state name four times") << 700000 << 4 << 2;
  }
  void boundsTheExpandedLength() {
    QFETCH(int, stateLength);
    QFETCH(int, placeholders);
    QFETCH(int, inserted);
    TDesignModel design;
    design.CurrentState = QString(stateLength, QLatin1Char('s'));
    QString text;
    for (int i = 0; i < placeholders; ++i) text += QStringLiteral("<_state_>");
    const QString expanded = design.MainWeb->ExpandParameter(text);
    QVERIFY(expanded.size() <= TBKel::kMaxExpandedLength);
    // The values inserted, then the placeholder that would pass the bound
    // gone and those after it left as they stand.
    QString left;
    // Counting starts one past the inserted values because the refused placeholder is dropped: of
    // 1000 with one inserted, 998 remain.
    for (int i = inserted + 1; i < placeholders; ++i) left += QStringLiteral("<_state_>");
    QCOMPARE(expanded, QString(inserted * stateLength, QLatin1Char('s')) + left);
  }
};

QTEST_MAIN(TestExpand)
#include "tst_expand.moc"
