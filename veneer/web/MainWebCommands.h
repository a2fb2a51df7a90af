#pragma once

#include <QString>

class TDesignFolders;
class TWebPanel;

// Runs a command of the main web view that needs no engine on a browsing
// area's browser; false when the command is not one of them (the engine's
// are in EngineCommands). The last title names new favourites; local pages
// are found by the design's folders.
bool RunMainWebCommand(TWebPanel& panel, const TDesignFolders& folders, const QString& lastTitle,
                       const QString& command, const QString& parameter);
