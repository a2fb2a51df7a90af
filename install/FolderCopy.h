#pragma once

#include <QProgressDialog>
#include <QString>

#include "ShellFolders.h"
#include "TargetFolder.h"

// Copies a file or folder into a folder as a file manager does: a progress
// dialog that stays responsive and can cancel, and a question before each
// file that would be replaced (replace, replace all, skip, cancel).
// Permissions travel with the files; links are copied as links. What is
// copied stays inside the destination folder: a folder there that is a link
// is refused, not written through. Copying something onto itself leaves it
// as it is.
class TFolderCopy {
 public:
  TFolderCopy();

  // True when everything was copied or skipped by the user's choice;
  // otherwise Failures() says what was not, and why.
  bool Run(const QString& source, const QString& destinationFolder);
  const TShellFailures& Failures() const { return failures_; }

 private:
  enum TAnswer { aReplace, aSkip, aCancel };

  // Copies from into folder under name; to is its path, for the user.
  bool CopyEntry(const QString& from, const TTargetFolder& folder, const QString& name,
                 const QString& to, int depth);
  bool CopyFolder(const QString& from, const TTargetFolder& folder, const QString& name,
                  const QString& to, int depth);
  bool CopyFile(const QString& from, const TTargetFolder& folder, const QString& name,
                const QString& to);
  bool CopyLink(const QString& from, const TTargetFolder& folder, const QString& name,
                const QString& to);
  // Whether to put something at to, asking first when something is there.
  TAnswer MayReplace(const TTargetFolder& folder, const QString& name, const QString& to);
  TAnswer AskReplace(const QString& path);
  bool Fail(const QString& path, const QString& reason);
  qint64 Measure(const QString& path, int depth) const;
  bool Cancelled() const { return cancelled_ || progress_.wasCanceled(); }
  void Advance(qint64 bytes);

  QProgressDialog progress_;
  qint64 total_ = 0;
  qint64 done_ = 0;
  bool replaceAll_ = false;
  bool cancelled_ = false;
  TTargetFolder::TEntry copy_;  // the folder the copy makes, once made
  TShellFailures failures_;
};
