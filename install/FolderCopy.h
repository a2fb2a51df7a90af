#pragma once

#include <QProgressDialog>
#include <QString>

// Copies a file or folder into a folder as a file manager does: a progress
// dialog that stays responsive and can cancel, and a question before each
// file that would be replaced (replace, replace all, skip, cancel).
// Permissions travel with the files; links are copied as links.
class TFolderCopy {
 public:
  TFolderCopy();

  // True when everything was copied or skipped by the user's choice.
  bool Run(const QString& source, const QString& destinationFolder);

 private:
  enum TAnswer { aReplace, aSkip, aCancel };

  bool CopyEntry(const QString& from, const QString& to, int depth);
  bool CopyFile(const QString& from, const QString& to);
  bool CopyLink(const QString& from, const QString& to);
  TAnswer AskReplace(const QString& path);
  // Clears the way for a file at to, asking first when one is there.
  TAnswer MakeRoom(const QString& to);
  qint64 Measure(const QString& path, int depth) const;
  bool Cancelled() const { return cancelled_ || progress_.wasCanceled(); }
  void Advance(qint64 bytes);

  QProgressDialog progress_;
  qint64 total_ = 0;
  qint64 done_ = 0;
  bool replaceAll_ = false;
  bool cancelled_ = false;
};
