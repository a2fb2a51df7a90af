#pragma once

#include "TBKel.h"
#include "ValueForms.h"

class TBAction;
class TKelButton;
class TPlayerWave;

// An image button on the main window or a panel, with one action that runs
// on a click (or, to move or size the window, on the press).
class TBButton : public TBKel {
  Q_OBJECT

 public:
  explicit TBButton(TDesignHost& owner);

  void ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) override;
  void ApplyLine(const QString& line, TReadMode mode) override;
  QWidget* Control() const override;
  // Skins, shapes, enables and places the button anew.
  void StateRecordRead() override;

  void Click();
  void MouseDown();
  void PlayClickSound();
  // Places the button against the window: anchored at the right or bottom,
  // it keeps its distance to that edge of a window larger than its skin.
  void PlaceButton();

  QString NavigationTarget;
  TKelButton* Button;
  QString PressAction = QStringLiteral("Nothing");
  QString PressedImage;
  QString NormalImage;
  QString OverImage;
  QString DisabledImage;
  QString Sound;
  QString Alignment;
  QString Target;
  TPlayerWave* SoundPlayer;
  int Top = 0;
  int Left = 0;
  TBAction* Action;

 private:
  void SetParentByName(const QString& name);
  void Wire();
  TAnchors anchors_;
  bool onPress_ = false;  // the action runs on the press, not the click
};
