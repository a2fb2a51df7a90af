// The freedesktop backend of the shell-folder functions: which folder each
// kind maps to, shortcuts as Desktop Entry files, program group menus,
// listing, deleting and copying with the replace question.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "DesktopEntryReader.h"
#include "ShellFolders.h"
#include "TextFiles.h"
#include "TreeSnapshot.h"
#include "base/XdgFolders.h"

namespace {

// Text crosses between QString and std::string as UTF-8 in both directions, so names with blanks,
// quotes or line breaks reach the tested functions unchanged.
QString Q(const std::string& text) {
  return QString::fromStdString(text);
}
std::string S(const QString& text) {
  return text.toStdString();
}

// stat follows links, so a path that leads through a link gives the number of the file it ends at.
// A failed stat gives 0.
ino_t Inode(const QString& path) {
  struct stat info;
  return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// The mask drops the file type but keeps the set-user-id, set-group-id and sticky bits, so a
// copied set-user-id bit would show up as 04700 instead of 0700. A failed stat gives 0.
mode_t Mode(const QString& path) {
  struct stat info;
  return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A socket file, which cannot be opened as a file is.
bool MakeSocket(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  // The name must be shorter than sun_path, not just fit it: the zeroed address then keeps a null
  // byte after the copied name. A longer path makes the function return false before any socket is
  // created.
  if (name.size() >= qsizetype(sizeof address.sun_path)) return false;
  memcpy(address.sun_path, name.constData(), size_t(name.size()));
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  // bind is what creates the file at the path, and it runs only when socket gave a descriptor.
  const bool made = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  // Closing the descriptor does not remove the name: the socket file stays in the folder for the
  // copy to find.
  if (fd >= 0) close(fd);
  return made;
}

// Builds the settings a row names. A name that matches no branch, such as "user", yields just the
// home folder, and so shows the defaults derived from it.
XdgEnvironment Environment(const QString& which) {
  XdgEnvironment env;
  env.home = QStringLiteral("/home/u");
  if (which == QLatin1String("xdg")) {
    env.dataHome = QStringLiteral("/x/data");
    env.configHome = QStringLiteral("/x/config");
    env.cacheHome = QStringLiteral("/x/cache");
  } else if (which == QLatin1String("root")) {
    env.home = QStringLiteral("/root");
    // The first entry is relative on purpose: the row "programs as root" expects
    // /sys/share/applications, so the relative entry has to be passed over and the next one taken.
    env.dataDirs = QStringLiteral("relative:/sys/share:/usr/share");
    env.configDirs = QStringLiteral("/sys/xdg");
    env.root = true;
  } else if (which == QLatin1String("no home")) {
    env.home.clear();
  } else if (which == QLatin1String("relative")) {
    // With a relative home nothing absolute is left to fall back on, so the desktop row expects an
    // empty path, while temporary files still come out as /tmp.
    env.home = QStringLiteral("home/u");
    env.dataHome = QStringLiteral("data");
    env.tmpDir = QStringLiteral("tmp");
    env.programFiles = QStringLiteral("opt");
  } else if (which == QLatin1String("root folder")) {
    // A base that is the root folder already ends in a separator; the rows expect "/applications"
    // and not "//applications".
    env.dataHome = QStringLiteral("/");
    env.configHome = QStringLiteral("/");
  } else if (which == QLatin1String("colon")) {
    // Qt reads a leading colon as a resource path; a folder it is not.
    env.dataHome = QStringLiteral(":x/../..");
    env.tmpDir = QStringLiteral(":tmp");
    env.programFiles = QStringLiteral(":opt");
  } else if (which == QLatin1String("odd")) {
    // Expected back in cleaned form: /x/a/../b becomes /x/b, and /p/q/ loses its last separator.
    env.dataHome = QStringLiteral("/x/a/../b");
    env.programFiles = QStringLiteral("/p/q/");
    env.tmpDir = QStringLiteral("/var/tmp");
  }
  return env;
}

// Answers the replace questions as they come: the first with first, the
// rest with "Replace"; counts them.
class TAnswerer : public QObject {
 public:
  // CopyFolder does not return to the test while a question is open, so the answers come from a
  // timer that fires in the event loop of the dialog. Create the object before the call under
  // test.
  explicit TAnswerer(const QString& first) : first_(first) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Between questions there is no modal message box; such ticks are not counted.
      if (!box) return;
      // The old value of the counter picks the answer: 0 gives first_, later values give
      // "Replace". With "Skip" as the first answer, two clashing files lead to "Skip" and then
      // "Replace", and the count ends at 2.
      const QString answer = questions_++ == 0 ? first_ : QStringLiteral("Replace");
      // Buttons are found by their exact text. If none matches, the box stays open, and the next
      // tick counts it again and tries "Replace".
      for (QAbstractButton* button : box->buttons())
        if (button->text() == answer) button->click();
    });
    timer_.start(20);
  }
  int Questions() const { return questions_; }

 private:
  QString first_;
  QTimer timer_;
  int questions_ = 0;
};

}  // namespace

// Qt Test calls init before each test function and again before each data row, so no row sees
// files or settings left by the one before. A function ending in _data supplies the rows for the
// function of the same name.
class TestShellFolders : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Assigning the new folder destroys the previous one, and QTemporaryDir removes its tree with
    // it.
    home_ = std::make_unique<QTemporaryDir>();
    // Set anew each time, which also undoes the empty HOME that shortcutLocations leaves behind.
    qputenv("HOME", home_->path().toLocal8Bit());
    for (const char* name :
         {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"})
      qunsetenv(name);
    // As root the system folders are used: keep them inside the test's tree.
    qputenv("XDG_DATA_DIRS", (home_->path() + "/sys/share").toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", (home_->path() + "/sys/xdg").toLocal8Bit());
    // Program files get their own folder in the tree; shellFolderEndsWithSeparator and
    // shortcutLocations rely on the name pf.
    qputenv("VENEER_PROGRAM_FILES", (home_->path() + "/pf").toLocal8Bit());
  }

  void folderKinds_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    // An empty expected path means the kind has no folder here. That covers kinds without a
    // counterpart, numbers outside the table such as -1 and 27, and folders whose base is missing
    // or relative.
    const struct {
      const char* name;
      const char* environment;
      int kind;
      const char* expected;
    } rows[] = {
        {"desktop", "user", 0, "/home/u/Desktop"},
        {"start menu", "xdg", 1, "/x/data/applications"},
        {"programs", "user", 2, "/home/u/.local/share/applications"},
        {"programs as root", "root", 2, "/sys/share/applications"},
        {"startup", "xdg", 3, "/x/config/autostart"},
        {"personal", "user", 4, "/home/u/Documents"},
        {"app data", "user", 5, "/home/u/.config"},
        {"fonts", "user", 6, "/home/u/.local/share/fonts"},
        {"send to", "user", 7, ""},
        {"cache", "xdg", 10, "/x/cache"},
        {"local app data", "odd", 16, "/x/b"},
        {"windows folder", "user", 17, ""},
        {"temporary files", "odd", 19, "/var/tmp"},
        {"relative temporary files", "relative", 19, "/tmp"},
        {"system drive", "user", 20, "/"},
        {"program files", "user", 21, "/home/u/.local/opt"},
        {"program files as root", "root", 21, "/opt"},
        {"program files given", "odd", 21, "/p/q"},
        {"wallpaper", "user", 26, ""},
        {"past the table", "user", 27, ""},
        {"before the table", "user", -1, ""},
        {"desktop without home", "no home", 0, ""},
        {"program files without home", "no home", 21, ""},
        {"desktop of a relative home", "relative", 0, ""},
        {"relative program files", "relative", 21, ""},
        {"programs under the root folder", "root folder", 2, "/applications"},
        {"startup under the root folder", "root folder", 3, "/autostart"},
        {"fonts under the root folder", "root folder", 6, "/fonts"},
        {"programs below a colon", "colon", 2, "/home/u/.local/share/applications"},
        {"temporary files of a colon", "colon", 19, "/tmp"},
        {"program files of a colon", "colon", 21, "/home/u/.local/opt"},
    };
    for (const auto& row : rows)
      QTest::newRow(row.name) << QString::fromLatin1(row.environment) << row.kind
                              << QString::fromLatin1(row.expected);
  }
  // The environment is handed in as an argument, so the rows can expect fixed paths such as
  // /home/u whatever HOME holds in the process.
  void folderKinds() {
    QFETCH(QString, environment);
    QFETCH(int, kind);
    QFETCH(QString, expected);
    QCOMPARE(XdgFolder(kind, Environment(environment)), expected);
  }

  // The desktop and documents folders from user-dirs.dirs as the shell reads
  // it: quoted, "$HOME/" or absolute; anything else falls back.
  void userDirs_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    // The $HOME in the file stands for the home of the given environment, /home/u, and not for the
    // HOME variable that init sets.
    QTest::newRow("under home") << QByteArray("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n") << 0
                                << "/home/u/Schreibtisch";
    QTest::newRow("absolute with a blank")
        << QByteArray("XDG_DESKTOP_DIR=\"/srv/desk top\"\n") << 0 << "/srv/desk top";
    // After the C++ escapes the file holds "$HOME/a \"b\"" with backslashes before the inner
    // quotes; reading it has to remove them.
    QTest::newRow("quotes") << QByteArray("XDG_DESKTOP_DIR=\"$HOME/a \\\"b\\\"\"\n") << 0
                            << "/home/u/a \"b\"";
    // Dot-dot is resolved after the home is put in: /home/u/../../etc climbs two folders and ends
    // at /etc.
    QTest::newRow("dot-dot") << QByteArray("XDG_DESKTOP_DIR=\"$HOME/../../etc\"\n") << 0 << "/etc";
    QTest::newRow("relative") << QByteArray("XDG_DESKTOP_DIR=\"Desk\"\n") << 0 << "/home/u/Desktop";
    QTest::newRow("empty") << QByteArray("XDG_DESKTOP_DIR=\"\"\n") << 0 << "/home/u/Desktop";
    QTest::newRow("unquoted") << QByteArray("XDG_DESKTOP_DIR=$HOME/x\n") << 0 << "/home/u/Desktop";
    QTest::newRow("comment") << QByteArray("# XDG_DESKTOP_DIR=\"/c\"\n") << 0 << "/home/u/Desktop";
    QTest::newRow("last wins") << QByteArray("XDG_DESKTOP_DIR=\"/a\"\nXDG_DESKTOP_DIR=\"/b\"\n")
                               << 0 << "/b";
    QTest::newRow("documents") << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n") << 4
                               << "/home/u/Docs";
  }
  void userDirs() {
    QFETCH(QByteArray, file);
    QFETCH(int, kind);
    QFETCH(QString, expected);
    XdgEnvironment env = Environment(QStringLiteral("user"));
    // Only the configuration folder is moved to the temporary tree, since that is where
    // user-dirs.dirs is looked up; home stays /home/u, as the expected paths say.
    env.configHome = home_->path();
    WriteText(home_->path() + "/user-dirs.dirs", file);
    QCOMPARE(XdgFolder(kind, env), expected);
  }

  // GetShellFolder appends a separator, except where the path is already "/" or is empty. An empty
  // result has to stay empty, or a missing folder would read as the root. DesktopFolder gives its
  // path without the separator.
  void shellFolderEndsWithSeparator() {
    const QString programFiles = home_->path() + "/pf";
    QCOMPARE(Q(GetShellFolder(21)), programFiles + "/");
    QCOMPARE(Q(GetShellFolder(20)), QStringLiteral("/"));
    QCOMPARE(Q(GetShellFolder(7)), QString());
    QCOMPARE(Q(DesktopFolder()), home_->path() + "/Desktop");
  }

  // Exactly one separator goes between folder and name, whether or not the folder brings its own.
  // An empty folder counts like the root: the result is "/Vrumble", not a relative name.
  void joinPath_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "/a"
                           << "/a/Vrumble";
    QTest::newRow("ends with a separator") << "/a/"
                                           << "/a/Vrumble";
    QTest::newRow("root") << "/"
                          << "/Vrumble";
    QTest::newRow("empty") << ""
                           << "/Vrumble";
  }
  void joinPath() {
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QCOMPARE(Q(JoinPath(S(folder), "Vrumble")), expected);
  }

  // Whatever the names hold, a desktop reads back the program, its
  // arguments, its folder and the name that were given.
  void shortcutEntry_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("name");
    const QString t = QStringLiteral("/opt/vrmb_browser/veneer");
    QTest::newRow("plain") << t << "" << QStringList{t} << "Vrumble";
    // Arguments come as one string and are split at blanks outside quotes, so --flag "a b" reads
    // back as two arguments after the program.
    QTest::newRow("arguments") << t << "--flag \"a b\"" << QStringList{t, "--flag", "a b"} << "V";
    // Each of these characters means something in a Desktop Entry or its Exec line: a percent sign
    // starts a field code, a backslash an escape, and a line break would end the entry's line. The
    // command read back must still be one single word, the target itself.
    const struct {
      const char* name;
      const char* target;
    } hostile[] = {{"blank", "/opt/my apps/veneer"},
                   {"quotes", "/opt/it's \"q\"/v"},
                   {"shell", "/opt/$HOME/`x`;|&/v"},
                   {"percent", "/opt/100%f/v"},
                   {"backslash", "/opt/back\\slash/v"},
                   {"line break", "/opt/new\nline/v"},
                   {"tab", "/opt/a\tb/v"},
                   {"carriage return", "/opt/a\rb/v"}};
    for (const auto& row : hostile)
      QTest::newRow(row.name) << QString::fromUtf8(row.target) << ""
                              << QStringList{QString::fromUtf8(row.target)} << "Vrumble";
    QTest::newRow("quoted name") << t << "" << QStringList{t} << "A \"quoted\" name";
    // Blanks at either end are at risk because a reader of the format may trim around the value;
    // they must be written so that they survive.
    QTest::newRow("blank first") << t << "" << QStringList{t} << " leading blank";
    QTest::newRow("blank last") << t << "" << QStringList{t} << "trailing blank ";
    QTest::newRow("two lines") << t << "" << QStringList{t} << "two\nlines";
  }
  void shortcutEntry() {
    QFETCH(QString, target);
    QFETCH(QString, arguments);
    QFETCH(QStringList, command);
    QFETCH(QString, name);
    // The folder is created here first, and the shortcut is then placed in it through slFolder.
    const QString folder = home_->path() + "/group";
    QDir().mkpath(folder);
    const QString path =
        Q(CreateShortcut(S(target), slFolder, S(folder), "", S(arguments), S(name)));
    // The file name holds the name exactly as given, line break included; escaping applies to the
    // contents of the entry only.
    QCOMPARE(path, folder + "/" + name + ".desktop");
    const TDesktopEntry entry(path);
    QCOMPARE(entry.Command(), command);
    // The working folder was passed empty, so the program's own folder is used: /opt/my
    // apps/veneer gives /opt/my apps.
    QCOMPARE(entry.Value("Path"), QFileInfo(target).path());
    QCOMPARE(entry.Value("Name"), name);
    QCOMPARE(entry.Value("Type"), QStringLiteral("Application"));
    QCOMPARE(entry.Lines(), 4);  // no line of the name or program broke out
    QVERIFY(QFileInfo(path).isExecutable());
  }

  void shortcutLocations() {
    const QString desktop = home_->path() + "/Desktop";
    QDir().mkpath(desktop);
    const QString program = home_->path() + "/pf/vrmb_browser/veneer";
    // The icon lies beside the program under the same base name, which is how the shortcut finds
    // it without being told. The program itself is not created.
    WriteText(home_->path() + "/pf/vrmb_browser/veneer.png", "icon");
    QCOMPARE(Q(CreateShortcut(S(program), slDesktop, "", "/work", "", "Vrumble")),
             desktop + "/Vrumble.desktop");
    const TDesktopEntry entry(desktop + "/Vrumble.desktop");
    QCOMPARE(entry.Value("Path"), QStringLiteral("/work"));
    QCOMPARE(entry.Value("Icon"), home_->path() + "/pf/vrmb_browser/veneer.png");
    // Replaced as a new file: a link of that name goes, not what it points at.
    WriteText(home_->path() + "/kept", "kept");
    // QFile::link does not overwrite an existing name, so the first shortcut has to go before the
    // link can take its place.
    QFile::remove(desktop + "/Vrumble.desktop");
    QVERIFY(QFile::link(home_->path() + "/kept", desktop + "/Vrumble.desktop"));
    CreateShortcut(S(program), slDesktop, "", "", "", "Vrumble");
    QCOMPARE(ReadText(home_->path() + "/kept"), QByteArray("kept"));
    // isSymLink looks at the entry itself, so this tells a new regular file from a link that was
    // written through.
    QVERIFY(!QFileInfo(desktop + "/Vrumble.desktop").isSymLink());

    // There is no quick launch folder to put a shortcut in; the empty path returned says that none
    // was made.
    QCOMPARE(Q(CreateShortcut(S(program), slQuickLaunch, "", "", "", "Vrumble")), QString());
    // A name is a file name, not a way out of the folder.
    QCOMPARE(Q(CreateShortcut(S(program), slDesktop, "", "", "", "../escape")), QString());
    QVERIFY(!QFileInfo::exists(home_->path() + "/escape.desktop"));
    // Without a home there is no desktop. The shortcut must then fail, and not land in the current
    // folder or in the root, as joining an empty folder with a name would make it.
    qputenv("HOME", "");
    QCOMPARE(Q(CreateShortcut(S(program), slDesktop, "", "", "", "Nowhere")), QString());
    QVERIFY(!QFileInfo::exists(QDir::current().filePath("Nowhere.desktop")));
    QVERIFY(!QFileInfo::exists("/Nowhere.desktop"));
  }

  // A program group is a folder of launchers and a submenu that lists them.
  void programGroup() {
    const std::string programs = ProgramsFolder();
    QVERIFY(CreateProgramGroup(programs, "Vrumble"));
    const QString group = Q(JoinPath(programs, "Vrumble"));
    // The group was created empty, yet the menu read below names both launchers, so CreateShortcut
    // has to bring the group's menu up to date when it adds a file there.
    CreateShortcut("/opt/v/veneer", slFolder, S(group), "", "", "Vrumble");
    CreateShortcut("/opt/v/uninst/Install", slFolder, S(group), "", "", "Uninstallation");
    // Root gets the system folders and other users get those below home; init points both into the
    // temporary tree, so the test runs either way.
    const bool root = geteuid() == 0;
    const QString menus = home_->path() + (root ? "/sys/xdg/menus" : "/.config/menus");
    const QString directories = home_->path() + (root ? "/sys/share/desktop-directories"
                                                      : "/.local/share/desktop-directories");
    const QString merge =
        QString::fromUtf8(ReadText(menus + "/applications-merged/veneer-Vrumble.menu"));
    QVERIFY(merge.contains("<Directory>veneer-Vrumble.directory</Directory>"));
    // The menu refers to a launcher by its desktop file id, in which the separator after the
    // subfolder becomes a dash: Vrumble/Vrumble.desktop turns into Vrumble-Vrumble.desktop.
    QVERIFY(merge.contains("<Filename>Vrumble-Vrumble.desktop</Filename>"));
    QVERIFY(merge.contains("<Filename>Vrumble-Uninstallation.desktop</Filename>"));
    const TDesktopEntry directory(directories + "/veneer-Vrumble.directory");
    QCOMPARE(directory.Value("Type"), QStringLiteral("Directory"));
    QCOMPARE(directory.Value("Name"), QStringLiteral("Vrumble"));

    QVERIFY(DeleteProgramGroup(programs, "Vrumble"));
    QVERIFY(!QFileInfo::exists(group));
    QVERIFY(!QFileInfo::exists(menus + "/applications-merged/veneer-Vrumble.menu"));
    QVERIFY(!QFileInfo::exists(directories + "/veneer-Vrumble.directory"));
    // Joined to the programs folder, "" and "." would mean that folder itself, ".." its parent and
    // "a/b" something deeper. Deleting by such a name would take other programs' launchers along,
    // hence the check afterwards that the folder still exists.
    for (const char* name : {"", ".", "..", "a/b"}) {
      QVERIFY2(!CreateProgramGroup(programs, name), name);
      QVERIFY2(!DeleteProgramGroup(programs, name), name);
    }
    QVERIFY(QFileInfo(Q(programs)).isDir());
  }

  void listFiles() {
    const QString tree = home_->path() + "/tree";
    QDir().mkpath(tree + "/empty");
    // ListFiles appends: what the list held before stays, and an empty folder adds nothing.
    std::vector<std::string> list{"kept"};
    ListFiles(S(tree + "/empty"), list, "*.*", true);
    QCOMPARE(list, std::vector<std::string>{"kept"});

    for (const char* name : {"noext", "a.bmp", ".hidden", "sub/b.bmp", "sub/deeper/c"})
      WriteText(tree + "/" + name, "x");
    // This link leads back to the top of the tree. If it were followed, the listing would go round
    // and return the same files again.
    QVERIFY(QFile::link(tree, tree + "/sub/loop"));
    list.clear();
    ListFiles(S(tree), list, "*.*", true);
    QStringList found;
    // Cuts off the tree's path and the separator after it, leaving names such as sub/b.bmp.
    for (const std::string& path : list) found << Q(path).mid(tree.size() + 1);
    // The folder's own files come first, in the file system's order.
    QCOMPARE(QSet<QString>(found.begin(), found.begin() + 3),
             QSet<QString>({"noext", "a.bmp", ".hidden"}));
    // Files of subfolders follow the folder's own, and a folder's files come before those of the
    // folders below it. The pattern *.* also takes names without a dot, such as noext and c.
    QCOMPARE(found.mid(3), QStringList({"sub/b.bmp", "sub/deeper/c"}));
    list.clear();
    // With the last argument false the search stays in the top folder, so sub/b.bmp is left out
    // although it matches.
    ListFiles(S(tree), list, "*.bmp", false);
    QCOMPARE(list, std::vector<std::string>{S(tree + "/a.bmp")});
  }

  void deleteFolder() {
    const QString outside = home_->path() + "/outside";
    WriteText(outside + "/keep", "keep");
    const QString tree = home_->path() + "/tree";
    WriteText(tree + "/a/b/c", "x");
    // Links are tried in both places, inside the tree and as the folder to delete. In either case
    // the link is removed and the folder it leads to keeps its file.
    QVERIFY(QFile::link(outside, tree + "/a/linked"));
    QVERIFY(QFile::link(outside, home_->path() + "/link"));
    QVERIFY(DeleteFolder(S(tree)));
    QVERIFY(!QFileInfo::exists(tree));
    QVERIFY(DeleteFolder(S(home_->path() + "/link")));
    QVERIFY(!QFileInfo(home_->path() + "/link").isSymLink());
    QCOMPARE(ReadText(outside + "/keep"), QByteArray("keep"));
    // An empty path is refused with false.
    QVERIFY(!DeleteFolder(""));
  }

  // Two files clash, a.txt and then b.txt. Skip keeps the old a.txt, still asks about b.txt and
  // counts as success; Replace all settles both with one question; Cancel ends the copy at the
  // first one and returns false.
  void copyFolder_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("copied");
    QTest::newRow("replace") << "Replace" << 2 << QByteArray("new a") << QByteArray("new b")
                             << true;
    QTest::newRow("skip") << "Skip" << 2 << QByteArray("old a") << QByteArray("new b") << true;
    QTest::newRow("replace all") << "Replace all" << 1 << QByteArray("new a") << QByteArray("new b")
                                 << true;
    QTest::newRow("cancel") << "Cancel" << 1 << QByteArray("old a") << QByteArray("old b") << false;
  }
  void copyFolder() {
    QFETCH(QString, answer);
    QFETCH(int, questions);
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, copied);
    // The source folder itself goes below the destination, so src/pkg copied to dst ends up as
    // dst/pkg. That is why the old files are laid out there.
    const QString source = home_->path() + "/src/pkg";
    const QString destination = home_->path() + "/dst";
    WriteText(source + "/a.txt", "new a");
    WriteText(source + "/b.txt", "new b");
    WriteText(source + "/run", "#!/bin/sh\n");
    // Set-user-id stays behind: the copy carries the permission bits only.
    QCOMPARE(chmod(QFile::encodeName(source + "/run").constData(), 04700), 0);
    // A relative link, so the copy can be seen to keep it as a link: it must lead to the a.txt
    // beside it in the destination, not back to the source.
    QVERIFY(QFile::link("a.txt", source + "/link"));
    WriteText(source + "/sub/c.txt", "c");
    WriteText(destination + "/pkg/a.txt", "old a");
    WriteText(destination + "/pkg/b.txt", "old b");

    TAnswerer answerer(answer);
    QCOMPARE(CopyFolder(S(source), S(destination)), copied);
    QCOMPARE(answerer.Questions(), questions);
    QCOMPARE(ReadText(destination + "/pkg/a.txt"), a);
    QCOMPARE(ReadText(destination + "/pkg/b.txt"), b);
    // After Cancel the remaining files have not all been copied, so the checks below do not apply.
    if (!copied) return;
    QCOMPARE(ReadText(destination + "/pkg/sub/c.txt"), QByteArray("c"));
    QVERIFY(QFileInfo(destination + "/pkg/run").isExecutable());
    QCOMPARE(Mode(destination + "/pkg/run"), mode_t(0700));
    QCOMPARE(QFileInfo(destination + "/pkg/link").symLinkTarget(), destination + "/pkg/a.txt");
  }

  // A file whose name is no valid UTF-8 cannot be copied by name: it is
  // listed as failed, and the rest is copied.
  void listsANameThatIsNoUtf8() {
    const QString source = home_->path() + "/src/pkg";
    const QString destination = home_->path() + "/dst";
    WriteText(source + "/good.txt", "good");
    // The byte 0xff occurs in no UTF-8 text and would not survive a QString, so the name is put
    // together as bytes and the file created with the system call.
    const QByteArray odd = QFile::encodeName(source) + "/bad\xff.txt";
    const int fd = ::open(odd.constData(), O_CREAT | O_WRONLY, 0600);
    QVERIFY(fd >= 0);
    ::close(fd);
    TShellFailures failures;
    QVERIFY(!CopyFolder(S(source), S(destination), &failures));
    QCOMPARE(failures.size(), size_t(1));
    // The failure names the destination, not the source, and spells the odd byte as the four
    // characters \xff so that the path can be shown as text.
    QCOMPARE(QString::fromStdString(failures[0].path), destination + "/pkg/bad\\xff.txt");
    QCOMPARE(ReadText(destination + "/pkg/good.txt"), QByteArray("good"));
  }

  // A package unpacked where it is copied to is its own copy: nothing is
  // asked about it and every file stays as it is.
  void copyOntoItself_data() {
    QTest::addColumn<QString>("how");
    for (const char* how : {"same folder", "through a link", "hard-linked file"})
      QTest::newRow(how) << QString::fromLatin1(how);
  }
  void copyOntoItself() {
    QFETCH(QString, how);
    const QString destination = home_->path() + "/dst";
    // The source already lies where the copy would put it: dst/pkg copied into dst is dst/pkg
    // again.
    QString source = destination + "/pkg";
    QString into = destination;
    WriteText(source + "/a.txt", "a");
    WriteText(source + "/sub/c.txt", "c");
    if (how == "through a link") {
      // The two paths now differ as text but end at the same files, so comparing path strings
      // would not be enough to notice it.
      into = home_->path() + "/link";
      QVERIFY(QFile::link(destination, into));
    } else if (how == "hard-linked file") {
      // Here the folders are separate and just a.txt is shared, through a second name for the same
      // file. sub/c.txt is a real clash, but with equal content, so replacing it leaves the tree
      // looking the same.
      source = home_->path() + "/src/pkg";
      WriteText(source + "/sub/c.txt", "c");
      QCOMPARE(link(QFile::encodeName(destination + "/pkg/a.txt").constData(),
                    QFile::encodeName(source + "/a.txt").constData()),
               0);
    }
    const TTree before = Snapshot(home_->path());
    TAnswerer answerer("Replace all");
    QVERIFY(CopyFolder(S(source), S(into)));
    QCOMPARE(Snapshot(home_->path()), before);
    // Only the other file, which is a copy and not the same, is asked about.
    QCOMPARE(answerer.Questions(), how == "hard-linked file" ? 1 : 0);
    // Equal content alone would not show that a.txt was replaced by a fresh copy; the shared inode
    // number shows that the hard link is intact.
    QCOMPARE(Inode(destination + "/pkg/a.txt"), Inode(source + "/a.txt"));
  }

  // What the copy writes stays inside the destination: a folder there that
  // is a link is refused, a file that is a link is replaced, not written
  // through; a file that cannot be copied keeps its old content.
  void copyStaysInside_data() {
    // The change is a path below the destination that becomes a link, apart from "socket", which
    // puts an unreadable file into the source instead.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("copied");
    QTest::newRow("folder is a link") << "pkg" << false;
    QTest::newRow("subfolder is a link") << "pkg/sub" << false;
    QTest::newRow("file is a link") << "pkg/a.txt" << true;
    QTest::newRow("source cannot be read") << "socket" << false;
  }
  void copyStaysInside() {
    QFETCH(QString, change);
    QFETCH(bool, copied);
    const QString source = home_->path() + "/src/pkg";
    const QString destination = home_->path() + "/dst";
    const QString outside = home_->path() + "/outside";
    WriteText(source + "/a.txt", "new a");
    WriteText(source + "/sub/c.txt", "new c");
    // The files outside carry the same names as those in the source, so a copy that went through a
    // link would overwrite one of them and show in the snapshot.
    WriteText(outside + "/a.txt", "outside");
    WriteText(outside + "/c.txt", "outside");
    WriteText(destination + "/pkg/b.txt", "old b");
    if (change == "socket") {
      QVERIFY(MakeSocket(source + "/b.txt"));
    } else {
      const QString link = destination + "/" + change;
      // Clears the place for the link. For pkg this removes the folder made above; the other two
      // paths do not exist yet, which removeRecursively also reports as success.
      QVERIFY(QDir(link).removeRecursively());
      QVERIFY(QFile::link(change == "pkg/a.txt" ? outside + "/a.txt" : outside, link));
    }
    const TTree before = Snapshot(outside);
    TAnswerer answerer("Replace all");
    QCOMPARE(CopyFolder(S(source), S(destination)), copied);
    QCOMPARE(Snapshot(outside), before);
    // The answer was to replace b.txt, but its source cannot be opened. The old file must
    // therefore not be emptied or removed before the new content is at hand.
    if (change == "socket") QCOMPARE(ReadText(destination + "/pkg/b.txt"), QByteArray("old b"));
    if (!copied) return;
    QVERIFY(!QFileInfo(destination + "/pkg/a.txt").isSymLink());
    QCOMPARE(ReadText(destination + "/pkg/a.txt"), QByteArray("new a"));
  }

  // Events go on while a large file is copied.
  void copyKeepsTheDialogResponsive() {
    const QString source = home_->path() + "/big";
    WriteText(source + "/data", QByteArray(4 * 1024 * 1024, 'x'));
    // The test runs no event loop of its own during the copy, so ticks can only grow if CopyFolder
    // handles events while it works. A timer of 0 ms fires on each pass through the events.
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(0);
    QVERIFY(CopyFolder(S(source), S(home_->path() + "/copy")));
    QCOMPARE(QFileInfo(home_->path() + "/copy/big/data").size(), 4 * 1024 * 1024);
    // The file has 4 MiB, so more than 4 ticks means events were handled more than once per MiB on
    // average, and not just once before or after the copy.
    QVERIFY2(ticks > 4, qPrintable(QString::number(ticks)));
  }

 private:
  // Root of the files a test works on; init replaces it, and the last one is removed together with
  // the test object.
  std::unique_ptr<QTemporaryDir> home_;
};

// Starts the tests with a QApplication, which the message boxes need. The moc output is included
// below because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestShellFolders)
#include "tst_shellfolders.moc"
