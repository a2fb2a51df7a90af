// The engine's plugin linked into the program itself, for a program that
// starts pages without loading a module.
#include <QtPlugin>

Q_IMPORT_PLUGIN(TEnginePlugin)
