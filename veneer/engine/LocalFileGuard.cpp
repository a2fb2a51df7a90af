/*
 * Decides which local files may be loaded: requests for anything else pass, then what the program
 * opens itself, then paths within an allowed folder, and the rest is blocked. The guard is a child
 * of its profile, which is how a later Allow finds it again.
 */
#include "engine/LocalFileGuard.h"

#include <QWebEngineProfile>

#include "base/FileNames.h"
#include "base/Trace.h"

void TLocalFileGuard::Allow(QWebEngineProfile& profile, const QStringList& folders) {
  auto* guard = profile.findChild<TLocalFileGuard*>(QString(), Qt::FindDirectChildrenOnly);
  if (!guard) {
    guard = new TLocalFileGuard(&profile);
    profile.setUrlRequestInterceptor(guard);
  }
  // Folders are only ever added, so a later call also widens what pages opened earlier may read.
  for (const QString& folder : folders)
    if (!folder.isEmpty() && !guard->folders_.contains(folder)) guard->folders_ << folder;
}

void TLocalFileGuard::interceptRequest(QWebEngineUrlRequestInfo& info) {
  const QUrl url = info.requestUrl();
  if (!url.isLocalFile()) return;
  // A page that the program opens has no initiator; everything a page asks
  // for has its page's.
  const bool byProgram = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame &&
                         info.initiator().isEmpty();
  if (byProgram || Allowed(url.toLocalFile())) return;
  info.block(true);
  Trace("file-refused", {{"url", url.toString()}, {"page", info.firstPartyUrl().toString()}});
}

bool TLocalFileGuard::Allowed(const QString& path) const {
  for (const QString& folder : folders_)
    if (LiesWithin(path, folder)) return true;
  return false;
}
