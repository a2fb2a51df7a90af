#pragma once

#include <QString>

class TWebPanel;

// Runs a command of the main web view on a browsing area's browser; false
// when the command is not one of them. The last title names new favourites.
bool RunMainWebCommand(TWebPanel& panel, const QString& lastTitle, const QString& command,
                       const QString& parameter);
