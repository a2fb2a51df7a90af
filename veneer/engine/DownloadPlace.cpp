/*
 * Picks the folder and name for a download and writes them into the request. A name that differs
 * from the address's own gets a free place without a question; otherwise the user chooses in a
 * dialog.
 */
#include "engine/DownloadPlace.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include "base/FileNames.h"

namespace {

// Both names go through DownloadFileName, so its changes alone do not make them differ. For an
// address ending in /report.pdf, a suggested "invoice.pdf" is forced, while "report.pdf" is not.
bool NameIsForced(const QWebEngineDownloadRequest& download, const QString& name) {
  const QString own = QFileInfo(download.url().path(QUrl::FullyDecoded)).fileName();
  return name != DownloadFileName(own);
}

QString FreePlace(const QString& folder, const QString& name) {
  const QFileInfo info(name);
  // Only the last suffix is split off: "a.tar.gz" gives the base "a.tar" and the suffix ".gz".
  const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  // Only the name is taken here: the engine writes the file, and a download
  // that is cancelled or fails leaves no empty one behind.
  QFile reserved;
  const QString path = CreateFreeFile(reserved, folder, info.completeBaseName(), suffix);
  reserved.remove();
  return path;
}

}  // namespace

bool PlaceDownload(QWebEngineDownloadRequest& download, QWidget* window) {
  // A download need not come from a page, so page() can be null.
  const QString folder =
      download.page() ? download.page()->profile()->downloadPath() : download.downloadDirectory();
  const QString name = DownloadFileName(download.suggestedFileName());
  QDir().mkpath(folder);
  const QString path = NameIsForced(download, name)
                           ? FreePlace(folder, name)
                           : QFileDialog::getSaveFileName(window, QStringLiteral("Save"),
                                                          QDir(folder).filePath(name));
  if (path.isEmpty()) return false;
  const QFileInfo chosen(path);
  // The request accepts a new folder and name only until it is accepted, so this must come first.
  download.setDownloadDirectory(chosen.absolutePath());
  download.setDownloadFileName(chosen.fileName());
  return true;
}
