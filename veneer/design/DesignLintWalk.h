#pragma once

#include <QList>
#include <QString>

class TDesignHost;
class TDesignLines;
struct TDesignKind;

// The records of a design file with the lines they stand on, read the way
// the loader and the state application read them; for the design checks.

struct TLintKey {
  int line;
  QString key;
  QString value;
};

// A button's action, or a hook's.
struct TLintAction {
  int line;  // the line of its target, or where it opens without one
  QString target;
  QString command;
  QString parameter;
};

struct TLintRecord {
  const TDesignKind* kind;
  int line;      // the opening line
  bool inState;  // read when a state is applied, not at load
  QList<TLintKey> keys;
  QList<TLintAction> actions;
};

struct TLintState {
  int line;
  QString name;
};

struct TLintDesign {
  QList<TLintRecord> records;
  QList<TLintState> states;
};

// Reads the records of a design that has loaded and whose states apply;
// every walk stops at the last line all the same.
TLintDesign WalkDesign(const TDesignHost& design, const TDesignLines& lines);
