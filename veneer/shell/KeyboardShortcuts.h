#pragma once

class TKVBuilder;

// The keys of a desktop browser, for the window's main web view, wherever
// the focus is in the window (its page or its skin): F5 and Ctrl+R reload,
// Esc stops a load, Alt+Left and Alt+Right go back and forward, Ctrl+F
// finds in the page, Ctrl+P prints with the dialog, Ctrl+plus, Ctrl+minus
// and Ctrl+0 zoom, and Ctrl+L puts the focus in the first address box bound
// to the main web view, its text selected. Each runs the command a design's
// action of that name runs. A key that the page takes for itself first (a
// text field's own keys) stays the page's.
void AddKeyboardShortcuts(TKVBuilder& window);
