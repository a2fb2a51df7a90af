#pragma once

// Whether the machine has processors to spare beside the work the user
// waits for at start-up. The engine's start keeps about two busy; with fewer
// than four, work started beside it only takes time from it and is better
// done after it.
bool StartsHaveSpareCores();
