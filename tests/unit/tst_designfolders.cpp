// Where the files a design names are found, with and without a design file
// named on the command line.
#include <QtTest>

#include "DesignFixture.h"
#include "DesignFolders.h"
#include "DesignPaths.h"
#include "KUtilities.h"

namespace {

QString Canonical(const QString& path) {
  return QFileInfo(path).canonicalFilePath();
}

}  // namespace

class TestDesignFolders : public QObject {
  Q_OBJECT

 private slots:
  // Runs first, before any design is named in this process.
  void followsTheWorkingFolderWhenNoDesignIsNamed() {
    const QString start = QDir::currentPath();
    TDesignFolder elsewhere("h\r\n");
    QVERIFY(QDir::setCurrent(elsewhere.Path()));
    QCOMPARE(CurrentFolder(), QDir::currentPath());
    QCOMPARE(StartFolder(), start);
    QCOMPARE(ProgramFileFolder(QStringLiteral("Config.KEL")),
             QCoreApplication::applicationDirPath());
    QVERIFY(QDir::setCurrent(start));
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
    SetDesignFolder(design.Path());
    const QString expected = besideTheDesign ? QDir(design.Path()).absolutePath()
                                             : QCoreApplication::applicationDirPath();
    QCOMPARE(ProgramFileFolder(name), expected);
  }

  // The design's folder stands for the working folder and is the start
  // folder, wherever the working folder is.
  void readsRelativeNamesFromTheNamedDesignsFolder() {
    TDesignFolder design("h\r\n");
    design.Write(QStringLiteral("Sounds/start.wav"), "RIFF");
    TDesignFolder working("h\r\n");
    TDesignFolder movedTo("h\r\n");
    QVERIFY(QDir::setCurrent(working.Path()));
    SetDesignFolder(design.Path());
    QCOMPARE(Canonical(CurrentFolder()), Canonical(design.Path()));
    QCOMPARE(Canonical(ResolveDesignPath(QStringLiteral("sounds\\START.wav"))),
             Canonical(design.Path(QStringLiteral("Sounds/start.wav"))));
    QCOMPARE(QDir::fromNativeSeparators(PlaceholderName()),
             QDir(design.Path()).absolutePath() + QStringLiteral("/Data/noimage.bmp"));

    QVERIFY(QDir::setCurrent(movedTo.Path()));
    QCOMPARE(Canonical(CurrentFolder()), Canonical(design.Path()));
    QCOMPARE(StartFolder(), QDir(design.Path()).absolutePath());
  }
};

QTEST_GUILESS_MAIN(TestDesignFolders)
#include "tst_designfolders.moc"
