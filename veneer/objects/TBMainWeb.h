#pragma once

#include <QRect>

#include "objects/TBWebView.h"

class TWebPanel;

// The design object for the main window's browser control: its record, and
// where the window's browsing area stands. A navigation goes through the URL
// hooks, and the address boxes follow the page itself; what its pages ask of
// the window (a window of their own, full screen, a place and size) goes on
// to the window.
class TBMainWeb : public TBWebView {
  Q_OBJECT

 public:
  // browser: the window's browser control (not owned), or null; panel: the
  // browsing area it stands in, with the browser.
  TBMainWeb(TDesignHost& owner, TEmbeddedWB* browser, TWebPanel* panel = nullptr);

  // The browser control; it is no control of a design name but "Main Web".
  QWidget* StackedControl() const override;
  bool RunCommand(const QString& command, const QString& parameter) override;

  static constexpr char kKind[] = "Web";
  static const TKeyTable kKeys;
  const TKeyTable* RecordKeys() const override { return &kKeys; }
  void StateRecordRead() override { PlaceWebPanel(); }

  // The start page after placeholder expansion.
  QString StartPageUrl() const;
  // Places the window's browsing area at the designed bounds, grown by as
  // much as the window is larger than its skin.
  void PlaceWebPanel();
  // Where the browsing area stands on a window of its size now.
  QRect PanelBounds(const QWidget& window) const;

  QString StartPage;
  QString UserAgent;  // stored only; the engine takes the raw top-level line
  int Top = 0;
  int Left = 0;
  int Height = 0;
  int Width = 0;
  QString NewWindow;
  // What a page's request for a new window gets, in the order of its words;
  // any other value opens a plain window.
  enum class TNewWindow { Allow, Cancel, NewProcess, Plain };
  TNewWindow NewWindowPolicy = TNewWindow::Plain;
  bool Visible = true;
  bool ScrollBars = true;

  // A "NewWindow" line: its text and the policy its words give.
  void SetNewWindow(const QString& text, TNewWindow policy);
  // The browsing area shown or hidden.
  void SetVisible(bool visible);
  // Pages show their scroll bars or not.
  void SetScrollBars(bool on);

 protected:
  // Only the page itself moves the address boxes, and only when nothing
  // stopped it.
  bool GoesAhead(const TNavigationRequest& request, bool cancelled) override;
  // A new window by the new-window policy, which the window applies.
  TWindowOpening CreateWindow(const TWindowRequest& request) override;

 private:
  TWebPanel* const panel_;
};

template <>
struct TWordsOf<TBMainWeb::TNewWindow> {
  using E = TBMainWeb::TNewWindow;
  static constexpr TWord kWords[] = {Word("Allow", E::Allow), Word("Cancel", E::Cancel),
                                     Word("New Process", E::NewProcess)};
  static constexpr E kNone = E::Plain;
};
