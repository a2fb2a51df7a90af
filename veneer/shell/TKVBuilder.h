#pragma once

#include "TDesignHost.h"
#include "UKelForm.h"

class QListWidget;
class TBButton;
class TBState;
class TEmbeddedWB;
class TPlayerWave;

// The browser's main window: reads the design and becomes the browser it
// describes.
class TKVBuilder : public TKelForm, public TDesignHost {
  Q_OBJECT

 public:
  // Builds the window and its design from Config.KEL in the current
  // directory; a bad design raises EDesignError.
  explicit TKVBuilder(QWidget* owner = nullptr);

  QObject* HostObject() override { return this; }
  QWidget* FindControl(const QString& name) const override;

  // Switch to a state by name, optionally followed by ",width,height";
  // SetState leaves SetStateMode on, ChangeState off. An error in the
  // state's records leaves as EDesignError; what was applied before stays.
  void SetState(const QString& text);
  void ChangeState(const QString& text);

  // Showing the window runs its show handling first, before the window
  // appears, so that the start page loads while the window is being made.
  void setVisible(bool visible) override;

  // Keeps the browsing area's distance to all four sides from its place now.
  void AnchorWebPanel();

  // Main windows created since the program started; never lowered.
  static int BuilderCount;

  QWidget* WebPanel;
  QListWidget* FavoritesListView;
  QWidget* FavoritesSplitter;
  TEmbeddedWB* Web;
  TPlayerWave* StartSound;
  TPlayerWave* EndSound;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildForm();
  void Loaded();
  void FormShow();
  void FormClose();
  void OpenStartPage();
  void EnterState(const QString& text, bool setStateMode);
  void ApplyState(const TBState& state);
  void ApplyMainDialogSkin();
  void ApplyButtonSkin(TBButton& button);
  void TraceWindow();
  // The browser can go forward (1) or back (2), or no longer can: the
  // buttons that do so for the main web view follow.
  void WebCommandStateChange(int command, bool enable);

  QMargins webPanelMargins_;
};
