#pragma once

#include <QFile>
#include <QString>
#include <functional>

// The most names tried when looking for a free file name.
constexpr int kMaxNameTries = 1000;

// The most bytes (UTF-8) a cleaned name takes, so that " (1000)" and a
// suffix still fit in a file system's 255 bytes per name.
constexpr int kMaxNameBytes = 200;

// A title as a file name: characters that file systems refuse and control
// characters become "_", blanks at either end go, and the name is cut to
// maxLength characters and kMaxNameBytes bytes, never inside a character.
// Trailing dots and blanks, which Windows drops, go too, and a name that
// Windows reserves for a device (CON, NUL, COM1, ...) gets a "_" in front.
// The fallback when nothing is left.
QString CleanFileName(const QString& title, const QString& fallback, int maxLength = 120);

// The most bytes (UTF-8) of a downloaded file's name: what file systems hold.
constexpr int kMaxDownloadNameBytes = 255;

// The name a server or page suggests for a download, as a file name only:
// its last component (after "/" or "\\"), without control and format
// characters, characters that file systems refuse, and dots and blanks in
// front (which would hide the file) or at the end (which Windows drops); cut
// to kMaxDownloadNameBytes bytes keeping its extension. "download" when
// nothing is left.
QString DownloadFileName(const QString& suggested);

// Whether path, with ".." and links resolved, is folder or lies inside it.
// A path that does not exist is taken as written, its ".." resolved.
bool LiesWithin(const QString& path, const QString& folder);

// Creates the first free name in folder as a new file, open for writing in
// file: base + suffix, then "base (2)" + suffix, "base (3)" + suffix and so
// on, for at most kMaxNameTries names. A name that exists in any form (a
// file, a folder, a dangling link) is never written or followed; one that
// keep accepts is returned as it is, with file left closed. Empty when no
// name is free.
QString CreateFreeFile(QFile& file, const QString& folder, const QString& base,
                       const QString& suffix,
                       const std::function<bool(const QString& path)>& keep = {});
