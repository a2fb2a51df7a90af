#pragma once

// Whether the X server the program shows on renders OpenGL directly, on a
// graphics device: it offers DRI3 or DRI2 (Mesa's drivers) or NVIDIA's GLX.
// Without any of them (Xvfb, most remote desktops, a virtual machine's
// display) OpenGL can only be rendered in software. Asks the server on the
// application's connection. True where it cannot tell: no X display, or a
// build without X.
bool XServerRendersDirectly();
