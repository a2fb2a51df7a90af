// A key row whose handler takes a value of another type than its key's
// must not compile: built with VENEER_KEY_MISMATCH, a text key bound to a
// setter of a flag, which would otherwise read every value as false.
#include "objects/TBLabel.h"

#ifdef VENEER_KEY_MISMATCH
using TShown = KeyType::Text;
#else
using TShown = KeyType::Boolean;
#endif

extern const TKeyRule kShownRow;
constexpr TKeyRule kShownRow = Key<TShown, &TBLabel::SetVisible>("Visible", "1", "shown");
