#pragma once

#include <QString>

// A file name as a design written on Windows gives it: backslashes are
// separators, and letter case may differ from the files on a case-sensitive
// file system. A relative name is found from the current folder
// (DesignFolders.h). Returns the full path of the existing file it names,
// or the name made full, with its separators converted, when there is none.
// Folder listings are kept from one call to the next, so that thousands of
// names in one folder list it once; ForgetFolderListings drops them (each
// design load starts with it).
QString ResolveDesignPath(const QString& folder, const QString& name);
void ForgetFolderListings();
