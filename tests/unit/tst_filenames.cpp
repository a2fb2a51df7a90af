// File names made from page titles: favourites' .url files and PDF prints.
#include <QtTest>

#include "base/FileNames.h"
#include "web/TFavorites.h"

namespace {

// Titles are limited both in characters and in UTF-8 bytes. Each of these characters takes one
// QString unit but 3 bytes, so the byte limit is reached first.
const QString kCjk = QString::fromUtf8("\xe6\xbc\xa2\xe5\xad\x97");  // two characters, 6 bytes
// Takes two QString units and 4 bytes; a cut between the units would leave an invalid character.
const QString kSmile = QString::fromUtf8("\xf0\x9f\x98\x80");        // one surrogate pair

// QString's own fill constructor repeats a single QChar, which cannot hold a surrogate pair or a
// two-character text.
QString Repeated(const QString& text, int times) {
  QString out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

}  // namespace

// The tests that touch the disk work in a QTemporaryDir of their own, which is removed with its
// contents when the test function returns.
class TestFileNames : public QObject {
  Q_OBJECT

 private slots:
  void cleansTitles_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "  News: today?  "
                           << "News_ today_";
    QTest::newRow("long ascii cut to 120") << Repeated("a", 300) << Repeated("a", 120);
    // 33 repeats are 198 bytes, and one more character would make 201, over the limit of 200. The
    // 66 characters are well below 120.
    QTest::newRow("CJK cut to the byte limit") << Repeated(kCjk, 100) << Repeated(kCjk, 33);
    // The pair fills units 120 and 121, so a cut at 120 would split it; it is dropped whole.
    QTest::newRow("never half a pair") << Repeated("a", 119) + kSmile << Repeated("a", 119);
    // All 60 pairs fit the 120 units but need 240 bytes; 50 pairs make exactly 200.
    QTest::newRow("pairs within the bytes") << Repeated(kSmile, 60) << Repeated(kSmile, 50);
    QTest::newRow("trailing dots and blanks") << "Title. . ."
                                              << "Title";
    // Windows reserves these names in any letter case and with any extension, hence the underscore
    // in front. COM10 is an ordinary name, so a test for the prefix alone would be too broad.
    QTest::newRow("device name") << "CON"
                                 << "_CON";
    QTest::newRow("device name with extension") << "nul.txt"
                                                << "_nul.txt";
    QTest::newRow("numbered device") << "Com1"
                                     << "_Com1";
    QTest::newRow("not a device") << "COM10"
                                  << "COM10";
    // Stripping the dots leaves nothing, so the fallback passed by the test is used.
    QTest::newRow("only dots") << "..."
                               << "Page";
    QTest::newRow("control characters") << "a\tb\x01"
                                        << "a_b_";
  }
  void cleansTitles() {
    QFETCH(QString, title);
    QFETCH(QString, name);
    const QString cleaned = CleanFileName(title, QStringLiteral("Page"));
    QCOMPARE(cleaned, name);
    QVERIFY(cleaned.toUtf8().size() <= kMaxNameBytes);
  }

  // Each print or favourite takes a name of its own, created new: an
  // existing file keeps its bytes and a dangling link is not followed.
  void createsOnlyNewFiles_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("taken");  // "file", "link" or "all"
    QTest::addColumn<QString>("created");
    QTest::newRow("existing file") << "Page"
                                   << "file"
                                   << "Page (2).pdf";
    QTest::newRow("dangling link") << "Page"
                                   << "link"
                                   << "Page (2).pdf";
    QTest::newRow("every name taken") << "Page"
                                      << "all" << QString();
    // The number is added after the title is cut to 120, so it survives however long the title is.
    QTest::newRow("long title, second print")
        << Repeated("t", 130) << "file" << Repeated("t", 120) + " (2).pdf";
    QTest::newRow("CJK title, second print")
        << Repeated(kCjk, 100) << "file" << Repeated(kCjk, 33) + " (2).pdf";
  }
  void createsOnlyNewFiles() {
    QFETCH(QString, title);
    QFETCH(QString, taken);
    QFETCH(QString, created);
    QTemporaryDir dir;
    const QString base = CleanFileName(title, QStringLiteral("Page"));
    const QString first = dir.filePath(base + ".pdf");
    const QString target = dir.filePath(QStringLiteral("elsewhere"));
    if (taken == QLatin1String("link")) {
      // The target is never created, so an existence check reports this name as free, while
      // opening it for writing would create the target. The check on target below would catch
      // that.
      QVERIFY(QFile::link(target, first));
    } else {
      // Takes the plain name for n = 1 and the numbered ones from " (2)" on. With "all" this uses
      // up every name that may be tried; with "file" it runs once.
      for (int n = 1; n <= (taken == QLatin1String("all") ? kMaxNameTries : 1); ++n) {
        QFile file(n == 1 ? first : dir.filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n)));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
      }
    }
    QFile file;
    const QString path = CreateFreeFile(file, dir.path(), base, QStringLiteral(".pdf"));
    // An empty expected name stands for failure: the path must then be empty and the file left
    // closed. Otherwise the file comes back open, ready for writing.
    QCOMPARE(path, created.isEmpty() ? QString() : dir.filePath(created));
    QCOMPARE(file.isOpen(), !created.isEmpty());
    QVERIFY(!QFileInfo::exists(target));
    if (taken == QLatin1String("file")) {
      QFile old(first);
      QVERIFY(old.open(QIODevice::ReadOnly));
      QCOMPARE(old.readAll(), QByteArray("old"));
    }
  }

  // A suggested download name keeps its last component, cleaned.
  void makesDownloadNames_data() {
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("name");
    QTest::newRow("up into another folder") << "../.config/autostart/evil.desktop"
                                            << "evil.desktop";
    QTest::newRow("two folders up") << "../../x"
                                    << "x";
    QTest::newRow("absolute") << "/tmp/x"
                              << "x";
    QTest::newRow("backslashes") << "..\\..\\Startup\\run.bat"
                                 << "run.bat";
    QTest::newRow("hidden") << " ..bashrc"
                            << "bashrc";
    // The literal is split before "fdp" because a hex escape takes in every hex digit that
    // follows, and f and d are such digits. The three bytes are U+202E, which reverses the
    // display, so the name would show as "reportexe.pdf".
    QTest::newRow("control and format characters") << QString::fromUtf8(
                                                          "re\x01port"
                                                          "\xe2\x80\xae"
                                                          "fdp.exe")
                                                   << "reportfdp.exe";
    // Refused characters are removed here, whereas CleanFileName puts an underscore in their
    // place.
    QTest::newRow("refused characters") << "a:b*c?<d>|\"e.txt"
                                        << "abcde.txt";
    QTest::newRow("trailing dots") << "notes.txt. ."
                                   << "notes.txt";
    QTest::newRow("device name") << "CON.txt"
                                 << "_CON.txt";
    QTest::newRow("nothing left") << "../.."
                                  << "download";
    QTest::newRow("empty") << ""
                           << "download";
    // The stem gives way to the extension: 251 + 4 bytes make the limit of 255.
    QTest::newRow("long, extension kept")
        << Repeated("a", 300) + ".pdf" << Repeated("a", 251) + ".pdf";
    // 83 characters take 249 bytes, and ".tar" makes 253; one more character would make 256.
    QTest::newRow("long CJK, extension kept")
        << Repeated(kCjk, 100) + ".tar" << Repeated(kCjk, 41) + kCjk.left(1) + ".tar";
    // The extension alone passes 255 bytes, so the name is cut at its end like plain text: 2 +
    // 253.
    QTest::newRow("an extension too long to keep")
        << "a." + Repeated("b", 300) << "a." + Repeated("b", 253);
  }
  void makesDownloadNames() {
    QFETCH(QString, suggested);
    QFETCH(QString, name);
    const QString made = DownloadFileName(suggested);
    QCOMPARE(made, name);
    QVERIFY(made.toUtf8().size() <= kMaxDownloadNameBytes);
  }

  // Inside a folder means inside once ".." and links are resolved.
  void tellsWhatLiesWithinAFolder_data() {
    QTest::addColumn<QString>("path");  // under a temporary folder holding design/
    QTest::addColumn<bool>("within");
    QTest::newRow("a file of it") << "design/page.html" << true;
    QTest::newRow("the folder itself") << "design" << true;
    QTest::newRow("a file that does not exist") << "design/new/page.html" << true;
    QTest::newRow("up and back in") << "design/sub/../page.html" << true;
    QTest::newRow("up and out") << "design/../secret.txt" << false;
    QTest::newRow("through a link out") << "design/out/secret.txt" << false;
    // Tidying the text alone would give design/secret.txt, which is inside. The link has to be
    // followed first: it leads to outside, and one up from there is the top folder.
    QTest::newRow("a link out, then up") << "design/out/../secret.txt" << false;
    // A bare comparison of the path's beginning would accept this one, since "designer" starts
    // with "design".
    QTest::newRow("a folder of a longer name") << "designer/page.html" << false;
  }
  void tellsWhatLiesWithinAFolder() {
    QFETCH(QString, path);
    QFETCH(bool, within);
    QTemporaryDir top;
    const QDir dir(top.path());
    // The folders come first, as opening a QFile for writing does not create missing ones.
    QVERIFY(dir.mkpath(QStringLiteral("design/sub")) && dir.mkpath(QStringLiteral("designer")) &&
            dir.mkpath(QStringLiteral("outside")));
    for (const char* name :
         {"design/page.html", "designer/page.html", "secret.txt", "outside/secret.txt"}) {
      QFile file(dir.filePath(QLatin1String(name)));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside")),
                        dir.filePath(QStringLiteral("design/out"))));
    QCOMPARE(LiesWithin(dir.filePath(path), dir.filePath(QStringLiteral("design"))), within);
  }

  // The dangling News.url takes the plain name, so the first favourite becomes "News (2)". Adding
  // the same address again returns that file, and another address under the same title moves on to
  // "News (3)".
  void addsAFavouriteOncePerAddress() {
    QTemporaryDir dir;
    QVERIFY(QFile::link(dir.filePath("elsewhere"), dir.filePath("News.url")));
    const QString first = Favorites::Add(dir.path(), QStringLiteral("News"), "http://a.example/");
    QCOMPARE(first, dir.filePath(QStringLiteral("News (2).url")));
    QCOMPARE(Favorites::ReadUrl(first), QStringLiteral("http://a.example/"));
    QCOMPARE(Favorites::Add(dir.path(), QStringLiteral("News"), "http://a.example/"), first);
    QCOMPARE(Favorites::Add(dir.path(), QStringLiteral("News"), "http://b.example/"),
             dir.filePath(QStringLiteral("News (3).url")));
    QVERIFY(!QFileInfo::exists(dir.filePath("elsewhere")));
  }
};

// Creates only a QCoreApplication, so these tests run without a display and must not use widgets.
QTEST_GUILESS_MAIN(TestFileNames)
#include "tst_filenames.moc"
