#include "base/DesignPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

// The entries of a folder by their case-folded names; the first entry of the
// listing wins among names that differ only in case.
using TListing = QHash<QString, QString>;

// At most this many folders are kept; past it the cache starts again.
constexpr int kMaxListings = 1024;

QHash<QString, TListing>& Listings() {
  static QHash<QString, TListing> listings;
  return listings;
}

const TListing& ListingOf(const QDir& dir) {
  QHash<QString, TListing>& listings = Listings();
  const QString key = dir.absolutePath();
  auto it = listings.find(key);
  if (it != listings.end()) return *it;
  if (listings.size() >= kMaxListings) listings.clear();
  TListing listing;
  const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
  for (const QString& entry : entries) {
    const QString folded = entry.toCaseFolded();
    if (!listing.contains(folded)) listing.insert(folded, entry);
  }
  return *listings.insert(key, std::move(listing));
}

}  // namespace

void ForgetFolderListings() {
  Listings().clear();
}

QString ResolveDesignPath(const QString& folder, const QString& name) {
  if (name.isEmpty()) return name;
    // A relative name starts from the design's folder, never from the
    // process's working folder.
#ifdef Q_OS_WIN
  return QDir::isRelativePath(name) && !folder.isEmpty() ? QDir(folder).filePath(name) : name;
#else
  QString path = name;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (!path.startsWith(QLatin1Char('/'))) {
    if (folder.isEmpty()) return path;
    path = QDir(folder).filePath(path);
  }
  if (QFileInfo::exists(path)) return path;
  // Find each part of the path in its folder without regard to case.
  QDir dir(QStringLiteral("/"));
  const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (int i = 0; i < parts.size(); ++i) {
    const QString& part = parts[i];
    QString found;
    if (part == QLatin1String(".") || part == QLatin1String("..") || dir.exists(part)) {
      found = part;
    } else {
      found = ListingOf(dir).value(part.toCaseFolded());
    }
    if (found.isEmpty()) return path;
    if (i + 1 == parts.size()) return dir.filePath(found);
    if (!dir.cd(found)) return path;
  }
  return path;
#endif
}
