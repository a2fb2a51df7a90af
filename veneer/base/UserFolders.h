#pragma once

#include <QString>

// The folders of the platform that the browser reads: where programs are
// installed and the current user's shell folders. On Linux they come from
// the one map of freedesktop folders (XdgFolders.h) that the installer uses
// too.

// The folder programs are installed in, with a trailing separator, or empty.
QString GetProgramFilesDir();

// A folder of the current user by the index of the table: 0 desktop,
// 1 favourites, 2 fonts, 3 network places, 4 programs, 5 recent, 6 send to,
// 7 start menu, 8 startup, 9 templates. Empty for an index outside 0..9 or
// a folder the platform does not have.
QString ReadShellFolder(unsigned index);
