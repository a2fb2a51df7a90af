/*
 * Binds an action's three text keys to its fields; a button's key table nests this one, so the
 * action's record is read inside the button's.
 */
#include "objects/TBAction.h"

TBAction::TBAction(TDesignHost& owner) : TBKel(owner) {}

namespace {

using A = TBAction;
namespace K = KeyType;
const TKeyRule kActionKeys[] = {
    Key<K::Text, &A::Target>("Target", "", "the object the command goes to, by name"),
    Key<K::Text, &A::Command>("Command", "", "what the target does"),
    Key<K::Text, &A::Parameter>("Parameter", "", "what the command takes (placeholders expand)"),
};

}  // namespace

const TKeyTable TBAction::kKeys = KeyTable(kKind, kActionKeys);
