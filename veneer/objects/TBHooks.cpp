#include "objects/TBHooks.h"

#include "base/TDesignLines.h"
#include "base/Trace.h"
#include "objects/ExecuteAction.h"
#include "objects/TBHookAction.h"
#include "web/TNavigationCause.h"

namespace {

int walkDepth = 0;

// Counts a walk in and out, whatever way it leaves.
struct TWalkDepth {
  TWalkDepth() { ++walkDepth; }
  ~TWalkDepth() { --walkDepth; }
};

}  // namespace

TBHooks::TBHooks(TDesignHost& owner) : TBKel(owner) {}

namespace {

// A hook list's own lines are its "Hook" lines; their actions are records
// of their own (the list's reader skips every other line).
const TKeyRule kHookListKeys[] = {
    ReaderKey<KeyType::Text>(TBHookAction::kKind, "",
                             "a hook on this text: the next line is passed over, then its Hook "
                             "record follows")};

}  // namespace

const TKeyTable TBHooks::kKeys = WithEntries(KeyTable(kKind, kHookListKeys), &TBHookAction::kKeys);

void TBHooks::ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) {
  int dropped = 0;
  const QLatin1String end(kRecordEnd);
  for (++cursor; lines.Line(cursor) != end; ++cursor) {
    const QString line = lines.Line(cursor);
    if (KeyOf(line) != QLatin1String(TBHookAction::kKind)) continue;
    ++cursor;  // the line after a "Hook" line is not read
    if (Count() >= kMaxHooks) {
      // The hook's own lines are passed over up to its "end".
      while (lines.Line(++cursor) != end) {
      }
      ++dropped;
      continue;
    }
    auto* action = new TBHookAction(Owner());
    hooks_.append({ValueOf(line), action});
    action->ReadRecord(lines, cursor, mode);
  }
  if (dropped > 0)
    TraceError("hook", QStringLiteral("a hook list holds at most %1 hooks; %2 more were dropped")
                           .arg(kMaxHooks)
                           .arg(dropped));
}

bool TBHooks::Matches(const QString& match, bool fuzzy, const QString& text) {
  if (fuzzy) return !match.isEmpty() && text.contains(match, Qt::CaseSensitive);
  return match == text;
}

QString TBHooks::Bound(const THook& hook, int step) const {
  // Inside its own action the hook is already deciding this event.
  if (hook.running) return QStringLiteral("running");
  if (walkDepth > kMaxWalkDepth)
    return QStringLiteral("hooks fire inside hooks %1 deep").arg(kMaxWalkDepth);
  if (step > kMaxChainSteps)
    return QStringLiteral("the event follows from %1 hook actions in a row").arg(kMaxChainSteps);
  return QString();
}

template <class TakesPart, class Fired>
void TBHooks::Walk(const char* event, const QString& browser, int cause, const QString& text,
                   TakesPart takesPart, Fired fired) {
  const TWalkDepth depth;
  const int step = cause + 1;
  // Hooks that a state appends during the walk take part from the next event.
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    // The list may grow while an action runs; entries stay where they are.
    TBHookAction* action = hooks_[i].action;
    if (!takesPart(action->Events()) || !Matches(hooks_[i].match, action->Fuzzy, text)) continue;
    const QString bound = Bound(hooks_[i], step);
    if (bound.isEmpty()) {
      hooks_[i].running = true;
      const TNavigationCause::TActing acting(step);
      ExecuteAction(*action);
      hooks_[i].running = false;
    } else if (!hooks_[i].running) {
      TraceError("hook", QStringLiteral("the %1 hook \"%2\" of %3 does not run its action: %4")
                             .arg(QLatin1String(event), hooks_[i].match, browser, bound));
    }
    fired(*action);
    Trace("hook", {{"browser", browser},
                   {"event", QLatin1String(event)},
                   {"text", text},
                   {"match", hooks_[i].match},
                   {"cancel", action->Cancel ? "1" : "0"},
                   {"ran", bound.isEmpty() ? "1" : "0"}});
  }
}

void TBHooks::FireUrlHooks(const QString& browser, int cause, const QString& url, bool& cancel) {
  Walk(
      "url", browser, cause, url, [](const TBHookAction::TEvents& events) { return events.url; },
      [&cancel](const TBHookAction& action) { cancel = action.Cancel; });
}

bool TBHooks::FireStatusHooks(const QString& browser, int cause, const QString& text) {
  bool silent = false;
  Walk(
      "status", browser, cause, text,
      [](const TBHookAction::TEvents& events) { return events.status; },
      [&silent](const TBHookAction& action) {
        if (action.Events().silent) silent = true;
      });
  return silent;
}

void TBHooks::FireTitleHooks(const QString& browser, int cause, const QString& title) {
  Walk(
      "title", browser, cause, title,
      [](const TBHookAction::TEvents& events) { return events.title; }, [](const TBHookAction&) {});
}
