/*
 * Runs a secondary browser view from its design record. Reading the record stores values and
 * applies several of them to the browser at once; StateRecordRead then places the browser from the
 * bounds and anchors left by those keys. Later, main-frame navigations either stay here and update
 * the address boxes or are handed to the main web view. The record setters also work without a
 * browser, in which case they only keep their values.
 */
#include "objects/TBToolWeb.h"

#include <QTimer>
#include <algorithm>
#include <climits>
#include <utility>

#include "base/TDesignLines.h"
#include "base/Trace.h"
#include "objects/DesignControls.h"
#include "objects/PlaceKeys.h"
#include "objects/TBHooks.h"
#include "objects/TBMainWeb.h"
#include "objects/TDesignHost.h"
#include "skin/TAnchoring.h"
#include "skin/UKelForm.h"
#include "web/BrowserCommands.h"
#include "web/TEmbeddedWB.h"
#include "web/TEngineSide.h"

TBToolWeb::TBToolWeb(TDesignHost& owner, TEmbeddedWB* browser)
    : TBWebView(owner, browser), ReloadTimer(new QTimer(this)) {
  // SetReload can still start the timer without a browser, but its ticks then reach nothing.
  if (!browser) return;
  // The reload waits while nobody can see the page.
  connect(ReloadTimer, &QTimer::timeout, this, [this] {
    if (Browser->Seen())
      Browser->Refresh();
    else
      reloadDue_ = true;
  });
  // However many ticks passed while the page was hidden, the exchange clears the flag, so a single
  // refresh makes up for them all.
  connect(browser, &TEmbeddedWB::SeenChanged, this, [this](bool seen) {
    if (seen && std::exchange(reloadDue_, false)) Browser->Refresh();
  });
}

QWidget* TBToolWeb::Control() const {
  return Browser;
}

bool TBToolWeb::RunCommand(const QString& command, const QString& parameter) {
  if (!Browser) return TBWebView::RunCommand(command, parameter);
  if (RunBrowserCommand(*Browser, Browser->window(), Owner().Folders, command, parameter))
    return true;
  // The engine's own commands come last and only once it has started; until then a command unknown
  // to the first set yields false.
  return Browser->EngineStarted() &&
         EngineModule()->RunBrowserCommand(*Browser, Browser->window(), command);
}

bool TBToolWeb::GoesAhead(const TNavigationRequest& request, bool cancelled) {
  // Frame navigations and cancelled pages leave here early, so they neither use up SkipForward nor
  // change the address boxes.
  if (!request.mainFrame || cancelled) return !cancelled;
  const QString address = request.url.toString();
  TEmbeddedWB* main = Owner().MainWeb ? Owner().MainWeb->Browser : nullptr;
  bool cancel = false;
  // All four conditions must hold: with no main browser, for instance, a page the user opens loads
  // in this view even if Forward is set.
  if (Forward && !SkipForward && request.byUser && main) {
    Trace("forward", {{"browser", Name()}, {"url", address}});
    cancel = true;
    main->Navigate(request.url);
  }
  SkipForward = false;
  // A forwarded page never loads here, so the boxes bound to this view keep their address.
  if (!cancel) FollowAddress(address);
  return !cancel;
}

TWindowOpening TBToolWeb::CreateWindow(const TWindowRequest&) {
  Trace("window-request", {{"browser", Name()}, {"kind", "new"}, {"outcome", "cancel"}});
  return {};
}

namespace {

using T = TBToolWeb;
namespace K = KeyType;
const TKeyRule kToolWebKeys[] = {
    Key<K::Text, &T::SetNameAtLoad>("Name", "", "the name actions and hooks give it").LoadOnly(),
    Key<K::Text, &T::SetParentByName>("Parent", "", "the object whose control it stands on")
        .LoadOnly(),
    Key<K::Text, &T::StartPage>("Startpage", "", "the page it opens first (placeholders expand)"),
    Key<K::Integer, &T::SetReload>("Reload", "0", "seconds between reloads; 0 or less: none"),
    Key<K::Integer, ReadZOrderKey>("ZOrder", "", "its place in the stacking order"),
    Key<K::Boolean, &T::Forward>("Forward", "0",
                                 "pages its user opens go to the main web view instead"),
    Key<K::Anchors, StoreAlignment<&T::Alignment, &T::Anchors>>(
        "Alignment", "left,top", "the main window's edges the view keeps to"),
    Key<K::Boolean, &T::SetVisible>("Visible", "1", "shown"),
    Key<K::Boolean, &T::SetScrollBars>("ScrollBars", "1", "pages show their scroll bars"),
};
const TKeyTable* const kToolWebShared[] = {&kPlaceKeys<&T::Top, &T::Left>,
                                           &kSizeKeys<&T::Width, &T::Height>};

}  // namespace

const TKeyTable TBToolWeb::kKeys =
    WithSubRecord(KeyTable(kKind, kToolWebKeys, kToolWebShared), &TBHooks::kKeys);

void TBToolWeb::SetNameAtLoad(const QString& name) {
  RegisterName(name);
  if (Browser) Browser->SetBrowserName(name);
}

void TBToolWeb::SetParentByName(const QString& name) {
  // The name is kept even when there is no browser or no such control.
  ParentName = name;
  QWidget* browser = Control();
  if (!browser) return;
  // A name that gives no control leaves the browser where nobody sees it.
  QWidget* parent = Owner().FindControl(name);
  // A record that names its own view as parent finds this same browser, and a widget cannot be its
  // own parent.
  if (!parent || parent == browser) return;
  browser->setParent(parent);
  browser->setVisible(Visible);  // a new parent hides a widget until it is shown again
}

void TBToolWeb::SetReload(int seconds) {
  if (seconds <= 0) {
    ReloadTimer->stop();
    return;
  }
  // The timer counts milliseconds in an int, so the seconds are capped at 2147483 before
  // multiplying; 3000000 would otherwise overflow. Starting a running timer begins its interval
  // anew.
  ReloadTimer->start(std::min(seconds, INT_MAX / 1000) * 1000);
}

void TBToolWeb::SetVisible(bool visible) {
  // Stored before the browser is touched, because SetParentByName reads it to show the browser
  // again after a move.
  Visible = visible;
  if (QWidget* browser = Control()) browser->setVisible(visible);
}

void TBToolWeb::SetScrollBars(bool on) {
  ScrollBars = on;
  ApplyScrollBars(on);
}

QString TBToolWeb::StartPageUrl() const {
  return ExpandParameter(StartPage);
}

void TBToolWeb::StateRecordRead() {
  QWidget* browser = Control();
  if (!browser) return;
  QWidget* parent = browser->parentWidget();
  // A browser still in the control holder was given no usable parent, so it is neither placed nor
  // anchored.
  if (!parent || parent == Owner().ControlHolder()) return;
  browser->setGeometry(BoundsOn(parent));
  // From here on the browser keeps its distances as its parent changes size.
  TAnchoring::Of(parent).Anchor(browser, Anchors);
}

QRect TBToolWeb::BoundsOn(const QWidget* parent) const {
  // In a headless design MainForm is null too; the first test keeps a null parent from matching
  // it.
  if (parent && parent == Owner().MainForm())
    return PlaceBothAxes(Owner(), Anchors, {Left, Top, Width, Height});
  // Negative sizes become 0 here: a Width of -5 gives an empty rectangle at Left, Top.
  return QRect(Left, Top, std::max(Width, 0), std::max(Height, 0));
}
