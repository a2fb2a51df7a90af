#include "web/TEmbeddedWB.h"

#include <algorithm>
#include <utility>

#include "base/Trace.h"
#include "web/GlShareContext.h"
#include "web/TEngineSide.h"
#include "web/TNavigationHandler.h"
#include "web/WebAddresses.h"

TEmbeddedWB::TEmbeddedWB(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &TEmbeddedWB::loadFinished, this,
          [this] { emit StatusTextChange(QStringLiteral("Done")); });
  connect(this, &TEmbeddedWB::loadFinished, this, [this](bool ok) {
    Trace("loaded", {{"browser", browserName_}, {"url", url().toString()}, {"ok", ok ? "1" : "0"}});
  });
  const auto reportCommandState = [this] {
    if (!engine_) return;
    emit CommandStateChange(CSC_NAVIGATEFORWARD, engine_->CanGoForward());
    emit CommandStateChange(CSC_NAVIGATEBACK, engine_->CanGoBack());
  };
  connect(this, &TEmbeddedWB::urlChanged, this, reportCommandState);
  connect(this, &TEmbeddedWB::loadFinished, this, reportCommandState);
}

TEmbeddedWB::~TEmbeddedWB() {
  // Going, the control reports nothing more: what the engine's side says as
  // it is taken down reaches no design.
  blockSignals(true);
  engine_.reset();
}

void TEmbeddedWB::StartEngine() {
  if (std::exchange(engineStarted_, true)) return;
  // The engine takes the OpenGL context its views share as it starts; the
  // context is made while the engine's module loads.
  MakeGlShareContextBeside();
  TEngineModule* module = EngineModule();
  AwaitGlShareContext();
  if (!module) return;
  engine_ = module->Start(*this);
  // Shown once the control has it, so that the focus the control has goes
  // on to the page as it shows.
  engine_->Show();
  PassFocusOn();
}

void TEmbeddedWB::OpenPages() {
  StartEngine();
  if (pagesOpen_) return;
  pagesOpen_ = true;
  if (pendingUrl_.isEmpty() || !engine_) return;
  if (handler_) handler_->NavigationSent();
  engine_->Load(std::exchange(pendingUrl_, QUrl()));
}

QWebEngineView* TEmbeddedWB::View() {
  StartEngine();
  return engine_ ? engine_->View() : nullptr;
}

QWebEnginePage* TEmbeddedWB::page() {
  StartEngine();
  return engine_ ? engine_->Page() : nullptr;
}

QUrl TEmbeddedWB::url() const {
  return engine_ ? engine_->Url() : QUrl();
}

QString TEmbeddedWB::title() const {
  return engine_ ? engine_->Title() : QString();
}

void TEmbeddedWB::HandOnCause() {
  if (handler_) handler_->NavigationAsked();
}

void TEmbeddedWB::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  PassFocusOn();
}

void TEmbeddedWB::AskToClose() {
  if (engine_)
    engine_->AskToClose();
  else
    emit CloseAllowed();
}

void TEmbeddedWB::PassFocusOn() {
  if (hasFocus() && engine_ && engine_->Shown()) engine_->Focus();
}

void TEmbeddedWB::SetScrollBars(bool on) {
  settings_.scrollBars = on;
  if (engine_) engine_->SetScrollBars(on);
}

qreal TEmbeddedWB::ZoomOfStep(int step) {
  static const qreal kFactors[] = {0.7, 0.85, 1.0, 1.2, 1.45};
  return kFactors[std::clamp(step, 0, 4)];
}

int TEmbeddedWB::TextSize() const {
  int nearest = 0;
  for (int step = 1; step <= 4; ++step)
    if (qAbs(ZoomOfStep(step) - settings_.zoomFactor) <
        qAbs(ZoomOfStep(nearest) - settings_.zoomFactor))
      nearest = step;
  return nearest;
}

void TEmbeddedWB::SetTextSize(int step) {
  settings_.zoomFactor = ZoomOfStep(step);
  if (engine_) engine_->SetZoomFactor(settings_.zoomFactor);
}

void TEmbeddedWB::Navigate(const QString& address) {
  Navigate(UrlFromAddress(address));
}

void TEmbeddedWB::GoHome() {
  Navigate(HomePage());
}

void TEmbeddedWB::Navigate(const QUrl& url) {
  Trace("navigate", {{"browser", browserName_}, {"url", url.toString()}});
  HandOnCause();
  if (!pagesOpen_)
    pendingUrl_ = url;
  else if (engine_)
    engine_->Load(url);
}

void TEmbeddedWB::GoBack() {
  if (!engine_) return;  // no page yet, so no history and nothing to reload
  TraceHistoryStep(engine_->HistoryUrl(-1), "back");
  HandOnCause();
  engine_->Back();
}

void TEmbeddedWB::GoForward() {
  if (!engine_) return;  // no page yet, so no history and nothing to reload
  TraceHistoryStep(engine_->HistoryUrl(1), "forward");
  HandOnCause();
  engine_->Forward();
}

void TEmbeddedWB::TraceHistoryStep(const QUrl& url, const char* how) const {
  // A step where there is nothing to go to goes nowhere.
  if (url.isEmpty()) return;
  Trace("navigate",
        {{"browser", browserName_}, {"url", url.toString()}, {"how", QLatin1String(how)}});
}

void TEmbeddedWB::Stop() {
  if (engine_) engine_->Stop();
}

void TEmbeddedWB::Refresh() {
  if (!engine_) return;  // no page yet, so no history and nothing to reload
  TraceHistoryStep(engine_->Url(), "reload");
  HandOnCause();
  engine_->Reload();
}

QString TEmbeddedWB::LocationURL() const {
  // Before the engine runs there is no page, and no address.
  return url().toString();
}

void TEmbeddedWB::SetUserAgent(const QString& userAgent) {
  settings_.userAgent = userAgent;
  if (engine_) engine_->SetUserAgent(userAgent);
}
