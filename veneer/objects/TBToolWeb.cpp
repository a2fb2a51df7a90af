#include "TBToolWeb.h"

#include <QHash>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <functional>

#include "BrowserCommands.h"
#include "DesignControls.h"
#include "TAnchoring.h"
#include "TBHooks.h"
#include "TBMainWeb.h"
#include "TDesignHost.h"
#include "TDesignLines.h"
#include "TEmbeddedWB.h"
#include "Trace.h"
#include "UKelForm.h"
#include "WebRouting.h"

TBToolWeb::TBToolWeb(TDesignHost& owner)
    : TBKel(owner),
      ReloadTimer(new QTimer(this)),
      Hooks(new TBHooks(owner)),
      Browser(owner.CreateBrowser()) {
  connect(ReloadTimer, &QTimer::timeout, this, [this] {
    if (Browser) Browser->Refresh();
  });
  if (Browser) ConnectBrowser();
}

void TBToolWeb::ConnectBrowser() {
  // What still asks for a window (a click on a link into a new window) is
  // refused below.
  connect(Browser, &TEmbeddedWB::BeforeNavigate2, this, &TBToolWeb::WebBeforeNavigate2);
  connect(Browser, &TEmbeddedWB::SameDocumentNavigation, this,
          [this](const QUrl& url) { RouteSameDocument(Route(), url.toString()); });
  connect(Browser, &QWebEngineView::titleChanged, this, &TBToolWeb::WebTitleChange);
  connect(Browser, &TEmbeddedWB::StatusTextChange, this, &TBToolWeb::WebStatusChange);
  connect(Browser, &TEmbeddedWB::CommandStateChange, this, &TBToolWeb::WebCommandStateChange);
  connect(Browser, &TEmbeddedWB::NewWindow2, this, &TBToolWeb::WebNewWindow2);
}

void TBToolWeb::ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) {
  ReadLines(lines, cursor, mode, QStringLiteral("Object=Hooks"), Hooks);
}

namespace {

using TToolWebKey = std::function<void(TBToolWeb&, const QString& value, TReadMode mode)>;

// What each key of the record does.
const QHash<QString, TToolWebKey>& ToolWebKeys() {
  using T = TBToolWeb;
  using V = const QString&;
  static const QHash<QString, TToolWebKey> keys = {
      {QStringLiteral("Name"), [](T& t, V v, TReadMode m) { t.ReadName(v, m); }},
      {QStringLiteral("Parent"), [](T& t, V v, TReadMode m) { t.ReadParent(v, m); }},
      {QStringLiteral("Top"), [](T& t, V v, TReadMode) { t.Top = StrToExtent(v); }},
      {QStringLiteral("Left"), [](T& t, V v, TReadMode) { t.Left = StrToExtent(v); }},
      {QStringLiteral("Width"), [](T& t, V v, TReadMode) { t.Width = StrToExtent(v); }},
      {QStringLiteral("Height"), [](T& t, V v, TReadMode) { t.Height = StrToExtent(v); }},
      {QStringLiteral("Startpage"), [](T& t, V v, TReadMode) { t.StartPage = v; }},
      {QStringLiteral("Reload"), [](T& t, V v, TReadMode) { t.SetReload(StrToInt(v)); }},
      {QStringLiteral("ZOrder"), [](T& t, V v, TReadMode) { t.SetZOrder(StrToInt(v)); }},
      {QStringLiteral("Forward"), [](T& t, V v, TReadMode) { t.Forward = StrToBool(v); }},
      {QStringLiteral("Alignment"), [](T& t, V v, TReadMode) { t.SetAlignment(v); }},
      {QStringLiteral("Visible"), [](T& t, V v, TReadMode) { t.SetVisible(StrToBool(v)); }},
      {QStringLiteral("ScrollBars"), [](T& t, V v, TReadMode) { t.SetScrollBars(StrToBool(v)); }},
  };
  return keys;
}

}  // namespace

void TBToolWeb::ApplyLine(const QString& line, TReadMode mode) {
  if (const auto apply = ToolWebKeys().value(KeyOf(line))) apply(*this, ValueOf(line), mode);
}

void TBToolWeb::ReadName(const QString& name, TReadMode mode) {
  RegisterName(name, mode);
  if (Browser && mode == kModeLoad) Browser->SetBrowserName(name);
}

void TBToolWeb::ReadParent(const QString& name, TReadMode mode) {
  if (mode != kModeLoad) return;
  ParentName = name;
  if (!Browser) return;
  // A name that gives no control leaves the browser where nobody sees it.
  QWidget* parent = Owner().FindControl(name);
  if (!parent || parent == Browser) return;
  Browser->setParent(parent);
  Browser->setVisible(Visible);  // a new parent hides a widget until it is shown again
}

void TBToolWeb::SetReload(int seconds) {
  if (seconds <= 0) {
    ReloadTimer->stop();
    return;
  }
  ReloadTimer->start(std::min(seconds, INT_MAX / 1000) * 1000);
}

void TBToolWeb::SetZOrder(int number) {
  if (Browser) Owner().Orderer.AddControl(Browser, number);
}

void TBToolWeb::SetAlignment(const QString& alignment) {
  Alignment = alignment;
  anchors_ = AnchorsFromValue(alignment);
}

void TBToolWeb::SetVisible(bool visible) {
  Visible = visible;
  if (Browser) Browser->setVisible(visible);
}

void TBToolWeb::SetScrollBars(bool on) {
  ScrollBars = on;
  if (Browser) Browser->SetScrollBars(on);
}

QWidget* TBToolWeb::Control() const {
  return Browser;
}

TPlaceholderValue TBToolWeb::PlaceholderProperty(const QString& property) const {
  if (property == QLatin1String("url") && Browser) return {Browser->LocationURL(), true};
  return {};
}

QString TBToolWeb::StartPageUrl() const {
  return ExpandParameter(StartPage);
}

void TBToolWeb::StateRecordRead() {
  if (!Browser) return;
  QWidget* parent = Browser->parentWidget();
  if (!parent || parent == Owner().ControlHolder()) return;
  Browser->setGeometry(BoundsOn(parent));
  // From here on the browser keeps its distances as its parent changes size.
  TAnchoring::Of(parent).Anchor(Browser, anchors_);
}

QRect TBToolWeb::BoundsOn(const QWidget* parent) const {
  if (parent && parent == Owner().MainForm())
    return PlaceBothAxes(Owner(), anchors_, {Left, Top, Width, Height});
  return QRect(Left, Top, std::max(Width, 0), std::max(Height, 0));
}

bool TBToolWeb::RunCommand(const QString& command, const QString& parameter) {
  return Browser && RunBrowserCommand(*Browser, Browser->window(), command, parameter);
}

void TBToolWeb::WebBeforeNavigate2(const QUrl& url, const QString& frame, bool byUser,
                                   bool* cancel) {
  const QString address = url.toString();
  *cancel = RouteNavigation(Route(), address);
  // A frame's navigation stays in the view; so do the start page and what
  // the view's own scripts or the design open in it.
  if (!frame.isEmpty() || *cancel) return;
  TEmbeddedWB* main = Owner().MainWeb ? Owner().MainWeb->Browser : nullptr;
  if (Forward && !SkipForward && byUser && main) {
    Trace("forward", {{"browser", Name()}, {"url", address}});
    *cancel = true;
    main->Navigate(url);
  }
  SkipForward = false;
  if (!*cancel) RouteAddress(Owner(), Browser, address);
}

TWebRoute TBToolWeb::Route() {
  return {Owner(), Name(), Browser, *Hooks, LastTitle, LastStatusText};
}

void TBToolWeb::WebTitleChange(const QString& title) {
  RouteTitle(Route(), title);
}

void TBToolWeb::WebStatusChange(const QString& text) {
  RouteStatusText(Route(), text);
}

void TBToolWeb::WebCommandStateChange(int command, bool enable) {
  RouteCommandState(Route(), command, enable);
}

void TBToolWeb::WebNewWindow2() {
  // A page in a tool web view never opens a window: the request gets nothing.
  Trace("window-request", {{"browser", Name()}, {"kind", "new"}, {"outcome", "cancel"}});
}
