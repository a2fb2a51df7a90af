#pragma once

#include <QString>
#include <QStringList>

// Where the files one design names are found. Each window is given its
// design file when it is made and keeps these folders; nothing here reads or
// changes the process's working folder.
//
// What the design names by a relative path (skins, sounds, "<_currentdir_>",
// programs it starts) and the placeholder image Data/noimage.bmp are found in
// the design's folder; button images and local pages beside the program
// file. A design named on the command line also holds what the program's
// folder does not (an installed program in /usr/bin has no images beside it).
class TDesignFolders {
 public:
  // No design: names stand as they are given (skins and sounds of tests and
  // tools that name their files in full).
  TDesignFolders() = default;
  // The folders of the design in designFile. named: the design was named on
  // the command line rather than found in the folder the program was started
  // in.
  TDesignFolders(const QString& designFile, bool named);

  // The design file, absolute; empty without a design.
  const QString& File() const { return file_; }
  // The design file as it was named, for messages ("Config.KEL:12: ...").
  const QString& Name() const { return name_; }
  // The design's folder, absolute; empty without a design.
  const QString& Start() const { return start_; }
  // Whether the design was named on the command line.
  bool Named() const { return named_; }

  // The existing file a design's name stands for (DesignPaths.h), a
  // relative name taken from the design's folder.
  QString Resolve(const QString& name) const;

  // The folder that a file named relative to the program's folder is read
  // from: the program's folder, or the named design's folder when only that
  // one has the file.
  QString ProgramFileFolder(const QString& relative) const;

  // The folders whose files local pages may read: the design's and the
  // program's.
  QStringList LocalPageFolders() const;

  // The image shown for images that cannot be loaded: Data/noimage.bmp under
  // the design's folder, with the platform's separators.
  QString PlaceholderName() const;

 private:
  QString name_;
  QString file_;
  QString start_;
  bool named_ = false;
};
