#pragma once

class TKVBuilder;

// Tab and Shift+Tab in a skinned window: its buttons and edits in the order
// of their records, then the main web view's page, then round again. Only
// what can take the focus now counts (shown, enabled, not a button that
// moves or sizes the window). Buttons get the focus only from this walk. From anything else in the
// window (a tool web view) the walk starts afresh. False when there is nothing to walk to.
bool MoveFocus(TKVBuilder& window, bool next);
