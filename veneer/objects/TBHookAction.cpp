/*
 * Adds a hook's settings to an action and turns the words of its Source into event flags when it
 * is set.
 */
#include "TBHookAction.h"

TBHookAction::TBHookAction(TDesignHost& owner) : TBAction(owner) {}

void TBHookAction::SetSource(const QString& source) {
  Source = source;
  // One source can raise several flags: "Silent Status" sets status and silent, while "Title
  // Change" sets title alone.
  events_.url = source.startsWith(QLatin1String("URL"));
  events_.status = source.contains(QLatin1String("Status"));
  events_.silent = source.contains(QLatin1String("Silent"));
  events_.title = source == QLatin1String("Title Change");
}

namespace {

using H = TBHookAction;
using V = TValueType;
const TKeyRule kHookActionKeys[] = {
    {"Fuzzy", V::Boolean, false, Store<&H::Fuzzy>},
    {"Cancel", V::Boolean, false, Store<&H::Cancel>},
    {"Source", V::Text, false, Call<&H::SetSource>},
};

}  // namespace

const TKeyTable TBHookAction::kKeys = KeyTable("Hook", kHookActionKeys, &TBAction::kKeys);
