#pragma once

class EDesignError;

// Settles the environment before the application object exists: Chromium's
// sandbox (off only when running as root), the X11 platform on a Wayland
// desktop, and a headless platform when there is no display at all.
void PrepareProgramStart();

// Whether the application has a display to show windows on.
bool HasDisplay();

// Prints the error to stderr and, when there is a display, shows it in a
// message box. At the start the program then ends; while it runs (a state
// that cannot be applied) it goes on.
void ReportDesignError(const EDesignError& error);
