/*
 * Keeps the design's bitmap names free of duplicates, and raises registered controls in the order
 * of their numbers.
 */
#include "objects/BrowserClasses.h"

#include <algorithm>

#include "skin/KUtilities.h"

TKVBitmaps::TKVBitmaps(QObject* owner, const TDesignFolders& folders)
    : QObject(owner), folders_(folders) {}

void TKVBitmaps::AddBitmap(const QString& name) {
  const QString folded = name.toCaseFolded();
  if (!folded_.contains(folded)) {
    folded_.insert(folded);
    Names.append(name);
  }
  // Asked for on every call, also when the name is already listed; Names keeps the first spelling.
  GetMedia(MediaList, name, folders_);
}

void TZOrderer::AddControl(QWidget* control, int number) {
  entries_.append({number, control});
}

void TZOrderer::Apply() {
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const TEntry& a, const TEntry& b) { return a.number < b.number; });
  for (const TEntry& entry : std::as_const(entries_))
    if (entry.control) entry.control->raise();
}
