#pragma once

#include <QList>

#include "TBKel.h"

class TBHookAction;

// A web view's hook list: match texts with their actions, in file order.
// The fire operations walk the hooks as many as there were when the walk
// began, and run the action of every hook that takes part in the event and
// matches its text, in list order.
class TBHooks : public TBKel {
  Q_OBJECT

 public:
  // Hook walks inside hook walks (an action that navigates) end this deep,
  // and a hook fires at most this often in a row for the same text when each
  // firing follows the one before within kChainMs (a hook whose action goes
  // to an address it matches itself, a step later).
  static constexpr int kMaxWalkDepth = 16;
  static constexpr qint64 kChainMs = 2000;

  explicit TBHooks(TDesignHost& owner);

  // Called on the "Object=Hooks" line; returns on the "end" that closes the list.
  void ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) override;

  int Count() const { return int(hooks_.size()); }
  const QString& MatchText(int i) const { return hooks_.at(i).match; }
  TBHookAction* HookAction(int i) const { return hooks_.at(i).action; }

  // The URL hooks of a navigation: each that fires sets cancel to its own
  // setting, so the last one decides. browser names the view for the trace.
  void FireUrlHooks(const QString& browser, const QString& url, bool& cancel);
  // The status hooks; true when a silent one fired.
  bool FireStatusHooks(const QString& browser, const QString& text);
  void FireTitleHooks(const QString& browser, const QString& title);

  // Whether a hook's text matches an event's text: fuzzy, a part of it
  // (never an empty part); else all of it. Letter case counts.
  static bool Matches(const QString& match, bool fuzzy, const QString& text);

 private:
  struct THook {
    QString match;
    TBHookAction* action;  // owned by the main window
    bool running = false;  // its action is running: it does not fire again inside
    // The chain of firings for one text, each soon after the one before.
    QString chainText;
    qint64 chainAt = 0;
    int chainLength = 0;
  };
  // Whether the hook may fire for the text now; counts the firing.
  bool TakeChainStep(THook& hook, const QString& text, const char* event);
  // Runs fired(action) after the action of every hook that takes part.
  template <class TakesPart, class Fired>
  void Walk(const char* event, const QString& browser, const QString& text, TakesPart takesPart,
            Fired fired);

  QList<THook> hooks_;
};
