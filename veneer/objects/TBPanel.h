#pragma once

#include <QPoint>
#include <optional>

#include "base/ValueForms.h"
#include "objects/TBKel.h"
#include "skin/PixelBudget.h"

class QTimer;
class TKelForm;

// A skinned window of its own that belongs to the main window: a palette
// the user drags ("Free"), a side window that travels with the main window
// ("Relative"), or a drop-down menu that hides as soon as the pointer leaves
// it ("Menu"). Buttons, labels, edits and tool web views sit on it.
class TBPanel : public TBKel {
  Q_OBJECT

 public:
  explicit TBPanel(TDesignHost& owner);

  // What "Style" makes of the panel, read from its words.
  enum class TStyle { Other, Free, Relative, Menu };

  static constexpr char kKind[] = "Panel";
  static const TKeyTable kKeys;
  const TKeyTable* RecordKeys() const override { return &kKeys; }
  void ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) override;
  QWidget* Control() const override;
  bool RunCommand(const QString& command, const QString& parameter) override;
  // Skins and sizes the window anew; menu and relative panels go to their place.
  void StateRecordRead() override;

  void Show();
  void Hide();
  // Puts a menu or relative panel in its place against the main window.
  void PlaceRelativePanel();
  // Whether the panel travels with the main window.
  bool Travels() const;

  // What its record's keys do.
  void SetTop(int top);
  void SetLeft(int left);
  void SetBitmap(const QString& file);
  void SetStyle(const QString& style, TStyle kind);
  void SetInvisibleColor(int color);
  void SetVisible(bool visible);

  TKelForm* Window;  // owned by the main window (or the holder of a headless design)
  QString Bitmap;
  QString Style;
  TStyle Kind = TStyle::Other;
  int Top = 0;
  int Left = 0;
  QString Alignment;
  TAnchors Anchors;
  QTimer* Timer;
  // Shown once the main window is (its "Visible" line as the window last read it).
  bool ShownWithWindow = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetStaysOnTop(bool on);
  // Shows the window when its surface fits the pixel account.
  void ShowWindow();
  void MoveWindow(const QPoint& place);
  void PanelShow();
  void TimerTimer();
  void MovePanelLayer(Qt::MouseButton button);
  void TracePanel();

  std::optional<QPoint> placeOnMap_;  // where the window goes when it is first moved after showing
  bool dragsItself_ = false;          // a press drags the panel ("Free")
  bool dragsWindow_ = false;          // a press drags the main window ("Relative")
  TSurfaceReservation surface_;       // while the window is shown
};

template <>
struct TWordsOf<TBPanel::TStyle> {
  using E = TBPanel::TStyle;
  static constexpr TWord kWords[] = {Word("Free", E::Free, TWordMatch::Within),
                                     Word("Relative", E::Relative), Word("Menu", E::Menu)};
  static constexpr E kNone = E::Other;
};
