// Fuzzes the installer's path handling on a headless host. The first byte
// picks the part: joining paths and telling file names, a launcher entry
// written and read back, the user's folder file read, or a folder copy over
// a tree that the bytes build, with links to places the copy must not reach.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "DesktopEntry.h"
#include "DesktopEntryReader.h"
#include "FuzzStart.h"
#include "ShellFolders.h"
#include "ShellPaths.h"
#include "TreeSnapshot.h"
#include "base/XdgFolders.h"

namespace {

// The bytes read one after the other; past the end they read as zero.
class TBytes {
 public:
  TBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return at_ >= size_; }
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  QByteArray Rest() {
    const QByteArray rest =
        at_ < size_ ? QByteArray(reinterpret_cast<const char*>(data_ + at_), qsizetype(size_ - at_))
                    : QByteArray();
    at_ = size_;
    return rest;
  }
  // Up to the next separator byte 0x1f, or the end.
  QByteArray Field() {
    QByteArray field;
    while (at_ < size_ && data_[at_] != 0x1f) field += char(data_[at_++]);
    ++at_;
    return field;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// A folder path the readers could use: empty, or absolute and clean.
bool UsableFolder(const QString& folder) {
  return folder.isEmpty() ||
         (folder.startsWith(QLatin1Char('/')) && QDir::cleanPath(folder) == folder);
}

void FuzzPaths(TBytes& bytes) {
  const std::string folder = bytes.Field().toStdString();
  const std::string name = bytes.Field().toStdString();
  const std::string joined = JoinPath(folder, name);
  Check(joined.size() >= folder.size() + name.size());
  Check(joined.compare(joined.size() - name.size(), name.size(), name) == 0);
  if (!PlainFileName(name)) return;
  // A plain name stays one name below the folder it is joined to.
  Check(name.find('/') == std::string::npos && name != "." && name != "..");
  Check(joined.compare(0, folder.size(), folder) == 0);
}

// Whitespace the entry format has no escape for, which readers trim at the
// ends of a value, is nothing the installer writes.
QString EntryText(const QByteArray& bytes) {
  QString text = QString::fromUtf8(bytes);
  for (QChar& c : text)
    if (c.isSpace() && c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
        c != QLatin1Char('\r'))
      c = QLatin1Char('_');
  return text;
}

void FuzzDesktopEntry(TBytes& bytes) {
  const QString name = EntryText(bytes.Field());
  const QString program = EntryText(bytes.Field());
  const QString folder = EntryText(bytes.Field());
  const QString icon = EntryText(bytes.Field());
  QStringList arguments;
  while (!bytes.AtEnd() && arguments.size() < 8) arguments << EntryText(bytes.Field());
  const TDesktopEntry entry =
      TDesktopEntry::FromText(ApplicationEntryText(name, program, arguments, folder, icon));
  // Whatever the texts hold, each comes back whole and no line breaks out.
  Check(entry.Command() == QStringList{program} + arguments);
  Check(entry.Value(QStringLiteral("Name")) == name);
  Check(entry.Value(QStringLiteral("Path")) == folder);
  Check(entry.Value(QStringLiteral("Icon")) == icon);
  Check(entry.Lines() == (icon.isEmpty() ? 4 : 5));
}

void FuzzUserDirs(TBytes& bytes, const QString& scratch) {
  XdgEnvironment env;
  env.home = QString::fromUtf8(bytes.Field());
  env.configHome = scratch;
  env.dataHome = QString::fromUtf8(bytes.Field());
  env.programFiles = QString::fromUtf8(bytes.Field());
  env.root = bytes.Byte() & 1;
  QFile file(scratch + QStringLiteral("/user-dirs.dirs"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  file.write(bytes.Rest());
  file.close();
  for (int kind = -1; kind <= 27; ++kind) Check(UsableFolder(XdgFolder(kind, env)));
}

// Where the copy may write: the destination below the scratch folder.
// The source, the folder outside and the tree's own links stay as they are.
enum TCopyWhere { cwApart, cwInPlace, cwThroughLink, cwIntoSource, cwCount };

const char* const kNames[] = {"pkg", "a", "b.txt", "sub", "Graphics", "uninst", ".hidden", "c"};
const char* const kLinkTargets[] = {"..",       "../..",   "a",         "missing",
                                    "@outside", "@source", "@outside/f"};

QString Pick(TBytes& bytes, const QStringList& list) {
  return list[bytes.Byte() % list.size()];
}

// Builds files, folders and links under the source and the destination.
void BuildTree(TBytes& bytes, const QString& root, QStringList& sources, QStringList& targets) {
  for (int op = 0; op < 48 && !bytes.AtEnd(); ++op) {
    const uint8_t kind = bytes.Byte();
    QStringList& folders = kind & 1 ? targets : sources;
    const QString path = Pick(bytes, folders) + QLatin1Char('/') +
                         QLatin1String(kNames[bytes.Byte() % std::size(kNames)]);
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) continue;
    switch ((kind >> 1) % 3) {
      case 0: {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(bytes.Field().left(64));
        break;
      }
      case 1:
        if (folders.size() < 16 && QDir().mkdir(path)) folders << path;
        break;
      default: {
        QString target = QLatin1String(kLinkTargets[bytes.Byte() % std::size(kLinkTargets)]);
        target.replace(QLatin1String("@outside"), root + QLatin1String("/outside"));
        target.replace(QLatin1String("@source"), root + QLatin1String("/src/pkg"));
        QFile::link(target, path);
      }
    }
  }
}

// Answers every replace question with "Replace all".
void AnswerQuestions() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box) return;
  for (QAbstractButton* button : box->buttons())
    if (button->text() == QLatin1String("Replace all")) button->click();
}

void FuzzCopy(TBytes& bytes, const QString& scratch) {
  QTemporaryDir dir(scratch + QStringLiteral("/copy-XXXXXX"));
  const QString root = dir.path();
  for (const char* folder : {"/src/pkg", "/dst", "/outside"}) QDir().mkpath(root + folder);
  QFile(root + QStringLiteral("/outside/f")).open(QIODevice::WriteOnly);
  const auto where = TCopyWhere(bytes.Byte() % cwCount);
  QStringList sources{root + QStringLiteral("/src/pkg")};
  QStringList targets{root + QStringLiteral("/dst")};
  BuildTree(bytes, root, sources, targets);
  QString destination = root + QStringLiteral("/dst");
  if (where == cwInPlace) destination = root + QStringLiteral("/src");
  if (where == cwThroughLink) {
    destination = root + QStringLiteral("/dst/link");
    QFile::link(root + QStringLiteral("/src"), destination);
  }
  if (where == cwIntoSource) destination = sources.last();
  const TTree outside = Snapshot(root + QStringLiteral("/outside"));
  const TTree source = Snapshot(root + QStringLiteral("/src"));
  TShellFailures failures;
  const bool copied = CopyFolder((root + QStringLiteral("/src/pkg")).toStdString(),
                                 destination.toStdString(), &failures);
  Check(Snapshot(root + QStringLiteral("/outside")) == outside);
  // A failed copy says what failed.
  Check(copied || !failures.empty());
  for (const TShellFailure& failure : failures)
    Check(!failure.path.empty() && !failure.reason.empty());
  if (where == cwIntoSource) return;
  Check(Snapshot(root + QStringLiteral("/src")) == source);
  if (where != cwApart) Check(copied);
  if (!copied || where != cwApart) return;
  // Everything of the source is in the copy; links as links, which may
  // lead elsewhere from there.
  const TTree copy = Snapshot(root + QStringLiteral("/dst/pkg"));
  const TTree original = Snapshot(root + QStringLiteral("/src/pkg"));
  for (auto it = original.begin(); it != original.end(); ++it)
    Check(it->startsWith("link ") ? copy.value(it.key()).startsWith("link ")
                                  : copy.value(it.key()) == *it);
}

QTemporaryDir* g_scratch = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  g_scratch = StartOffscreen(argc, argv);
  auto* answer = new QTimer(qApp);
  QObject::connect(answer, &QTimer::timeout, &AnswerQuestions);
  answer->start(0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TBytes bytes(data, size);
  switch (bytes.Byte() % 4) {
    case 0:
      FuzzPaths(bytes);
      break;
    case 1:
      FuzzDesktopEntry(bytes);
      break;
    case 2:
      FuzzUserDirs(bytes, g_scratch->path());
      break;
    default:
      FuzzCopy(bytes, g_scratch->path());
      // The copy's dialog leaves deletions for an event loop that never
      // runs here.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return 0;
}
