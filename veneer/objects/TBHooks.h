#pragma once

#include <QList>

#include "objects/TBKel.h"

class TBHookAction;

// A web view's hook list: match texts with their actions, in file order.
// The fire operations walk the hooks as many as there were when the walk
// began, and run the action of every hook that takes part in the event and
// matches its text, in list order.
//
// Hooks that set themselves off (an action that goes to an address its own
// hook matches, a refresh of a page whose title a hook watches) are stopped
// by three bounds: a hook does not run again inside its own action, walks
// inside walks end kMaxWalkDepth deep, and an event that follows from
// kMaxChainSteps hook actions in a row (see TNavigationCause) runs no action.
// A stopped hook still counts as fired for what it decides: a URL hook still
// cancels, a silent status hook still keeps the labels. A bound never lets
// through what the hook would have stopped.
class TBHooks : public TBKel {
  Q_OBJECT

 public:
  static constexpr int kMaxWalkDepth = 16;
  static constexpr int kMaxChainSteps = 16;
  // A list grows by every state that re-reads its record; past this many
  // hooks further ones are dropped.
  static constexpr int kMaxHooks = 10000;

  explicit TBHooks(TDesignHost& owner);

  // Read by the list's own reader below; the table says which lines it takes.
  static const TKeyTable kKeys;
  // A hook list stands inside a web view's record.
  static constexpr char kKind[] = "Hooks";

  // Called on the "Object=Hooks" line; returns on the "end" that closes the list.
  void ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) override;

  int Count() const { return int(hooks_.size()); }
  const QString& MatchText(int i) const { return hooks_.at(i).match; }
  TBHookAction* HookAction(int i) const { return hooks_.at(i).action; }

  // The URL hooks of a navigation: each that fires sets cancel to its own
  // setting, so the last one decides. browser names the view for the trace;
  // cause is the hook step the event follows from (0: the user or the page).
  void FireUrlHooks(const QString& browser, int cause, const QString& url, bool& cancel);
  // The status hooks; true when a silent one fired.
  bool FireStatusHooks(const QString& browser, int cause, const QString& text);
  void FireTitleHooks(const QString& browser, int cause, const QString& title);

  // Whether a hook's text matches an event's text: fuzzy, a part of it
  // (never an empty part); else all of it. Letter case counts.
  static bool Matches(const QString& match, bool fuzzy, const QString& text);

 private:
  struct THook {
    QString match;
    TBHookAction* action;  // owned by the main window
    bool running = false;  // its action is running: it does not fire again inside
  };
  // Why the hook's action may not run now; empty when it may.
  QString Bound(const THook& hook, int step) const;
  // Runs fired(action) for every hook that takes part and matches, after
  // its action where no bound stops that.
  template <class TakesPart, class Fired>
  void Walk(const char* event, const QString& browser, int cause, const QString& text,
            TakesPart takesPart, Fired fired);

  QList<THook> hooks_;
};
