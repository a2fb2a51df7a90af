// Fuzzes hook lists without an engine: the bytes choose a design of hooks
// (match texts, sources, fuzzy and cancel settings, actions that report new
// events or set states that append hooks) and a run of URL, status and
// title events with their cause steps. A simulated browser reports what a
// hook's action asks for: at once, inside the action (walks inside walks),
// or queued as the next event (a chain of steps). Whatever the bounds stop,
// the last matching URL hook decides the cancel flag and a matching silent
// status hook keeps the labels; walks and chains end at their bounds; the
// list never passes its bound.
#include <fuzzer/FuzzedDataProvider.h>

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>

#include "FuzzStart.h"
#include "base/DesignErrors.h"
#include "design/TDesignModel.h"
#include "objects/TBHookAction.h"
#include "objects/TBHooks.h"
#include "objects/TBMainWeb.h"
#include "web/TNavigationCause.h"

namespace {

QTemporaryDir* g_dir = nullptr;

constexpr int kMaxRecordHooks = 6;
constexpr int kMaxStateHooks = 2;
constexpr int kMaxStates = 3;
constexpr int kMaxEvents = 16;
// Hooks the events of one input may visit. Each walk visits a bounded list;
// but hooks that report at once inside their actions, all matching each
// other, run every order of themselves, and states append more hooks. A
// browser reports later, so its walks do not nest like that.
constexpr int kVisitBudget = 20000;

const char* const kTexts[] = {"", "a", "ab", "b", "http://x/a", "http://x/ab"};
const char* const kSources[] = {"URL",          "URL and Cancel", "Status Change", "Silent Status",
                                "Title Change", "Silent URL",     "title change",  ""};
const char kKinds[] = {'u', 's', 't'};

void Fail(const char* what) {
  qWarning("fuzz_hooks: %s", what);
  std::abort();
}

template <class T, size_t N>
T Pick(FuzzedDataProvider& in, const T (&table)[N]) {
  return table[in.ConsumeIntegralInRange<size_t>(0, N - 1)];
}

// A text from the small set that matches often, or any bytes on one line.
QByteArray Text(FuzzedDataProvider& in) {
  if (in.ConsumeBool()) return Pick(in, kTexts);
  QByteArray text = QByteArray::fromStdString(in.ConsumeRandomLengthString(24));
  text.replace('\r', ' ').replace('\n', ' ');
  return text;
}

// One hook record. Its action reports an event ("u", "s" or "t" and the
// text) through the edit "Log", sets or changes to a state, or does nothing.
QByteArrayList Hook(FuzzedDataProvider& in, int states) {
  QByteArrayList lines{"Hook=" + Text(in), "skipped line"};
  switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0:
      lines << "Target=Log"
            << "Command=Set Text"
            << "Parameter=" + QByteArray(1, Pick(in, kKinds)) + Text(in);
      break;
    case 1:
      lines << "Target=Main Dialog"
            << (in.ConsumeBool() ? "Command=Set State" : "Command=Change State")
            << "Parameter=S" + QByteArray::number(in.ConsumeIntegralInRange(0, states));
      break;
    default:
      break;
  }
  lines << QByteArray("Source=") + Pick(in, kSources) << (in.ConsumeBool() ? "Fuzzy=1" : "Fuzzy=0")
        << (in.ConsumeBool() ? "Cancel=1" : "Cancel=0") << "end";
  return lines;
}

QByteArrayList Hooks(FuzzedDataProvider& in, int most, int states) {
  QByteArrayList lines{"Object=Web", "Object=Hooks"};
  for (int n = in.ConsumeIntegralInRange(1, most); n > 0; --n) lines += Hook(in, states);
  return lines << "end"
               << "end";
}

QByteArray Design(FuzzedDataProvider& in) {
  const int states = in.ConsumeIntegralInRange(0, kMaxStates);
  QByteArrayList lines{"h", "", "Object=Edit", "Name=Log", "Style=Simple", "end"};
  lines += Hooks(in, kMaxRecordHooks, states);
  for (int i = 0; i < states; ++i) {
    lines << "Object=State"
          << "Name=S" + QByteArray::number(i);
    lines += Hooks(in, kMaxStateHooks, states);
    lines << "endState";
  }
  return lines.join("\r\n") + "\r\n";
}

bool TakesPart(char kind, const QString& source) {
  if (kind == 'u') return source.startsWith(QLatin1String("URL"));
  if (kind == 's') return source.contains(QLatin1String("Status"));
  return source == QLatin1String("Title Change");
}

bool Matches(const QString& match, bool fuzzy, const QString& text) {
  return fuzzy ? !match.isEmpty() && text.contains(match) : match == text;
}

struct TEvent {
  char kind;
  int cause;
  QString text;
};

// The browser that the hooks of the main web view hear from.
class TSimulatedBrowser {
 public:
  TSimulatedBrowser(TDesignModel& design, bool queued) : design_(design), queued_(queued) {
    auto* log = qobject_cast<QLineEdit*>(design.FindControl(QStringLiteral("Log")));
    if (!log) Fail("no edit for the log");
    QObject::connect(log, &QLineEdit::textChanged, log, [this, log](const QString& text) {
      if (text.isEmpty()) return;
      // Cleared at once, so that the same report twice is two reports.
      log->clear();
      Report({text.at(0).toLatin1(), TNavigationCause::Acting(), text.mid(1)});
    });
  }

  // An event from the user or the page, then the chain of events that
  // follows from it, each from the hook actions of the one before.
  void Run(const TEvent& event, bool cancel) {
    if (Spent()) return;
    Fire(event, cancel);
    for (int chain = 0; pending_ && !Spent(); ++chain) {
      if (chain >= TBHooks::kMaxChainSteps) Fail("a chain of hook steps did not end");
      const TEvent next = *pending_;
      pending_.reset();
      Fire(next, cancel);
    }
  }

 private:
  void Report(const TEvent& event) {
    if (queued_)
      pending_ = event;  // a browser follows the last address it was sent to
    else if (!Spent())
      Fire(event, false);
  }

  bool Spent() const { return visits_ <= 0; }

  void Fire(const TEvent& event, bool cancel) {
    if (++depth_ > TBHooks::kMaxWalkDepth + 1) Fail("walks inside walks did not end");
    TBHooks& hooks = *design_.MainWeb->Hooks;
    visits_ -= hooks.Count();
    // What the hooks there are now decide: the last URL hook that fires,
    // and any silent status hook.
    bool decided = event.kind == 'u' ? cancel : false;
    for (int i = 0; i < hooks.Count(); ++i) {
      const TBHookAction& action = *hooks.HookAction(i);
      if (!TakesPart(event.kind, action.Source) ||
          !Matches(hooks.MatchText(i), action.Fuzzy, event.text))
        continue;
      if (event.kind == 'u') decided = action.Cancel;
      if (event.kind == 's' && action.Source.contains(QLatin1String("Silent"))) decided = true;
    }
    const QString name = QStringLiteral("Main Web");
    bool result = cancel;
    if (event.kind == 'u')
      hooks.FireUrlHooks(name, event.cause, event.text, result);
    else if (event.kind == 's')
      result = hooks.FireStatusHooks(name, event.cause, event.text);
    else
      hooks.FireTitleHooks(name, event.cause, event.text);
    if (event.kind != 't' && result != decided) Fail("a bound let a hook's decision lapse");
    if (hooks.Count() > TBHooks::kMaxHooks) Fail("a hook list passed its bound");
    --depth_;
  }

  TDesignModel& design_;
  const bool queued_;
  int visits_ = kVisitBudget;
  int depth_ = 0;
  std::optional<TEvent> pending_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  g_dir = StartOffscreen(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const bool queued = in.ConsumeBool();
  QFile file(g_dir->filePath(QStringLiteral("Config.KEL")));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
  file.write(Design(in));
  file.close();
  TDesignModel design;
  try {
    design.LoadDesign(file.fileName());
  } catch (const EDesignError&) {
    return 0;  // fuzzed texts may break a record; the reader's own target covers that
  }
  TSimulatedBrowser browser(design, queued);
  for (int n = 0; n < kMaxEvents && in.remaining_bytes() > 0; ++n) {
    const char kind = Pick(in, kKinds);
    const int cause = in.ConsumeIntegralInRange(0, TBHooks::kMaxChainSteps + 2);
    const QString text = QString::fromLatin1(Text(in));
    browser.Run({kind, cause, text}, in.ConsumeBool());
  }
  return 0;
}
