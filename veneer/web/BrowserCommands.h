#pragma once

#include <QString>

class QWidget;
class TDesignFolders;
class TEmbeddedWB;

// Runs a command that every web view has on its own browser and that needs
// no engine: back, stop, forward, navigate, open and refresh. window owns
// the dialogs; local pages are found by the design's folders. False when the
// command is not one of them (print and save as are the engine's, see
// EngineCommands).
bool RunBrowserCommand(TEmbeddedWB& web, QWidget* window, const TDesignFolders& folders,
                       const QString& command, const QString& parameter);
