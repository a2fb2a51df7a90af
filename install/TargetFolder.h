#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <functional>

// A folder that the copy writes into, held open. Every folder below it is
// entered by name without following links, so what the copy creates or
// replaces stays inside it even when a name is swapped for a link meanwhile,
// and a file is written under a temporary name beside its final one and
// renamed over it: a failed write leaves the old file as it was.
class TTargetFolder {
 public:
  enum TKind { tkNone, tkFile, tkFolder, tkLink, tkOther };
  struct TEntry {
    TKind kind = tkNone;
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;  // the permission bits
  };

  TTargetFolder() = default;
  ~TTargetFolder();
  TTargetFolder(TTargetFolder&& other) noexcept;
  TTargetFolder& operator=(TTargetFolder&& other) noexcept;
  TTargetFolder(const TTargetFolder&) = delete;
  TTargetFolder& operator=(const TTargetFolder&) = delete;

  // The top folder, which the user chose: a link to it is followed. False
  // with the reason when it cannot be opened.
  bool Open(const QString& path, QString* reason);
  // The real folder name inside this one, made when missing. A link or a
  // file of that name is refused with the reason.
  bool Enter(const TTargetFolder& parent, const QString& name, QString* reason);

  // What name is here, links not followed.
  TEntry Look(const QString& name) const;
  // Writes a file of the given permissions through write (which gets the
  // open descriptor and answers the reason it failed, or nothing) and puts
  // it in the place of name.
  bool PutFile(const QString& name, mode_t mode, const std::function<QString(int)>& write,
               QString* reason) const;
  // Puts a link to target in the place of name.
  bool PutLink(const QString& name, const QByteArray& target, QString* reason) const;

 private:
  bool Reserve(QByteArray* temporary, const std::function<bool(const QByteArray&)>& make,
               QString* reason) const;
  bool Swap(const QByteArray& temporary, const QString& name, QString* reason) const;

  int fd_ = -1;
};

// The entry a path names; with follow, the one a link at the end leads to.
TTargetFolder::TEntry LookAt(const QString& path, bool follow);

// Why a call failed, for the user, from its error number.
QString ErrorText(int error);
