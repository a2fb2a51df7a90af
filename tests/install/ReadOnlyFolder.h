#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QFile>
#include <QString>

// Makes a folder read-only while it lives: no permission to write, and for
// root, whom permissions do not stop, the file system's immutable flag.
// Ready() is false where neither holds (then the test cannot show it).
class TReadOnlyFolder {
 public:
  explicit TReadOnlyFolder(const QString& path) : path_(path) {
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    if (geteuid() == 0) SetImmutable(true);
  }
  ~TReadOnlyFolder() {
    if (immutable_) SetImmutable(false);
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  TReadOnlyFolder(const TReadOnlyFolder&) = delete;
  TReadOnlyFolder& operator=(const TReadOnlyFolder&) = delete;

  bool Ready() const { return geteuid() != 0 || immutable_; }

 private:
  void SetImmutable(bool on) {
    const int fd = open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      if (ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0) immutable_ = on;
    }
    close(fd);
  }

  QString path_;
  bool immutable_ = false;
};
