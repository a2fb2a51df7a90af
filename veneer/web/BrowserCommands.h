#pragma once

#include <QString>

class QWidget;
class TEmbeddedWB;

// Runs a command that every web view has on its own browser: back, stop,
// forward, navigate, open, print, refresh and save as. window owns the
// dialogs. False when the command is not one of them.
bool RunBrowserCommand(TEmbeddedWB& web, QWidget* window, const QString& command,
                       const QString& parameter);
