// What the main window's browser reports, routed to the design: status and
// title to the labels that show them, the state of back and forward to the
// buttons that go there, and every page it starts to load to the address
// boxes bound to it.
#include "TBAction.h"
#include "TBButton.h"
#include "TBEdit.h"
#include "TBHooks.h"
#include "TBLabel.h"
#include "TBMainWeb.h"
#include "TEmbeddedWB.h"
#include "TKVBuilder.h"
#include "UKelFrame.h"

namespace {

// Every object of class T in the list, in list order.
template <class T, class F>
void ForEach(const TNamedList<TBKel>& objects, F f) {
  for (int i = 0; i < objects.Count(); ++i)
    if (auto* object = qobject_cast<T*>(objects.Object(i))) f(*object);
}

void SetLabels(const TNamedList<TBKel>& objects, const QString& style, const QString& text) {
  ForEach<TBLabel>(objects, [&](TBLabel& label) {
    if (label.Style == style) label.SetCaption(text);
  });
}

}  // namespace

void TKVBuilder::ConnectWeb() {
  connect(Web, &TEmbeddedWB::CommandStateChange, this, &TKVBuilder::WebCommandStateChange);
  connect(Web, &TEmbeddedWB::StatusTextChange, this, &TKVBuilder::WebStatusTextChange);
  connect(Web, &QWebEngineView::titleChanged, this, &TKVBuilder::WebTitleChange);
  connect(Web, &TEmbeddedWB::BeforeNavigate2, this, &TKVBuilder::WebBeforeNavigate2);
  connect(Web, &TEmbeddedWB::NewWindow2, this, &TKVBuilder::WebNewWindow2);
  connect(Web, &TEmbeddedWB::FullScreen, this, &TKVBuilder::WebFullScreen);
  connect(Web, &TEmbeddedWB::WindowSetGeometry, this, &TKVBuilder::WebWindowSetGeometry);
}

void TKVBuilder::WebCommandStateChange(int command, bool enable) {
  const QString which = command == TEmbeddedWB::CSC_NAVIGATEFORWARD ? QStringLiteral("Forward")
                        : command == TEmbeddedWB::CSC_NAVIGATEBACK  ? QStringLiteral("Back")
                                                                    : QString();
  if (which.isEmpty()) return;
  ForEach<TBButton>(Objects, [&](TBButton& button) {
    if (button.Action->Target == QLatin1String("Main Web") && button.Action->Command == which)
      button.Button->SetEnabled(enable);
  });
}

void TKVBuilder::WebStatusTextChange(const QString& text) {
  if (text == MainWeb->LastStatusText) return;  // a repeated text does nothing
  MainWeb->LastStatusText = text;
  // A silent hook keeps the labels on the text they show.
  if (!MainWeb->Hooks->FireStatusHooks(MainWeb->Name(), text))
    SetLabels(Objects, QStringLiteral("Status"), text);
}

void TKVBuilder::WebTitleChange(const QString& text) {
  if (text == MainWeb->LastTitle) return;
  MainWeb->LastTitle = text;
  MainWeb->Hooks->FireTitleHooks(MainWeb->Name(), text);
  SetLabels(Objects, QStringLiteral("Page Title"), text);
}

void TKVBuilder::WebBeforeNavigate2(const QUrl& url, const QString& frame, bool* cancel) {
  MainWeb->Hooks->FireUrlHooks(MainWeb->Name(), url.toString(), *cancel);
  // Only the page itself, and only when nothing stopped it.
  if (!frame.isEmpty() || *cancel) return;
  const QString address = url.toString();
  ForEach<TBEdit>(Objects, [&](TBEdit& edit) {
    if (edit.TargetBrowser == Web) edit.FollowAddress(address);
  });
}
