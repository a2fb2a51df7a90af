#pragma once

class EDesignError;

// Settles the environment before the application object exists: Chromium's
// sandbox (off only when running as root), the X11 platform on a Wayland
// desktop, and a headless platform when there is no display at all.
// Returns whether a display is there to show windows on.
bool PrepareProgramStart();

// Prints the error to stderr and, when there is a display, shows it in a
// message box.
void ReportDesignError(const EDesignError& error, bool hasDisplay);

// An error while the program runs (a state that cannot be applied): printed,
// and shown when there is a display; the program goes on.
void ReportRuntimeError(const EDesignError& error);
