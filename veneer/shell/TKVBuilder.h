#pragma once

#include <QPointer>
#include <QSet>

#include "objects/TDesignHost.h"
#include "skin/UKelForm.h"
#include "web/TWebPanel.h"

class TBState;
class TEmbeddedWB;
class TPageClosing;
class TPlayerWave;
class QLabel;

// The browser's main window: reads the design and becomes the browser it
// describes.
class TKVBuilder : public TKelForm, public TDesignHost {
  Q_OBJECT

 public:
  // Builds the window and its design from the design file of folders, which
  // the window keeps; a bad design raises EDesignError.
  explicit TKVBuilder(const TDesignFolders& folders, QWidget* owner = nullptr);

  QObject* HostObject() override { return this; }
  QWidget* ControlHolder() override { return holder_; }
  TKelForm* MainForm() override { return this; }
  TWebPanel* WebPanel() override { return webPanel_; }
  QWidget* FindControl(const QString& name) const override;
  // The web views tied to the window's browser controls.
  TBMainWeb* CreateMainWeb() override;
  TBToolWeb* CreateToolWeb() override;
  // A new window by the main web view's policy.
  TWindowOpening PageWindow(const TWindowRequest& request) override;
  // Full screen maximises the window.
  void PageFullScreen(bool on) override;
  void PageGeometry(const QRect& geometry) override;
  void PageClose() override;

  void SetState(const QString& text) override;
  void ChangeState(const QString& text) override;

  // Showing the window runs its show handling first, before the window
  // appears, so that the start page loads while the window is being made.
  void setVisible(bool visible) override;

  // Reads the design file again and builds its design anew in this window:
  // the window keeps its place, the state applied last is applied again when
  // the design still has it (else its normal state), and every web view
  // keeps the page it shows. A design that cannot be read leaves the one
  // running as it is and says why on stderr and on the window until the
  // next good read. changed names the file that prompted it, for the trace.
  void ReloadDesign(const QString& changed);

  // Main windows created since the program started; never lowered.
  static int BuilderCount;

  TEmbeddedWB* Web;
  TPlayerWave* StartSound;
  TPlayerWave* EndSound;

 signals:
  // The window has been closed (by the user, the "Exit" action or the
  // window system).
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  // The first frame starts the engine (see StartEngines).
  void paintEvent(QPaintEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildForm();
  void Loaded(const QByteArray& design);
  void FormShow();
  void FormClose();
  // The main page first, then the tool web views' pages.
  QList<TEmbeddedWB*> PagesToAsk() const;
  void OpenStartPage();
  // Every tool web view opens its start page, which stays in the view;
  // those whose browser is in kept go on showing their page.
  void OpenToolWebStartPages(const QSet<TEmbeddedWB*>& kept = {});
  // Takes every design object and control out of the window; the browsers
  // of the tool web views wait in spareBrowsers_ for the next design.
  void ClearDesign();
  void ShowReloadError(const QString& text);
  // Once the window is on screen: the main web view's engine starts and its
  // page opens.
  void StartEngines();
  // The tool web views' engines start and their pages open, in the order the
  // design reads them: with cores to spare (SpareCores.h) at once, else
  // once the main page has loaded, or at the latest kToolPagesLatestMs
  // after the engine has started. Each view's engine starts a page process
  // of its own, which would take the processor from the main page's.
  void OpenToolWebPages();
  static constexpr int kToolPagesLatestMs = 2000;
  // How long after showing the engine waits for the first frame at most.
  static constexpr int kFirstFrameLatestMs = 2000;
  void EnterState(const QString& text, bool setStateMode);
  void ApplyState(const TBState& state);
  void TraceWindow();
  // Pressing on the bare skin drags the window.
  void StartMoveItemLayer(Qt::MouseButton button);
  // The panels whose records show them come up with the window.
  void ShowPanels();
  // The menu and relative panels back in place against the window.
  void PlaceTravellingPanels();
  void WebToolBar(bool on);

  TWebPanel* webPanel_;
  QWidget* holder_;  // hidden; holds controls until their records place them
  QList<QPointer<QWidget>> hiddenWithWindow_;  // panels hidden while the window is minimised
  bool openedForPage_ = false;                 // a page's script may close it
  bool framePainted_ = false;
  bool enginesStarted_ = false;
  bool toolPagesOpen_ = false;
  // A close waits for the pages' answers (beforeunload), then goes ahead.
  TPageClosing* pageClosing_;
  bool pagesLetClose_ = false;
  // Tool web browsers of the design read before, handed to the tool web
  // views of the next one in turn, so that their pages stay.
  QList<QPointer<TEmbeddedWB>> spareBrowsers_;
  QLabel* reloadError_ = nullptr;  // why the last read of the design failed
};
