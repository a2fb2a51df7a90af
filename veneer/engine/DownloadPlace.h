#pragma once

class QWebEngineDownloadRequest;
class QWidget;

// Where a download is saved, in the profile's download folder (the user's
// XDG_DOWNLOAD_DIR, else ~/Downloads). A name that the page forces (the
// server's Content-Disposition or a link's download attribute: a name that
// is not the address's own) is saved there at once, under the first free
// name ("name (2).ext" beside a file of that name); anything else asks with
// the Save dialog, which asks before it replaces a file. Whatever is
// suggested is a file name only, never a path. False when the user cancels
// or no name is free.
bool PlaceDownload(QWebEngineDownloadRequest& download, QWidget* window);
