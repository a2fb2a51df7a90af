// The engine's parts linked into the program itself, for a program that
// starts pages without loading a module.
#include "TEngineParts.h"

namespace {

TEngineParts parts;
[[maybe_unused]] const bool linked = (LinkEngineModule(&parts), true);

}  // namespace
