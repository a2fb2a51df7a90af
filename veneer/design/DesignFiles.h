#pragma once

#include <QList>
#include <QString>

class TDesignFolders;
struct TLintDesign;

// An image or sound file a design names, and where the browser reads it
// from (a path that may not exist).
struct TNamedFile {
  int line;
  QString name;  // as the design gives it
  QString path;
  bool sound;
};

// Every image and sound file the records name, states included, in the
// order of their lines; "no sound" and empty names are no file.
QList<TNamedFile> NamedFiles(const TLintDesign& design, const TDesignFolders& folders);
