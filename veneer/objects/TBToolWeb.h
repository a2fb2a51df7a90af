#pragma once

#include <QRect>

#include "base/ValueForms.h"
#include "objects/TBWebView.h"

class QTimer;

// A tool web view: a further browser of its own on the skin or on a panel
// (a news ticker, a side bar of links). It receives its browser's events
// itself, can reload at a fixed interval, refuses every new window, and can
// pass the pages its user opens on to the main web view: its record, its
// place, and what it does with its browser control.
class TBToolWeb : public TBWebView {
  Q_OBJECT

 public:
  // browser: the view's browser control, or null where the design has no
  // engine.
  explicit TBToolWeb(TDesignHost& owner, TEmbeddedWB* browser = nullptr);

  QWidget* Control() const override;
  bool RunCommand(const QString& command, const QString& parameter) override;

  static constexpr char kKind[] = "Toolweb";
  static const TKeyTable kKeys;
  const TKeyTable* RecordKeys() const override { return &kKeys; }
  // On the main window placed by its anchors; elsewhere at its designed bounds.
  void StateRecordRead() override;

  // The start page after placeholder expansion.
  QString StartPageUrl() const;
  // Where the browser stands on parent: against the main window by its
  // anchors, elsewhere at its designed bounds.
  QRect BoundsOn(const QWidget* parent) const;

  // What its record's keys do.
  void SetNameAtLoad(const QString& name);
  void SetParentByName(const QString& name);
  void SetReload(int seconds);
  void SetVisible(bool visible);
  void SetScrollBars(bool on);

  QString StartPage;
  bool Forward = false;
  QTimer* ReloadTimer;
  // Set just before the start page is opened, so that it stays in the view;
  // cleared by the next page that is not cancelled.
  bool SkipForward = false;
  int Top = 0;
  int Left = 0;
  int Height = 0;
  int Width = 0;
  QString Alignment;
  TAnchors Anchors;
  // The control its record puts it on, by name, as read at load.
  QString ParentName;
  bool ScrollBars = true;
  bool Visible = true;

 protected:
  // A frame's navigation stays in the view; so do the start page and what
  // the view's own scripts or the design open in it. A page its user opens
  // goes on to the main web view where the view forwards.
  bool GoesAhead(const TNavigationRequest& request, bool cancelled) override;
  // A page in a tool web view never opens a window (a click on a link into
  // a new window included): the request gets nothing.
  TWindowOpening CreateWindow(const TWindowRequest& request) override;

 private:
  // A reload that came while the page could not be seen, made once it is.
  bool reloadDue_ = false;
};
