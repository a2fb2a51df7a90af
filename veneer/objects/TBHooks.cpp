#include "TBHooks.h"

#include <QElapsedTimer>

#include "ExecuteAction.h"
#include "TBHookAction.h"
#include "TDesignLines.h"
#include "Trace.h"

namespace {

int walkDepth = 0;

qint64 Now() {
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  return clock.elapsed();
}

// Counts a walk in and out, whatever way it leaves.
struct TWalkDepth {
  TWalkDepth() { ++walkDepth; }
  ~TWalkDepth() { --walkDepth; }
};

}  // namespace

TBHooks::TBHooks(TDesignHost& owner) : TBKel(owner) {}

void TBHooks::ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) {
  for (++cursor; lines.Line(cursor) != QLatin1String("end"); ++cursor) {
    const QString line = lines.Line(cursor);
    if (KeyOf(line) != QLatin1String("Hook")) continue;
    auto* action = new TBHookAction(Owner());
    THook hook;
    hook.match = ValueOf(line);
    hook.action = action;
    hooks_.append(hook);
    ++cursor;  // the line after a "Hook" line is not read
    action->ReadRecord(lines, cursor, mode);
  }
}

bool TBHooks::Matches(const QString& match, bool fuzzy, const QString& text) {
  if (fuzzy) return !match.isEmpty() && text.contains(match, Qt::CaseSensitive);
  return match == text;
}

template <class TakesPart, class Fired>
void TBHooks::Walk(const char* event, const QString& browser, const QString& text,
                   TakesPart takesPart, Fired fired) {
  if (walkDepth >= kMaxWalkDepth) {
    TraceError("hook", QStringLiteral("hooks fire inside hooks %1 deep; the %2 event of %3 is "
                                      "not given to the hooks")
                           .arg(kMaxWalkDepth)
                           .arg(QLatin1String(event), browser));
    return;
  }
  const TWalkDepth depth;
  // Hooks that a state appends during the walk take part from the next event.
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    // The list may grow while an action runs; entries stay where they are.
    TBHookAction* action = hooks_[i].action;
    if (hooks_[i].running || !takesPart(action->Source) ||
        !Matches(hooks_[i].match, action->Fuzzy, text) || !TakeChainStep(hooks_[i], text, event))
      continue;
    hooks_[i].running = true;
    ExecuteAction(*action);
    hooks_[i].running = false;
    fired(*action);
    Trace("hook", {{"browser", browser},
                   {"event", QLatin1String(event)},
                   {"text", text},
                   {"match", hooks_[i].match},
                   {"cancel", action->Cancel ? "1" : "0"}});
  }
}

bool TBHooks::TakeChainStep(THook& hook, const QString& text, const char* event) {
  const qint64 now = Now();
  if (text == hook.chainText && now - hook.chainAt <= kChainMs) {
    if (hook.chainLength >= kMaxWalkDepth) {
      TraceError("hook", QStringLiteral("the %1 hook \"%2\" fired %3 times in a row for the same "
                                        "text; it rests for a while")
                             .arg(QLatin1String(event), hook.match)
                             .arg(kMaxWalkDepth));
      return false;
    }
    ++hook.chainLength;
  } else {
    hook.chainText = text;
    hook.chainLength = 1;
  }
  hook.chainAt = now;
  return true;
}

void TBHooks::FireUrlHooks(const QString& browser, const QString& url, bool& cancel) {
  Walk(
      "url", browser, url,
      [](const QString& source) { return source.startsWith(QLatin1String("URL")); },
      [&cancel](const TBHookAction& action) { cancel = action.Cancel; });
}

bool TBHooks::FireStatusHooks(const QString& browser, const QString& text) {
  bool silent = false;
  Walk(
      "status", browser, text,
      [](const QString& source) { return source.contains(QLatin1String("Status")); },
      [&silent](const TBHookAction& action) {
        if (action.Source.contains(QLatin1String("Silent"))) silent = true;
      });
  return silent;
}

void TBHooks::FireTitleHooks(const QString& browser, const QString& title) {
  Walk(
      "title", browser, title,
      [](const QString& source) { return source == QLatin1String("Title Change"); },
      [](const TBHookAction&) {});
}
