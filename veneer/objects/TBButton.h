#pragma once

#include "base/ValueForms.h"
#include "objects/TBKel.h"

class TBAction;
class TKelButton;
class TPlayerWave;

// An image button on the main window or a panel, with one action that runs
// on a click (or, to move or size the window, on the press).
class TBButton : public TBKel {
  Q_OBJECT

 public:
  explicit TBButton(TDesignHost& owner);

  static constexpr char kKind[] = "Button";
  static const TKeyTable kKeys;
  const TKeyTable* RecordKeys() const override { return &kKeys; }
  TBKel* SubRecord() const override;
  void ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) override;
  QWidget* Control() const override;
  // Skins, shapes, enables and places the button anew.
  void StateRecordRead() override;

  void Click();
  void MouseDown();
  void PlayClickSound();
  // Places the button against the window: anchored at the right or bottom,
  // it keeps its distance to that edge of a window larger than its skin.
  void PlaceButton();
  // What assistive technology calls the button: its hint where it has one,
  // else what its action does ("Back", "Navigate to Target: <address>",
  // the state's name for "Set State").
  QString SpokenName() const;
  // Whether the keyboard can press it: the keyboard cannot drag, so moving
  // and sizing stay the mouse's.
  bool TakesKeys() const { return !onPress_; }

  // What its record's keys do.
  void SetParentByName(const QString& name);
  void SetNormalImage(const QString& file);
  void SetOverImage(const QString& file);
  void SetPressedImage(const QString& file);
  void SetDisabledImage(const QString& file);
  void SetInvisibleColor(int color);
  void SetSound(const QString& file);
  void SetHint(const QString& hint);
  void SetVisible(bool visible);

  // The history step a button's action takes ("Back", "Forward"): such a
  // button follows whether its web view can take it.
  enum class THistoryStep { None, Back, Forward };
  THistoryStep HistoryStep = THistoryStep::None;

  QString NavigationTarget;
  TKelButton* Button;
  QString PressAction = QStringLiteral("Nothing");
  QString PressedImage;
  QString NormalImage;
  QString OverImage;
  QString DisabledImage;
  QString Sound;
  QString Alignment;
  TAnchors Anchors;
  QString Target;
  TPlayerWave* SoundPlayer;
  int Top = 0;
  int Left = 0;
  TBAction* Action;

 private:
  void Wire();
  // On the window or panel given, or (for none) on no window.
  void SetParentWindow(QWidget* window);
  bool onPress_ = false;      // the action runs on the press, not the click
  bool parentNamed_ = false;  // its record has named the window it stands on
};
