/*
 * Copies a file, a link or a folder tree into a destination folder, with a progress dialog and a
 * question before a file is replaced. Run measures the source for the progress bar, then CopyEntry
 * picks the copy method by kind, and CopyFolder calls CopyEntry again for what it holds. The
 * source is read by path, but targets are made by name within an open TTargetFolder; the target
 * path strings only serve messages. A failed entry is noted in failures_ and its siblings are
 * still copied, while a cancel ends the walk.
 */
#include "FolderCopy.h"

#include <dirent.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <cerrno>

namespace {

// A package is a few levels deep; a deeper tree is a loop or not ours.
constexpr int kMaxDepth = 32;
// Progress and cancelling are handled between chunks, so this size also sets how soon a cancel is
// noticed within a big file.
constexpr qint64 kChunk = 256 * 1024;

// System brings in broken links, pipes and devices, so that they are copied or reported instead of
// silently missing.
const QDir::Filters kEntries =
    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

QString Tr(const char* text) {
  return QCoreApplication::translate("Install", text);
}

// Device and inode together identify a file whatever its path. Two missing entries never count as
// the same.
bool SameEntry(const TTargetFolder::TEntry& a, const TTargetFolder::TEntry& b) {
  return a.kind != TTargetFolder::tkNone && b.kind != TTargetFolder::tkNone &&
         a.device == b.device && a.inode == b.inode;
}

// write may take fewer bytes than it was given, so the rest is offered again. On failure the
// caller reads errno, which a write of 0 bytes would leave unset: hence EIO.
bool WriteAll(int fd, const QByteArray& bytes) {
  qsizetype written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    written += n;
  }
  return true;
}

// The names in folder that are no valid UTF-8. Qt's listing leaves them
// out, and no path of Qt's can name them: they are shown with their odd
// bytes as \xNN.
QStringList UndecodableNames(const QString& folder) {
  QStringList names;
  DIR* listing = ::opendir(QFile::encodeName(folder).constData());
  if (!listing) return names;
  while (const dirent* entry = ::readdir(listing)) {
    const QByteArray name(entry->d_name);
    // A name is fine if decoding and encoding give the same bytes back. A lone byte E9 decodes to
    // the replacement character, which encodes to other bytes, so that name is listed.
    if (QFile::encodeName(QFile::decodeName(name)) == name) continue;
    QString shown;
    for (const char byte : name)
      shown += byte >= 0x20 && byte < 0x7f
                   ? QString(QLatin1Char(byte))
                   : QStringLiteral("\\x%1").arg(uchar(byte), 2, 16, QLatin1Char('0'));
    names << shown;
  }
  ::closedir(listing);
  return names;
}

}  // namespace

TFolderCopy::TFolderCopy() {
  progress_.setWindowTitle(QCoreApplication::translate("Install", "Copying"));
  progress_.setWindowModality(Qt::ApplicationModal);
  progress_.setMinimumDuration(0);
  // With these two on, the dialog would reset and hide on reaching 1000, though links and empty
  // files may still be to come.
  progress_.setAutoClose(false);
  progress_.setAutoReset(false);
  // The bar counts thousandths, since byte totals can exceed its int range.
  progress_.setRange(0, 1000);
}

bool TFolderCopy::Run(const QString& source, const QString& destinationFolder) {
  failures_.clear();
  copy_ = TTargetFolder::TEntry();
  const QFileInfo info(source);
  // exists() follows links, so a dangling link looks missing; the second test lets it through to
  // be copied as a link.
  if (!info.exists() && !info.isSymLink()) return Fail(source, ErrorText(ENOENT));
  TTargetFolder destination;
  QString reason;
  if (!QDir().mkpath(destinationFolder))
    return Fail(destinationFolder, Tr("the folder cannot be made"));
  if (!destination.Open(destinationFolder, &reason)) return Fail(destinationFolder, reason);
  const QString name = info.fileName();
  const QString to = QDir(destinationFolder).filePath(name);
  // Unpacked straight into the destination, the source is its own copy.
  const TTargetFolder::TEntry there = destination.Look(name);
  if (there.kind == TTargetFolder::tkFolder && SameEntry(there, LookAt(source, true))) return true;
  total_ = Measure(source, 0);
  done_ = 0;
  progress_.setValue(0);
  progress_.show();
  bool ok = CopyEntry(source, destination, name, to, 0);
  // The methods below return false on a cancel without noting it, so it is recorded once, here.
  if (Cancelled()) ok = Fail(to, Tr("the copy was cancelled"));
  // Hidden, not closed: closing the dialog counts as cancelling it.
  progress_.hide();
  return ok;
}

bool TFolderCopy::Fail(const QString& path, const QString& reason) {
  failures_.push_back({path.toStdString(), reason.toStdString()});
  return false;
}

// Links count 0, as CopyLink never advances the bar, and the depth limit is the one CopyFolder
// keeps.
qint64 TFolderCopy::Measure(const QString& path, int depth) const {
  const QFileInfo info(path);
  if (info.isSymLink() || !info.isDir()) return info.isSymLink() ? 0 : info.size();
  if (depth >= kMaxDepth) return 0;
  qint64 size = 0;
  for (const QFileInfo& entry : QDir(path).entryInfoList(kEntries, QDir::Name))
    size += Measure(entry.filePath(), depth + 1);
  return size;
}

bool TFolderCopy::CopyEntry(const QString& from, const TTargetFolder& folder, const QString& name,
                            const QString& to, int depth) {
  if (Cancelled()) return false;
  const QFileInfo info(from);
  // Links are tested first because isDir() follows them: a link to a folder would otherwise be
  // copied as a whole tree.
  if (info.isSymLink()) return CopyLink(from, folder, name, to);
  if (info.isDir()) return CopyFolder(from, folder, name, to, depth);
  return CopyFile(from, folder, name, to);
}

bool TFolderCopy::CopyFolder(const QString& from, const TTargetFolder& parent, const QString& name,
                             const QString& to, int depth) {
  if (depth >= kMaxDepth) return Fail(from, Tr("the folders are nested too deeply"));
  TTargetFolder folder;
  QString reason;
  if (!folder.Enter(parent, name, &reason)) return Fail(to, reason);
  // Noted for the topmost folder only, before its entries are walked. Copying /a into /a/b makes
  // /a/b/a; the walk through /a/b then meets that folder and must know it as the copy, or it would
  // copy the copy into itself.
  if (depth == 0) copy_ = parent.Look(name);
  bool ok = true;
  for (const QString& odd : UndecodableNames(from))
    ok = Fail(to + QLatin1Char('/') + odd,
              Tr("the name is not valid UTF-8, so it cannot be copied"));
  for (const QFileInfo& entry : QDir(from).entryInfoList(kEntries, QDir::Name)) {
    const QString file = entry.fileName();
    // Copied into a folder of its own, the source holds the copy: not again.
    if (SameEntry(LookAt(entry.filePath(), false), copy_)) continue;
    // CopyEntry stands before ok so that it runs even after an earlier failure; the other way
    // round, one failure would skip all later entries.
    ok = CopyEntry(entry.filePath(), folder, file, to + QLatin1Char('/') + file, depth + 1) && ok;
    if (Cancelled()) return false;
  }
  return ok;
}

TFolderCopy::TAnswer TFolderCopy::AskReplace(const QString& path) {
  if (replaceAll_) return aReplace;
  QMessageBox box(QMessageBox::Question, QCoreApplication::translate("Install", "Replace file"),
                  QCoreApplication::translate("Install", "The file %1 exists already.\nReplace it?")
                      .arg(QDir::toNativeSeparators(path)),
                  QMessageBox::NoButton, &progress_);
  QPushButton* replace =
      box.addButton(QCoreApplication::translate("Install", "Replace"), QMessageBox::AcceptRole);
  QPushButton* all =
      box.addButton(QCoreApplication::translate("Install", "Replace all"), QMessageBox::YesRole);
  QPushButton* skip =
      box.addButton(QCoreApplication::translate("Install", "Skip"), QMessageBox::NoRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(replace);
  box.exec();
  if (box.clickedButton() == all) replaceAll_ = true;
  if (box.clickedButton() == replace || box.clickedButton() == all) return aReplace;
  if (box.clickedButton() == skip) return aSkip;
  // Anything but the three buttons above ends here, so dismissing the box stops the copy and
  // replaces nothing.
  cancelled_ = true;
  return aCancel;
}

void TFolderCopy::Advance(qint64 bytes) {
  done_ += bytes;
  // 300 of 1200 bytes give 250. The cap holds the bar at 1000 if files grew after they were
  // measured, and a total of 0 must not be divided by.
  progress_.setValue(total_ > 0 ? static_cast<int>(qMin<qint64>(1000, done_ * 1000 / total_)) : 0);
  QCoreApplication::processEvents();
}

TFolderCopy::TAnswer TFolderCopy::MayReplace(const TTargetFolder& folder, const QString& name,
                                             const QString& to) {
  return folder.Look(name).kind == TTargetFolder::tkNone ? aReplace : AskReplace(to);
}

bool TFolderCopy::CopyFile(const QString& from, const TTargetFolder& folder, const QString& name,
                           const QString& to) {
  const TTargetFolder::TEntry source = LookAt(from, false);
  const qint64 size = QFileInfo(from).size();
  // A pipe or a device would block or never end.
  if (source.kind != TTargetFolder::tkFile) return Fail(from, Tr("it is not a plain file"));
  QFile in(from);
  // Opened before the question, so an unreadable source fails without the user being asked and
  // with the target untouched.
  if (!in.open(QIODevice::ReadOnly)) return Fail(from, in.errorString());
  // The same file under another name (a hard link, or the source itself).
  if (SameEntry(folder.Look(name), source)) {
    Advance(size);
    return true;
  }
  const TAnswer answer = MayReplace(folder, name, to);
  // A skipped file counts with its full size, so the bar can still reach its end; skipping is a
  // success, not a failure.
  if (answer == aSkip) Advance(size);
  if (answer != aReplace) return answer == aSkip;
  progress_.setLabelText(QDir::toNativeSeparators(from));
  // Returns a null string once everything is written, otherwise the reason it stopped.
  const auto write = [&](int fd) {
    while (!in.atEnd()) {
      const QByteArray chunk = in.read(kChunk);
      // Nothing read although the end is not reached means a read error; going on would loop
      // forever.
      if (chunk.isEmpty()) return in.errorString();
      if (!WriteAll(fd, chunk)) return ErrorText(errno);
      Advance(chunk.size());
      if (Cancelled()) return Tr("the copy was cancelled");
    }
    return QString();
  };
  QString reason;
  if (folder.PutFile(name, source.mode, write, &reason)) return true;
  return Cancelled() ? false : Fail(to, reason);
}

bool TFolderCopy::CopyLink(const QString& from, const TTargetFolder& folder, const QString& name,
                           const QString& to) {
  char target[4096];
  // readlink adds no closing zero and cuts a long target without an error, so a result that fills
  // the buffer is refused as possibly cut. The target is kept byte for byte, so a relative link
  // stays relative.
  const ssize_t length = ::readlink(QFile::encodeName(from).constData(), target, sizeof target);
  if (length <= 0 || length >= static_cast<ssize_t>(sizeof target))
    return Fail(from, Tr("the link cannot be read"));
  const TAnswer answer = MayReplace(folder, name, to);
  if (answer != aReplace) return answer == aSkip;
  QString reason;
  return folder.PutLink(name, QByteArray(target, static_cast<int>(length)), &reason) ||
         Fail(to, reason);
}
