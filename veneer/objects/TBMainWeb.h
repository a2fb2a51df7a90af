#pragma once

#include <QRect>

#include "TBKel.h"

class TBHooks;
class TEmbeddedWB;

// The design object for the main window's browser control.
class TBMainWeb : public TBKel {
  Q_OBJECT

 public:
  explicit TBMainWeb(TDesignHost& owner);

  static const TKeyTable kKeys;
  const TKeyTable* RecordKeys() const override { return &kKeys; }
  TBKel* SubRecord() const override;
  // The browser control; it is no control of a design name but "Main Web".
  QWidget* StackedControl() const override;
  TPlaceholderValue PlaceholderProperty(const QString& property) const override;
  void StateRecordRead() override { PlaceWebPanel(); }
  TEmbeddedWB* WebBrowser() const override { return Browser; }
  bool RunCommand(const QString& command, const QString& parameter) override;

  // The start page after placeholder expansion.
  QString StartPageUrl() const;
  // Places the window's browsing area at the designed bounds, grown by as
  // much as the window is larger than its skin.
  void PlaceWebPanel();
  // Where the browsing area stands on a window of its size now.
  QRect PanelBounds(const QWidget& window) const;

  TEmbeddedWB* Browser = nullptr;  // the window's Web control; not owned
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
  TBHooks* Hooks;
  QString LastTitle;
  QString LastStatusText;

  // The browsing area shown or hidden.
  void SetVisible(bool visible);
  // Pages show their scroll bars or not.
  void SetScrollBars(bool on);
};
