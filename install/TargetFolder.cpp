/*
 * Keeps a directory descriptor and does its work relative to it, so later changes to the path that
 * led there do not redirect the writes. Open or Enter has to succeed before Look, PutFile or
 * PutLink is of use, since they all work on fd_. PutFile and PutLink share one route: Reserve
 * creates an entry under a fresh temporary name, and Swap renames it to the final one. Failures
 * travel as errno until ErrorText turns them into words, so errno must be read before another call
 * can change it.
 */
#include "TargetFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>

namespace {

// Temporary names are tried this often before the folder counts as full of
// them; each try is a fresh name.
constexpr int kMaxTries = 100;

// The link kind can only come out of a stat that did not follow links. The mask drops the file
// type and the special bits: 0104755 becomes 0755.
TTargetFolder::TEntry EntryOf(const struct stat& info) {
  TTargetFolder::TEntry entry;
  if (S_ISLNK(info.st_mode))
    entry.kind = TTargetFolder::tkLink;
  else if (S_ISDIR(info.st_mode))
    entry.kind = TTargetFolder::tkFolder;
  else if (S_ISREG(info.st_mode))
    entry.kind = TTargetFolder::tkFile;
  else
    entry.kind = TTargetFolder::tkOther;
  entry.device = info.st_dev;
  entry.inode = info.st_ino;
  entry.mode = info.st_mode & 0777;
  return entry;
}

void SetReason(QString* reason, const QString& text) {
  if (reason) *reason = text;
}

QString Tr(const char* text) {
  return QCoreApplication::translate("Install", text);
}

}  // namespace

QString ErrorText(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return Tr("access is denied");
    case EROFS:
      return Tr("the folder is read-only");
    case ENOSPC:
    case EDQUOT:
      return Tr("the disk is full");
    case ELOOP:
      return Tr("it is a link to another place, which is not followed");
    case ENOTDIR:
      return Tr("it is not a folder");
    case EISDIR:
      return Tr("a folder of that name is in the way");
    case ENOENT:
      return Tr("it does not exist");
    default:
      return QString::fromLocal8Bit(std::strerror(error));
  }
}

TTargetFolder::TEntry LookAt(const QString& path, bool follow) {
  struct stat info;
  const QByteArray file = QFile::encodeName(path);
  if ((follow ? ::stat(file.constData(), &info) : ::lstat(file.constData(), &info)) != 0)
    return TTargetFolder::TEntry();
  return EntryOf(info);
}

TTargetFolder::~TTargetFolder() {
  if (fd_ >= 0) ::close(fd_);
}

// The source is left at -1, so its destructor does not close the descriptor that now belongs here.
TTargetFolder::TTargetFolder(TTargetFolder&& other) noexcept : fd_(other.fd_) {
  other.fd_ = -1;
}

TTargetFolder& TTargetFolder::operator=(TTargetFolder&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

bool TTargetFolder::Open(const QString& path, QString* reason) {
  // Opened into a local first: on failure the object still holds the folder it had before.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    SetReason(reason, ErrorText(errno));
    return false;
  }
  *this = TTargetFolder();
  fd_ = fd;
  return true;
}

bool TTargetFolder::Enter(const TTargetFolder& parent, const QString& name, QString* reason) {
  const QByteArray file = QFile::encodeName(name);
  // An existing entry of any kind passes here; the open below decides whether it is a real folder.
  if (::mkdirat(parent.fd_, file.constData(), 0777) != 0 && errno != EEXIST) {
    SetReason(reason, ErrorText(errno));
    return false;
  }
  // No-follow: a link here, even one put in just now, is refused.
  const int fd =
      ::openat(parent.fd_, file.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    // Saved because Look makes a system call that may overwrite errno. Look is needed since
    // opening a link with these flags can report ENOTDIR, which would hide that a link was the
    // cause.
    const int error = errno;
    const TKind kind = parent.Look(name).kind;
    SetReason(reason, kind == tkLink ? ErrorText(ELOOP) : ErrorText(error));
    return false;
  }
  *this = TTargetFolder();
  fd_ = fd;
  return true;
}

TTargetFolder::TEntry TTargetFolder::Look(const QString& name) const {
  struct stat info;
  // Any failure, not just a missing name, gives tkNone.
  if (::fstatat(fd_, QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
    return TEntry();
  return EntryOf(info);
}

// make must create the entry exclusively and leave errno set when it fails: EEXIST leads to the
// next name, any other error ends the loop at once. The static counter keeps rising across calls,
// so names differ between folders too.
bool TTargetFolder::Reserve(QByteArray* temporary,
                            const std::function<bool(const QByteArray&)>& make,
                            QString* reason) const {
  static unsigned counter = 0;
  for (int i = 0; i < kMaxTries; ++i) {
    *temporary = QByteArray(".veneer-copy-") + QByteArray::number(::getpid()) + '-' +
                 QByteArray::number(++counter);
    if (make(*temporary)) return true;
    if (errno != EEXIST) break;
  }
  SetReason(reason, ErrorText(errno));
  return false;
}

bool TTargetFolder::Swap(const QByteArray& temporary, const QString& name, QString* reason) const {
  // rename replaces a link of that name, never what it points at.
  if (::renameat(fd_, temporary.constData(), fd_, QFile::encodeName(name).constData()) == 0)
    return true;
  // The reason is taken before the unlink, which could change errno.
  SetReason(reason, ErrorText(errno));
  ::unlinkat(fd_, temporary.constData(), 0);
  return false;
}

bool TTargetFolder::PutFile(const QString& name, mode_t mode,
                            const std::function<QString(int)>& write, QString* reason) const {
  int fd = -1;
  QByteArray temporary;
  const auto make = [&](const QByteArray& file) {
    fd =
        ::openat(fd_, file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    return fd >= 0;
  };
  if (!Reserve(&temporary, make, reason)) return false;
  // write only borrows the descriptor; it is closed below whether or not writing succeeded, and
  // the first failure is the one reported.
  QString failure = write(fd);
  // The permission bits only: a copy never becomes set-user-id.
  if (failure.isEmpty() && ::fchmod(fd, mode & 0777) != 0) failure = ErrorText(errno);
  // Some file systems report a failed write only when the file is closed.
  if (::close(fd) != 0 && failure.isEmpty()) failure = ErrorText(errno);
  if (!failure.isEmpty()) {
    SetReason(reason, failure);
    ::unlinkat(fd_, temporary.constData(), 0);
    return false;
  }
  return Swap(temporary, name, reason);
}

bool TTargetFolder::PutLink(const QString& name, const QByteArray& target, QString* reason) const {
  QByteArray temporary;
  const auto make = [&](const QByteArray& file) {
    // symlinkat fails with EEXIST on a taken name, as Reserve expects, and stores target
    // unchecked, so a dangling link is copied too.
    return ::symlinkat(target.constData(), fd_, file.constData()) == 0;
  };
  return Reserve(&temporary, make, reason) && Swap(temporary, name, reason);
}
