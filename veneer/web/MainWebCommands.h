#pragma once

#include <QString>

class TKVBuilder;

// Runs a command of the main web view on a window's browser; false when the
// command is not one of them.
bool RunMainWebCommand(TKVBuilder& window, const QString& command, const QString& parameter);
