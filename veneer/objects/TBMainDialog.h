#pragma once

#include "objects/TBKel.h"

class TKelForm;

// The text that marks the absence of a sound throughout a design.
inline const QString kNoSound = QStringLiteral("<NoSound>");

// The design object that describes the main window itself: its skin, size,
// position, inner rectangle, sounds and state names.
class TBMainDialog : public TBKel {
  Q_OBJECT

 public:
  explicit TBMainDialog(TDesignHost& owner);

  static constexpr char kKind[] = "MainDialog";
  static const TKeyTable kKeys;
  const TKeyTable* RecordKeys() const override { return &kKeys; }
  // Skins and shapes the window anew.
  void StateRecordRead() override;
  bool RunCommand(const QString& command, const QString& parameter) override;

  // What actions run on the main window. Errors never leave them.
  void CloseWindow();
  void ToggleMaximize();
  void MinimizeApplication();
  void StartMove();
  void StartResize();
  void ExecProgram(const QString& path);
  bool ShowClient(const QString& kind);
  void ShowAddressBook();
  void ChangeStateByName(const QString& text);
  void SetStateByName(const QString& text);
  // Places the window by "Position": at once when the line is read, and
  // again once the window has its size, so that a centred window is centred
  // at the size it is shown at.
  void PlaceWindow();

  // Where "Position" puts the window, in the order of its words.
  enum class TPlace { Default, LikeDesigned, ScreenCenter, UpperLeft, Maximized, Other };

  // What its record's keys do.
  void SetPosition(const QString& position, TPlace place);
  void SetInvisibleColor(int color);

  QString Bitmap;
  QString Position;
  TPlace Place = TPlace::Other;
  QString StartSound = kNoSound;
  QString ExitSound = kNoSound;
  bool AlwaysOnTop = false;
  int Height = 0;
  int Width = 0;
  int Top = 0;
  int Left = 0;
  QString NormalState;
  QString PoppedState;
  int OriginLeft = 0;
  int OriginTop = 0;
  int InnerLeft = 0;
  int InnerTop = 0;
  int InnerRight = 0;
  int InnerBottom = 0;

 private:
  // The main window; null in a headless design.
  TKelForm* Window() const;
  bool StartClient(const QString& kind, bool expandProgramFiles);
};

template <>
struct TWordsOf<TBMainDialog::TPlace> {
  using E = TBMainDialog::TPlace;
  static constexpr TWord kWords[] = {
      Word("Default", E::Default), Word("Like Designed", E::LikeDesigned),
      Word("Screencenter", E::ScreenCenter), Word("Upper Left", E::UpperLeft),
      Word("Maximized", E::Maximized)};
  static constexpr E kNone = E::Other;
};
