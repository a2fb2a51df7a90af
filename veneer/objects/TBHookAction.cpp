/*
 * Adds a hook's own settings to an action and turns its source text into event flags, which a hook
 * list tests on each walk instead of searching the text again.
 */
#include "objects/TBHookAction.h"

TBHookAction::TBHookAction(TDesignHost& owner) : TBAction(owner) {}

void TBHookAction::SetSource(const QString& source) {
  Source = source;
  // The tests are case-sensitive and independent: "Status Silent" sets status and silent, while
  // "URL Status" hears both navigations and status texts. "Title Change" must match whole.
  events_.url = source.startsWith(QLatin1String("URL"));
  events_.status = source.contains(QLatin1String("Status"));
  events_.silent = source.contains(QLatin1String("Silent"));
  events_.title = source == QLatin1String("Title Change");
}

namespace {

using H = TBHookAction;
namespace K = KeyType;
const TKeyRule kHookActionKeys[] = {
    Key<K::Boolean, &H::Fuzzy>("Fuzzy", "0", "the hook's text may be any part of the event's"),
    Key<K::Boolean, &H::Cancel>("Cancel", "0", "a URL hook stops the navigation"),
    Key<K::Text, &H::SetSource>("Source", "",
                                "URL... hears navigations, ...Status... status texts (with "
                                "Silent the labels keep theirs), Title Change titles"),
};
const TKeyTable* const kHookActionShared[] = {&TBAction::kKeys};

}  // namespace

const TKeyTable TBHookAction::kKeys = KeyTable(kKind, kHookActionKeys, kHookActionShared);
