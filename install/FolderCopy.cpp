#include "FolderCopy.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A package is a few levels deep; a deeper tree is a loop or not ours.
constexpr int kMaxDepth = 32;
constexpr qint64 kChunk = 256 * 1024;

const QDir::Filters kEntries =
    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

}  // namespace

TFolderCopy::TFolderCopy() {
  progress_.setWindowTitle(QCoreApplication::translate("Install", "Copying"));
  progress_.setWindowModality(Qt::ApplicationModal);
  progress_.setMinimumDuration(0);
  progress_.setAutoClose(false);
  progress_.setAutoReset(false);
  progress_.setRange(0, 1000);
}

bool TFolderCopy::Run(const QString& source, const QString& destinationFolder) {
  const QFileInfo info(source);
  if (!info.exists() && !info.isSymLink()) return false;
  if (!QDir().mkpath(destinationFolder)) return false;
  total_ = Measure(source, 0);
  done_ = 0;
  progress_.setValue(0);
  progress_.show();
  const bool ok =
      CopyEntry(source, QDir(destinationFolder).filePath(info.fileName()), 0) && !Cancelled();
  // Hidden, not closed: closing the dialog counts as cancelling it.
  progress_.hide();
  return ok;
}

qint64 TFolderCopy::Measure(const QString& path, int depth) const {
  const QFileInfo info(path);
  if (info.isSymLink() || !info.isDir()) return info.isSymLink() ? 0 : info.size();
  if (depth >= kMaxDepth) return 0;
  qint64 size = 0;
  for (const QFileInfo& entry : QDir(path).entryInfoList(kEntries, QDir::Name))
    size += Measure(entry.filePath(), depth + 1);
  return size;
}

bool TFolderCopy::CopyEntry(const QString& from, const QString& to, int depth) {
  if (Cancelled()) return false;
  const QFileInfo info(from);
  if (info.isSymLink()) return CopyLink(from, to);
  if (!info.isDir()) return CopyFile(from, to);
  if (depth >= kMaxDepth || !QDir().mkpath(to)) return false;
  bool ok = true;
  for (const QFileInfo& entry : QDir(from).entryInfoList(kEntries, QDir::Name)) {
    ok = CopyEntry(entry.filePath(), QDir(to).filePath(entry.fileName()), depth + 1) && ok;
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
  cancelled_ = true;
  return aCancel;
}

void TFolderCopy::Advance(qint64 bytes) {
  done_ += bytes;
  progress_.setValue(total_ > 0 ? static_cast<int>(qMin<qint64>(1000, done_ * 1000 / total_)) : 0);
  QCoreApplication::processEvents();
}

TFolderCopy::TAnswer TFolderCopy::MakeRoom(const QString& to) {
  const QFileInfo target(to);
  if (!target.exists() && !target.isSymLink()) return aReplace;
  const TAnswer answer = AskReplace(to);
  // What is there goes; a link goes, not what it points at.
  if (answer == aReplace && !QFile::remove(to)) return aCancel;
  return answer;
}

bool TFolderCopy::CopyFile(const QString& from, const QString& to) {
  const TAnswer answer = MakeRoom(to);
  if (answer == aSkip) Advance(QFileInfo(from).size());
  if (answer != aReplace) return answer == aSkip;
  progress_.setLabelText(QDir::toNativeSeparators(from));
  QFile in(from);
  QFile out(to);
  if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    return false;
  while (!in.atEnd()) {
    const QByteArray chunk = in.read(kChunk);
    if (chunk.isEmpty() || out.write(chunk) != chunk.size()) return false;
    Advance(chunk.size());
    if (Cancelled()) return false;
  }
  return out.setPermissions(in.permissions());
}

bool TFolderCopy::CopyLink(const QString& from, const QString& to) {
  char target[4096];
  const ssize_t length = ::readlink(QFile::encodeName(from).constData(), target, sizeof target);
  if (length <= 0 || length >= static_cast<ssize_t>(sizeof target)) return false;
  const TAnswer answer = MakeRoom(to);
  if (answer != aReplace) return answer == aSkip;
  return ::symlink(QByteArray(target, static_cast<int>(length)).constData(),
                   QFile::encodeName(to).constData()) == 0;
}
