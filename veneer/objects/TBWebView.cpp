#include "TBWebView.h"

#include <QUrl>

#include "CommandStates.h"
#include "TBAction.h"
#include "TBButton.h"
#include "TBEdit.h"
#include "TBHooks.h"
#include "TBLabel.h"
#include "TDesignHost.h"
#include "TNavigationCause.h"
#include "Trace.h"
#include "UKelFrame.h"

namespace {

void SetLabels(const TDesignHost& host, TBLabel::TShows shows, const QString& text) {
  host.ForEachObject<TBLabel>([&](TBLabel& label) {
    if (label.Shows == shows) label.ShowPageText(text);
  });
}

}  // namespace

TBWebView::TBWebView(TDesignHost& owner, TEmbeddedWB* browser)
    : TBKel(owner), Hooks(new TBHooks(owner)), Browser(browser) {}

TBKel* TBWebView::SubRecord() const {
  return Hooks;
}

int TBWebView::Cause() const {
  return TNavigationCause::Acting();
}

bool TBWebView::UrlHooksCancel(const QString& address) {
  bool cancel = false;
  Hooks->FireUrlHooks(Name(), Cause(), address, cancel);
  return cancel;
}

void TBWebView::FollowAddress(const QString& address) {
  Owner().ForEachObject<TBEdit>([&](TBEdit& edit) {
    if (edit.TargetBrowser == Browser) edit.FollowAddress(address);
  });
}

void TBWebView::SameDocumentNavigation(const QUrl& url) {
  const QString address = url.toString();
  if (UrlHooksCancel(address))
    TraceError("hook", QStringLiteral("%1 moved within its page to %2; a hook asked to cancel "
                                      "that, which the engine does not allow")
                           .arg(Name(), address));
  FollowAddress(address);
}

void TBWebView::RepeatPage(const QString& title, const QString& status) {
  if (!title.isEmpty()) TitleChange(title);
  if (!status.isEmpty()) StatusTextChange(status);
}

void TBWebView::StatusTextChange(const QString& text) {
  if (text == LastStatusText) return;
  LastStatusText = text;
  // A silent hook keeps the labels on the text they show.
  if (!Hooks->FireStatusHooks(Name(), Cause(), text))
    SetLabels(Owner(), TBLabel::TShows::Status, text);
}

void TBWebView::TitleChange(const QString& title) {
  if (title == LastTitle) return;
  LastTitle = title;
  Hooks->FireTitleHooks(Name(), Cause(), title);
  SetLabels(Owner(), TBLabel::TShows::PageTitle, title);
}

void TBWebView::CommandStateChange(int command, bool enable) {
  using TStep = TBButton::THistoryStep;
  const TStep which = command == CSC_NAVIGATEFORWARD ? TStep::Forward
                      : command == CSC_NAVIGATEBACK  ? TStep::Back
                                                     : TStep::None;
  if (which == TStep::None) return;
  // The target is compared exactly: another spelling still reaches the view
  // when clicked, but does not follow its history.
  Owner().ForEachObject<TBButton>([&](TBButton& button) {
    if (button.HistoryStep == which && button.Action->Target == Name())
      button.Button->SetEnabled(enable);
  });
}
