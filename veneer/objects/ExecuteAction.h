#pragma once

class TBAction;

// Runs an action: its command on its target (the main dialog, the main web
// view, or a tool web view, panel or address edit by name). A command that
// does not apply does nothing, and no error leaves it.
void ExecuteAction(const TBAction& action);
