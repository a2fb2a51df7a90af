#pragma once

class QWidget;

// Where the engine's views draw through OpenGL, Qt draws the whole window
// that shows them that way, on a surface made for it. A window made as a
// plain one is made anew by Qt as the first such view goes into it: the
// window manager places it anew and what the user was doing with it is
// lost. Where the user has chosen OpenGL for the views (ViewRenderer.h), a
// skinned window is made ready for them before its first frame: passed
// window, before it is first shown, draws on a surface that OpenGL-drawn
// views can join.
void PrepareForOpenGlViews(QWidget& window);
