#pragma once

#include <QString>
#include <QStringList>

// The text of the freedesktop files that stand in for shell links and
// program groups.

// A value of type string, escaped so that it stays one line and keeps its
// blanks at either end and its backslashes.
QString EscapeEntryValue(const QString& value);

// A launcher for program with arguments, started in workingFolder.
QString ApplicationEntryText(const QString& name, const QString& program,
                             const QStringList& arguments, const QString& workingFolder,
                             const QString& icon);

// The .directory entry that names a submenu.
QString DirectoryEntryText(const QString& name);

// A menu merge file that puts the given desktop file ids in a submenu of the
// applications menu, under the .directory entry directoryFile.
QString MenuMergeText(const QString& name, const QString& directoryFile,
                      const QStringList& desktopIds);
