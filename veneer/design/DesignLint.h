#pragma once

#include <QList>
#include <QString>

class TDesignHost;
class TDesignLines;

// What a design that reads without an error still probably gets wrong: files
// the browser would not find, actions aimed at nothing, states nothing
// switches to, names taken twice, keys that do nothing where they stand and
// controls placed off their skin.
struct TLintWarning {
  int line;  // 1-based, in the design file
  QString text;
};

// The warnings about the design that was loaded from lines into design, in
// the order of their lines.
QList<TLintWarning> LintDesign(const TDesignHost& design, const TDesignLines& lines);
