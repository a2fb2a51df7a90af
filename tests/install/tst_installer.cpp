// The installer from the delivered package, in a tree of its own (HOME, the
// XDG folders and the program files folder point into it): install, start
// the installed browser from its desktop entry, install again, uninstall
// from the installed copy, and uninstall under hostile folder values.
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "DesktopEntryReader.h"
#include "InstallSteps.h"
#include "Installer.h"
#include "ProgramRun.h"
#include "ReadOnlyFolder.h"
#include "StderrCapture.h"
#include "TextFiles.h"
#include "TreeSnapshot.h"

namespace {

const QString kDelivery = QStringLiteral(VENEER_DELIVERY);

// Clicks the button of that text on the page the window shows.
void Click(TForm1& form, const QString& text) {
  for (QPushButton* button : form.findChildren<QPushButton*>())
    if (button->text() == text && button->isVisible()) {
      QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
  QFAIL(qPrintable("no button " + text));
}

// Answers each replace question with answer and counts them.
class TAnswerer : public QObject {
 public:
  explicit TAnswerer(const QString& answer) {
    connect(&timer_, &QTimer::timeout, this, [this, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      ++questions_;
      for (QAbstractButton* button : box->buttons())
        if (button->text() == answer) button->click();
    });
    timer_.start(20);
  }
  int Questions() const { return questions_; }

 private:
  QTimer timer_;
  int questions_ = 0;
};

// The real pointer of the X server.
void ClickAt(const QPoint& point) {
  QProcess::execute(QStringLiteral("xdotool"), {"mousemove", QString::number(point.x()),
                                                QString::number(point.y()), "click", "1"});
}

QString Xdotool(const QStringList& arguments) {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), arguments);
  xdotool.waitForFinished();
  return QString::fromLatin1(xdotool.readAllStandardOutput()).trimmed();
}

// The top-left corner of the installer's window on the screen once it
// shows; (-1, -1) when it does not show within ten seconds.
QPoint WindowCorner() {
  QString window;
  for (int i = 0; i < 100 && window.isEmpty(); ++i) {
    window = Xdotool({"search", "--onlyvisible", "--name", "^Vrumble$"}).section('\n', 0, 0);
    if (window.isEmpty()) QTest::qWait(100);
  }
  if (window.isEmpty()) return QPoint(-1, -1);
  const QString shell = Xdotool({"getwindowgeometry", "--shell", window});
  return QPoint(shell.section("X=", 1).section('\n', 0, 0).toInt(),
                shell.section("Y=", 1).section('\n', 0, 0).toInt());
}

}  // namespace

class TestInstaller : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qputenv("VENEER_TRACE", "1"); }

  void init() {
    tree_ = std::make_unique<QTemporaryDir>();
    root_ = QDir(tree_->path()).canonicalPath();
    qputenv("HOME", (root_ + "/home").toLocal8Bit());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("XDG_DATA_DIRS", (root_ + "/sys/share").toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", (root_ + "/sys/xdg").toLocal8Bit());
    qputenv("VENEER_PROGRAM_FILES", (root_ + "/opt").toLocal8Bit());
    QDir().mkpath(root_ + "/home/Desktop");
  }

  // Nothing is written before the click; then the package, the group and the
  // desktop entry are there, and the desktop entry starts the demo.
  void installsAndTheDesktopEntryStartsTheBrowser() {
    const TTree before = Snapshot(root_);
    TForm1 form(kDelivery);
    form.show();
    QCOMPARE(form.Page(), int(TForm1::pgInstall));
    QCOMPARE(form.Heading(), QStringLiteral("Installation"));
    QCOMPARE(Snapshot(root_), before);
    Click(form, "Install");
    QCOMPARE(form.Page(), int(TForm1::pgInstalled));

    QCOMPARE(Snapshot(Installed()), Snapshot(kDelivery + "/vrmb_browser"));
    QVERIFY(QFileInfo(Installed() + "/veneer").isExecutable());
    // The installed browser shows pages and plays sounds: its library and
    // modules came with it.
    for (const char* module : {"/libveneercore.so", "/libveneerengine.so", "/libveneersound.so"})
      QVERIFY2(QFileInfo::exists(Installed() + QLatin1String(module)), module);
    const TDesktopEntry uninstaller(Programs() + "/Vrumble/Uninstallation.desktop");
    QCOMPARE(uninstaller.Command(), QStringList{Installed() + "/uninst/Install"});
    QCOMPARE(TDesktopEntry(Programs() + "/Vrumble/Vrumble.desktop").Command(),
             QStringList{Installed() + "/veneer"});

    const TDesktopEntry entry(root_ + "/home/Desktop/Vrumble.desktop");
    const QStringList command = entry.Command();
    QCOMPARE(command, QStringList{Installed() + "/veneer"});
    QCOMPARE(entry.Value("Path"), Installed());
    TProgramRun run(command.first(), entry.Value("Path"), command.mid(1));
    QVERIFY(run.WaitForLine("veneer: design ").startsWith("veneer: design file=Config.KEL"));
    QCOMPARE(
        run.WaitForLine("veneer: loaded browser=\"Main Web\""),
        QStringLiteral("veneer: loaded browser=\"Main Web\" url=file://%1/pages/start.html ok=1")
            .arg(Installed()));
  }

  // Cancel closes the window on either first page, and nothing is written.
  void cancelWritesNothing_data() {
    QTest::addColumn<QString>("ownFolder");
    QTest::newRow("install") << kDelivery;
    QTest::newRow("uninstall") << QDir::tempPath();
  }
  void cancelWritesNothing() {
    QFETCH(QString, ownFolder);
    const TTree before = Snapshot(root_);
    TForm1 form(ownFolder);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Click(form, "Cancel");
    QVERIFY(!form.isVisible());
    QCOMPARE(Snapshot(root_), before);
  }

  // The copy asks before replacing; the shortcuts are written again.
  void installingTwiceAsksBeforeReplacing() {
    Install();
    const QString desktopEntry = root_ + "/home/Desktop/Vrumble.desktop";
    const QByteArray entry = ReadText(desktopEntry);
    WriteText(desktopEntry, "changed");
    WriteText(Programs() + "/Vrumble/Vrumble.desktop", "changed");
    WriteText(Installed() + "/Config.KEL", "changed");

    TAnswerer answerer("Replace all");
    Install();
    QCOMPARE(answerer.Questions(), 1);
    QCOMPARE(ReadText(desktopEntry), entry);
    QCOMPARE(TDesktopEntry(Programs() + "/Vrumble/Vrumble.desktop").Command(),
             QStringList{Installed() + "/veneer"});
    QCOMPARE(Snapshot(Installed()), Snapshot(kDelivery + "/vrmb_browser"));
  }

  // Unpacked straight into the program files folder and installed there:
  // the package stays whole, nothing is asked, and the shortcuts start it.
  void installInPlace() {
    QVERIFY(QDir().mkpath(root_ + "/opt"));
    QCOMPARE(QProcess::execute("cp", {"-a", kDelivery + "/.", root_ + "/opt"}), 0);
    TAnswerer answerer("Replace all");
    TForm1 form(root_ + "/opt");
    form.show();
    Click(form, "Install");
    QCOMPARE(form.Page(), int(TForm1::pgInstalled));
    QCOMPARE(answerer.Questions(), 0);
    QCOMPARE(Snapshot(Installed()), Snapshot(kDelivery + "/vrmb_browser"));
    const QStringList command = TDesktopEntry(root_ + "/home/Desktop/Vrumble.desktop").Command();
    QCOMPARE(command, QStringList{Installed() + "/veneer"});
    QVERIFY(QFileInfo(command.first()).isExecutable());
  }

  // The finished page shows only when every step worked; otherwise the
  // steps that failed are listed, each with its file or folder and why.
  // Nothing is written through a link in the install folder, and a package
  // that did not arrive whole gets no shortcuts.
  void installReportsWhatFailed_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("failed");  // the first path listed; none when it finishes
    QTest::newRow("home without a desktop") << "no desktop"
                                            << "";
    QTest::newRow("read-only program files") << "read-only"
                                             << "opt/vrmb_browser";
    QTest::newRow("install folder is a link") << "vrmb_browser"
                                              << "opt/vrmb_browser";
    QTest::newRow("graphics is a link") << "vrmb_browser/Graphics"
                                        << "opt/vrmb_browser/Graphics";
    QTest::newRow("uninst is a link") << "vrmb_browser/uninst"
                                      << "opt/vrmb_browser/uninst";
  }
  void installReportsWhatFailed() {
    QFETCH(QString, change);
    QFETCH(QString, failed);
    const QString outside = root_ + "/outside";
    WriteText(outside + "/kept", "kept");
    QVERIFY(QDir().mkpath(root_ + "/opt"));
    std::unique_ptr<TReadOnlyFolder> readOnly;
    if (change == "no desktop") {
      QVERIFY(QDir(root_ + "/home/Desktop").removeRecursively());
    } else if (change == "read-only") {
      readOnly = std::make_unique<TReadOnlyFolder>(root_ + "/opt");
      if (!readOnly->Ready()) QSKIP("no folder can be made read-only here");
    } else {
      const QString link = root_ + "/opt/" + change;
      QVERIFY(QDir().mkpath(QFileInfo(link).path()));
      QVERIFY(QFile::link(outside, link));
    }
    const TTree before = Snapshot(outside);
    TAnswerer answerer("Replace all");
    TForm1 form(kDelivery);
    form.show();
    Click(form, "Install");
    QCOMPARE(Snapshot(outside), before);
    const QString desktopEntry = root_ + "/home/Desktop/Vrumble.desktop";
    if (failed.isEmpty()) {
      QCOMPARE(form.Page(), int(TForm1::pgInstalled));
      QCOMPARE(TDesktopEntry(desktopEntry).Command(), QStringList{Installed() + "/veneer"});
      return;
    }
    QVERIFY(form.Page() != int(TForm1::pgInstalled));
    const auto* list = form.findChild<QPlainTextEdit*>("FailedSteps");
    QVERIFY(list && list->isVisible());
    QVERIFY2(list->toPlainText().startsWith(root_ + "/" + failed + ": "),
             qPrintable(list->toPlainText()));
    QVERIFY(!QFileInfo::exists(desktopEntry));
  }

  // Uninstalling what is gone already is no fault; a file that cannot be
  // deleted is listed.
  void uninstallReportsWhatFailed_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("run twice") << "twice";
    QTest::newRow("read-only install folder") << "read-only";
  }
  void uninstallReportsWhatFailed() {
    QFETCH(QString, change);
    Install();
    std::unique_ptr<TReadOnlyFolder> readOnly;
    if (change == "twice") {
      TForm1 first(Installed() + "/uninst");
      first.show();
      Click(first, "Uninstall");
      QCOMPARE(first.Page(), int(TForm1::pgUninstalled));
    } else {
      readOnly = std::make_unique<TReadOnlyFolder>(Installed());
      if (!readOnly->Ready()) QSKIP("no folder can be made read-only here");
    }
    TForm1 form(Installed() + "/uninst");
    form.show();
    Click(form, "Uninstall");
    if (change == "twice") {
      QCOMPARE(form.Page(), int(TForm1::pgUninstalled));
      return;
    }
    QVERIFY(form.Page() != int(TForm1::pgUninstalled));
    const auto* list = form.findChild<QPlainTextEdit*>("FailedSteps");
    QVERIFY(list && list->isVisible());
    QVERIFY2(list->toPlainText().startsWith(Installed() + "/veneer: "),
             qPrintable(list->toPlainText()));
  }

  // Uninstalling removes the program, its design, its graphics, the desktop
  // entry and the group, and leaves the rest of the package folder.
  void uninstallFromTheInstalledCopy() {
    Install();
    const TTree before = Snapshot(root_);
    TForm1 form(Installed() + "/uninst");
    form.show();
    QCOMPARE(form.Page(), int(TForm1::pgUninstall));
    QCOMPARE(form.Heading(), QStringLiteral("Uninstallation"));
    Click(form, "Uninstall");
    QCOMPARE(form.Page(), int(TForm1::pgUninstalled));

    QStringList gone{"opt/vrmb_browser/veneer",
                     "opt/vrmb_browser/Config.KEL",
                     "home/Desktop/Vrumble.desktop",
                     Relative(Programs() + "/Vrumble"),
                     Relative(Programs() + "/Vrumble/Vrumble.desktop"),
                     Relative(Programs() + "/Vrumble/Uninstallation.desktop"),
                     Relative(MenuFolder() + "/applications-merged/veneer-Vrumble.menu"),
                     Relative(DirectoryFolder() + "/veneer-Vrumble.directory")};
    for (const QString& file : QDir(kDelivery + "/vrmb_browser/Graphics").entryList(QDir::Files))
      gone << "opt/vrmb_browser/Graphics/" + file;
    QStringList changed = Changed(before, Snapshot(root_));
    changed.sort();
    gone.sort();
    QCOMPARE(changed, gone);
    QVERIFY(QFileInfo(Installed() + "/Graphics").isDir());
    // The installed copy keeps offering to uninstall.
    QCOMPARE(TForm1(Installed() + "/uninst").Page(), int(TForm1::pgUninstall));
  }

  void uninstallWhenNothingIsInstalled() {
    WriteText(root_ + "/home/Desktop/Other.desktop", "other");
    WriteText(root_ + "/elsewhere/Install", "not a package");
    const TTree before = Snapshot(root_);
    TForm1 form(root_ + "/elsewhere");
    form.show();
    QCOMPARE(form.Page(), int(TForm1::pgUninstall));
    Click(form, "Uninstall");
    QCOMPARE(form.Page(), int(TForm1::pgUninstalled));
    QCOMPARE(Snapshot(root_), before);
  }

  // Whatever the folders hold, uninstalling touches only the program, its
  // design and graphics files, the group and the one desktop entry.
  void hostileFolders_data() {
    QTest::addColumn<QString>("change");
    for (const char* change :
         {"no home", "relative home", "desktop above home", "graphics is a link",
          "install folder is a link", "group is a link", "blanks and quotes"})
      QTest::newRow(change) << QString::fromLatin1(change);
  }
  void hostileFolders() {
    QFETCH(QString, change);
    const QString outside = root_ + "/outside";
    if (change == "blanks and quotes")
      qputenv("VENEER_PROGRAM_FILES", (root_ + "/my \"program\" files's").toLocal8Bit());
    Install();
    WriteText(outside + "/Vrumble.desktop", "kept");
    WriteText(outside + "/files/a.bmp", "kept");
    for (const char* sentinel : {"Vrumble.desktop", "Vrumble/Vrumble.desktop",
                                 "vrmb_browser/veneer", "vrmb_browser/Config.KEL"})
      WriteText(root_ + "/cwd/" + sentinel, "kept");
    QVERIFY(QDir::setCurrent(root_ + "/cwd"));
    QStringList allowed{Installed() + "/veneer",
                        Installed() + "/Config.KEL",
                        Installed() + "/Graphics/",
                        Programs() + "/Vrumble",
                        root_ + "/home/Desktop/Vrumble.desktop",
                        MenuFolder() + "/applications-merged/veneer-Vrumble.menu",
                        DirectoryFolder() + "/veneer-Vrumble.directory"};
    if (change == "no home") {
      qputenv("HOME", "");
    } else if (change == "relative home") {
      QVERIFY(QDir::setCurrent(root_));
      qputenv("HOME", "home");
    } else if (change == "desktop above home") {
      WriteText(root_ + "/home/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/../outside\"\n");
      allowed << outside + "/Vrumble.desktop";
    } else if (change == "graphics is a link") {
      QVERIFY(QDir(Installed() + "/Graphics").removeRecursively());
      QVERIFY(QFile::link(outside + "/files", Installed() + "/Graphics"));
    } else if (change == "install folder is a link") {
      QVERIFY(QDir().rename(Installed(), outside + "/package"));
      QVERIFY(QFile::link(outside + "/package", Installed()));
    } else if (change == "group is a link") {
      QVERIFY(QDir(Programs() + "/Vrumble").removeRecursively());
      QVERIFY(QFile::link(outside + "/files", Programs() + "/Vrumble"));
    }
    const auto inAllowed = [&](const QString& full) {
      return std::any_of(allowed.begin(), allowed.end(), [&](const QString& place) {
        return place.endsWith('/') ? full.startsWith(place) && !full.mid(place.size()).contains('/')
                                   : full == place || full.startsWith(place + "/");
      });
    };
    const TTree before = Snapshot(root_);
    TStderrCapture trace;
    UninstallPackage();
    const QStringList lines = trace.Lines();
    const QStringList changed = Changed(before, Snapshot(root_));
    for (const QString& path : changed) QVERIFY2(inAllowed(root_ + "/" + path), qPrintable(path));
    // What lies outside the tree (the root, the current folder) is seen in
    // the trace: every step that acted, acted on an allowed place.
    QVERIFY(!lines.isEmpty());
    for (const QString& line : lines)
      if (!line.contains(" step=skip ")) QVERIFY2(inAllowed(TracedPath(line)), qPrintable(line));
  }

  // The delivered program under the real pointer: Install, then Exit; then
  // the installed copy: Uninstall, then Exit.
  void realPointerInstallThenUninstall() {
    const int buttonY = 91 + 146 + 12;
    const QString desktopEntry = root_ + "/home/Desktop/Vrumble.desktop";
    {
      TProgramRun run(kDelivery + "/Install", root_);
      const QPoint window = WindowCorner();
      QVERIFY2(window.x() >= 0, "the installer's window did not show");
      ClickAt(window + QPoint(376 + 37, buttonY));  // Install
      QCOMPARE(run.WaitForLine("veneer: install step=shortcut path=" + desktopEntry),
               "veneer: install step=shortcut path=" + desktopEntry + " ok=1");
      QVERIFY(run.Lines().contains("veneer: install step=copy path=" + Installed() + " ok=1"));
      QVERIFY(
          run.Lines().contains("veneer: install step=group path=" + Programs() + "/Vrumble ok=1"));
      ClickAt(window + QPoint(378 + 37, buttonY));  // Exit
      QCOMPARE(run.WaitForExit(10000), 0);
    }
    TProgramRun run(Installed() + "/uninst/Install", root_);
    const QPoint window = WindowCorner();
    QVERIFY2(window.x() >= 0, "the uninstaller's window did not show");
    ClickAt(window + QPoint(376 + 37, buttonY));  // Uninstall
    const QString group = "veneer: install step=delete path=" + Programs() + "/Vrumble";
    QCOMPARE(run.WaitForLine(group), group + " ok=1");
    QVERIFY(run.Lines().contains("veneer: install step=delete path=" + desktopEntry + " ok=1"));
    QVERIFY(
        run.Lines().contains("veneer: install step=delete path=" + Installed() + "/veneer ok=1"));
    ClickAt(window + QPoint(378 + 37, buttonY));  // Exit
    QCOMPARE(run.WaitForExit(10000), 0);
    QVERIFY(!QFileInfo::exists(desktopEntry));
  }

 private:
  QString Installed() const {
    return QString::fromLocal8Bit(qgetenv("VENEER_PROGRAM_FILES")) + "/vrmb_browser";
  }
  bool Root() const { return geteuid() == 0; }
  QString Programs() const {
    return root_ + (Root() ? "/sys/share/applications" : "/home/.local/share/applications");
  }
  QString MenuFolder() const { return root_ + (Root() ? "/sys/xdg/menus" : "/home/.config/menus"); }
  QString DirectoryFolder() const {
    return root_ +
           (Root() ? "/sys/share/desktop-directories" : "/home/.local/share/desktop-directories");
  }
  QString Relative(const QString& path) const { return QDir(root_).relativeFilePath(path); }

  void Install() {
    TForm1 form(kDelivery);
    form.show();
    Click(form, "Install");
    QCOMPARE(form.Page(), int(TForm1::pgInstalled));
  }

  std::unique_ptr<QTemporaryDir> tree_;
  QString root_;
};

QTEST_MAIN(TestInstaller)
#include "tst_installer.moc"
