#pragma once

class QString;
class QWidget;
class TEmbeddedWB;

// The commands that need the engine, on a browser whose engine runs; window
// owns the dialogs. False when the command is not one of them.

// Those every web view has: print and save as.
bool RunEngineCommand(TEmbeddedWB& web, QWidget* window, const QString& command);
// Those of the main web view: copy, find, options, page and print set-up,
// properties and select all, and those every web view has.
bool RunMainEngineCommand(TEmbeddedWB& web, QWidget* window, const QString& command);
