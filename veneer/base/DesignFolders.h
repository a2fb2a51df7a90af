#pragma once

#include <QString>

// Where the files a design names are found.
//
// A design is read from the working folder, and what it names by a relative
// path (skins, sounds, "<_currentdir_>") is found there; the placeholder
// image under the folder the program started in; button images and local
// pages beside the program file. A design file named on the command line
// brings its folder instead: it stands for the working folder, is the start
// folder, and holds what the program's folder does not (an installed program
// in /usr/bin has no images beside it). The process's own working folder is
// not changed for it.

// Called once by the program start for a design named on its command line.
void SetDesignFolder(const QString& folder);

// The folder relative names of the design are read from: the named design's
// folder, else the working folder.
QString CurrentFolder();

// The named design's folder, else the working folder when the program started.
QString StartFolder();

// The folder that a file named relative to the program's folder is read from:
// the program's folder, or the named design's folder when only that one has
// the file.
QString ProgramFileFolder(const QString& relative);
