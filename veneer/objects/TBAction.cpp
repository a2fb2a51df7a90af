/*
 * Keeps an action as three plain texts filled through the key table; ExecuteAction reads them anew
 * at each run.
 */
#include "TBAction.h"

TBAction::TBAction(TDesignHost& owner) : TBKel(owner) {}

namespace {

using A = TBAction;
using V = TValueType;
const TKeyRule kActionKeys[] = {
    {"Target", V::Text, false, Store<&A::Target>},
    {"Command", V::Text, false, Store<&A::Command>},
    {"Parameter", V::Text, false, Store<&A::Parameter>},
};

}  // namespace

const TKeyTable TBAction::kKeys = KeyTable("Action", kActionKeys);
