// Starting programs: the main dialog's "Exec Program" and the user's default
// clients, found through the desktop's mime lists.
#include <QtTest>

#include "ScopedEnvironment.h"
#include "TextFiles.h"
#include "base/DesktopExec.h"
#include "design/TDesignModel.h"
#include "objects/TBMainDialog.h"
#include "web/DefaultClients.h"

namespace {

// A script that writes its working folder and arguments into a file.
void WriteScript(const QString& path) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  // The script writes its working folder with > and then its arguments with >>, both into ran.txt
  // beside itself. So the first line is the folder, the second the arguments, and a later run
  // replaces what an earlier one left.
  file.write(
      "#!/bin/sh\npwd > \"$(dirname \"$0\")/ran.txt\"\necho \"$@\" >> \"$(dirname "
      "\"$0\")/ran.txt\"\n");
  // Closed before anything starts the script: its text must have left the buffer, and Linux
  // refuses to execute a file that is still open for writing.
  file.close();
  file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// Gives an empty text while the file does not exist yet, so a test can poll it until the started
// script has written it.
QString ReadAll(const QString& path) {
  return QString::fromUtf8(ReadText(path));
}

}  // namespace

class TestClients : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The desktop's lists and entries come from this folder alone.
    qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
    // No test makes the folder "none", so the machine's own lists and entries cannot answer in
    // place of those written here.
    qputenv("XDG_CONFIG_DIRS", dir_.filePath("none").toUtf8());
    qputenv("XDG_DATA_HOME", dir_.filePath("data").toUtf8());
    qputenv("XDG_DATA_DIRS", dir_.filePath("none").toUtf8());
    QDir(dir_.path()).mkpath("config");
    QDir(dir_.path()).mkpath("data/applications");
    QDir(dir_.path()).mkpath("mailer");
    WriteScript(dir_.filePath("mailer/mailer.sh"));
    // The mailto default names missing.desktop first, for which no entry is written, so the lookup
    // has to pass over it and take mailer.desktop. For news there is only an added association,
    // which must not count as a default.
    WriteText(dir_.filePath("config/mimeapps.list"),
              "[Added Associations]\nx-scheme-handler/news=nothing.desktop;\n"
              "[Default Applications]\nx-scheme-handler/mailto=missing.desktop;mailer.desktop;\n");
    // With no address to fill in, %u falls away, which leaves the script as the program and
    // --compose as its one argument.
    WriteText(dir_.filePath("data/applications/mailer.desktop"),
              ("[Desktop Entry]\nType=Application\nName=Mailer\nExec=\"" +
               dir_.filePath("mailer/mailer.sh") + "\" --compose %u\n")
                  .toUtf8());
  }

  void splitsRegisteredCommands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("parameters");
    // The quotes stay with the program, and the blank before the slash goes with the parameter,
    // which is one text however much follows.
    QTest::newRow("quoted path and a switch")
        << "\"C:\\Mail\\mail.exe\" /mailurl:%1"
        << "\"C:\\Mail\\mail.exe\"" << QStringList{" /mailurl:%1"};
    // Backslashes do not count as slashes here, so -c stays part of the program text.
    QTest::newRow("no slash: the whole command") << "C:\\Mail\\mail.exe -c"
                                                 << "C:\\Mail\\mail.exe -c" << QStringList{};
    QTest::newRow("slash first") << "/x"
                                 << "" << QStringList{"/x"};
  }
  void splitsRegisteredCommands() {
    QFETCH(QString, command);
    QFETCH(QString, program);
    QFETCH(QStringList, parameters);
    const TClientCommand split = SplitClientCommand(command);
    QCOMPARE(split.program, program);
    QCOMPARE(split.arguments, parameters);
  }

  void readsDesktopExecLines_data() {
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("field code dropped") << "thunderbird %u" << QStringList{"thunderbird"};
    QTest::newRow("quoted program")
        << "\"/opt/My Mail/run\" -compose %U" << QStringList{"/opt/My Mail/run", "-compose"};
    QTest::newRow("escaped percent") << "app 100%%" << QStringList{"app", "100%"};
    QTest::newRow("escape inside quotes") << "app \"a \\\"b\\\"\"" << QStringList{"app", "a \"b\""};
    // A quote left open voids the whole line: not even app, complete by then, is returned.
    QTest::newRow("quote left open: malformed") << "app \"a b" << QStringList{};
    QTest::newRow("field code inside a word") << "app --url=%u" << QStringList{"app", "--url="};
    QTest::newRow("quoted empty argument") << "app \"\"" << QStringList{"app", ""};
    QTest::newRow("tab separates") << "app\t-x" << QStringList{"app", "-x"};
    QTest::newRow("carriage return stays in its word") << "app a\rb" << QStringList{"app", "a\rb"};
  }
  void readsDesktopExecLines() {
    QFETCH(QString, exec);
    QFETCH(QStringList, words);
    QCOMPARE(ExecWords(exec), words);
  }

  void startsTheDefaultClient() {
    const TClientCommand mail = DefaultClientCommand(QStringLiteral("Mail"), true);
    QCOMPARE(mail.program, dir_.filePath("mailer/mailer.sh"));
    QCOMPARE(mail.arguments, QStringList{"--compose"});
    TDesignModel design;
    QVERIFY(design.MainDialog->ShowClient(QStringLiteral("Mail")));
    // The script runs as a process of its own, so its file may appear only after ShowClient has
    // returned.
    QTRY_VERIFY(ReadAll(dir_.filePath("mailer/ran.txt")).contains(QStringLiteral("--compose")));
    // Nothing registered (only an added association): nothing happens.
    QVERIFY(!design.MainDialog->ShowClient(QStringLiteral("News")));
    QVERIFY(!design.MainDialog->ShowClient(QStringLiteral("Calendar")));
  }

  // The program starts in its own folder; the browser stays in its own.
  void execsAProgramFromItsOwnFolder() {
    QDir(dir_.path()).mkpath("tools/bin");
    WriteScript(dir_.filePath("tools/bin/run.sh"));
    const QString before = QDir::currentPath();
    TDesignModel design;
    design.Folders = TDesignFolders(dir_.filePath("Config.KEL"), false);
    // Written as a Windows design writes it.
    design.MainDialog->ExecProgram(dir_.path() + "\\tools\\bin\\run.sh");
    QCOMPARE(QDir::currentPath(), before);
    QTRY_VERIFY(!ReadAll(dir_.filePath("tools/bin/ran.txt")).isEmpty());
    // The script's pwd may give the folder with links resolved, so the expected path is resolved
    // too; otherwise a temporary folder behind a link would fail the comparison.
    QCOMPARE(ReadAll(dir_.filePath("tools/bin/ran.txt")).section('\n', 0, 0),
             QDir(dir_.filePath("tools/bin")).canonicalPath());
    design.MainDialog->ExecProgram(QStringLiteral("no-such-program"));  // nothing, and no error

    // A bare name is found on the search path.
    QDir(dir_.path()).mkpath("path-bin");
    WriteScript(dir_.filePath("path-bin/on-path"));
    {
      // The script's folder goes in front of the old search path, so the name is found there
      // first. The old value is back at the end of the block, before the wait below, so the
      // program must be looked up while ExecProgram runs.
      const TScopedEnvironment path{
          {"PATH", dir_.filePath("path-bin") + ':' + qEnvironmentVariable("PATH")}};
      design.MainDialog->ExecProgram(QStringLiteral("on-path"));
    }
    QTRY_VERIFY(!ReadAll(dir_.filePath("path-bin/ran.txt")).isEmpty());
    // Started in the design's folder.
    QCOMPARE(ReadAll(dir_.filePath("path-bin/ran.txt")).section('\n', 0, 0),
             QDir(dir_.path()).canonicalPath());
    QCOMPARE(QDir::currentPath(), before);
  }

 private:
  QTemporaryDir dir_;
};

QTEST_MAIN(TestClients)
#include "tst_clients.moc"
