// Where the files a design names are found, for a design found in the
// folder the program starts in and for one named on the command line.
#include <QtTest>

#include "DesignFixture.h"
#include "base/DesignFolders.h"

namespace {

QString Canonical(const QString& path) {
  return QFileInfo(path).canonicalFilePath();
}

}  // namespace

class TestDesignFolders : public QObject {
  Q_OBJECT

 private slots:
  // The design's folder, never the working folder; only a named design
  // stands in for the program's folder.
  void startsFromTheDesignsFolder_data() {
    QTest::addColumn<bool>("named");
    QTest::newRow("found in the start folder") << false;
    QTest::newRow("named on the command line") << true;
  }
  void startsFromTheDesignsFolder() {
    QFETCH(bool, named);
    TDesignFolder design("h\r\n");
    design.Write(QStringLiteral("Sounds/start.wav"), "RIFF");
    design.Write(QStringLiteral("page.html"), "<p>");
    const TDesignFolders folders(design.Path(QStringLiteral("Config.KEL")), named);
    const QString working = QDir::currentPath();
    QCOMPARE(folders.Start(), QDir(design.Path()).absolutePath());
    QCOMPARE(folders.File(), QDir(design.Path()).absoluteFilePath(QStringLiteral("Config.KEL")));
    QCOMPARE(Canonical(folders.Resolve(QStringLiteral("sounds\\START.wav"))),
             Canonical(design.Path(QStringLiteral("Sounds/start.wav"))));
    QCOMPARE(QDir::fromNativeSeparators(folders.PlaceholderName()),
             QDir(design.Path()).absolutePath() + QStringLiteral("/Data/noimage.bmp"));
    QCOMPARE(folders.ProgramFileFolder(QStringLiteral("page.html")),
             named ? QDir(design.Path()).absolutePath() : QCoreApplication::applicationDirPath());
    QCOMPARE(QDir::currentPath(), working);
  }

  // The program's folder first; the named design's folder for what only it has.
  void findsWhatTheProgramFolderLacksBesideTheDesign_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("besideTheDesign");
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QTest::newRow("only beside the design") << "page.html" << true;
    QTest::newRow("in another letter case, by a Windows path") << "Graphics\\B.BMP" << true;
    QTest::newRow("in both") << program << false;
    QTest::newRow("in neither") << "nowhere.bmp" << false;
  }
  void findsWhatTheProgramFolderLacksBesideTheDesign() {
    QFETCH(QString, name);
    QFETCH(bool, besideTheDesign);
    TDesignFolder design("h\r\n");
    design.Write(QStringLiteral("page.html"), "<p>");
    design.Write(QStringLiteral("graphics/b.bmp"), "BM");
    design.Write(QFileInfo(QCoreApplication::applicationFilePath()).fileName(), "");
    const TDesignFolders folders(design.Path(QStringLiteral("Config.KEL")), true);
    const QString expected = besideTheDesign ? QDir(design.Path()).absolutePath()
                                             : QCoreApplication::applicationDirPath();
    QCOMPARE(folders.ProgramFileFolder(name), expected);
  }

  // Without a design a name stands as it is given.
  void leavesNamesAsGivenWithoutADesign() {
    const TDesignFolders none;
    QCOMPARE(none.Start(), QString());
    QCOMPARE(none.Resolve(QStringLiteral("Graphics\\a.bmp")), QStringLiteral("Graphics/a.bmp"));
    QCOMPARE(none.Resolve(QStringLiteral("/opt/a.bmp")), QStringLiteral("/opt/a.bmp"));
  }
};

QTEST_GUILESS_MAIN(TestDesignFolders)
#include "tst_designfolders.moc"
