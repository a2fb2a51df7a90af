#pragma once

#include "base/ValueForms.h"
#include "objects/TBKel.h"

class QLabel;

// A line of text on the skin: a fixed text, the title of the page or the
// browser's status text, by its style.
class TBLabel : public TBKel {
  Q_OBJECT

 public:
  explicit TBLabel(TDesignHost& owner);

  // What the caption shows, read from "Style": the design's text, or a
  // browser's page title or status text; any other style is itself the text.
  enum class TShows { CustomText, PageTitle, Status, Style };

  static constexpr char kKind[] = "Label";
  static const TKeyTable kKeys;
  const TKeyTable* RecordKeys() const override { return &kKeys; }
  // A label off the main window takes its designed bounds after every line.
  void ApplyLine(const QString& line, TReadMode mode) override;
  TPlaceholderValue PlaceholderProperty(const QString& property) const override;
  QWidget* Control() const override;
  // Placed against the main window when it is the label's parent.
  void StateRecordRead() override;

  // What the user sees.
  QString Caption() const;
  // The design's own text.
  void SetCaption(const QString& text);
  // A page's title or status text.
  void ShowPageText(const QString& text);
  // Positions and sizes the label against the main window by its anchors.
  void PlaceLabel();

  // What its record's keys do.
  void SetParentByName(const QString& name);
  void SetHeight(int height);
  void SetBackground(int color);
  void SetStyle(const QString& style, TShows shows);
  void SetText(const QString& text);
  void SetTransparent(bool on);
  void SetHint(const QString& hint);
  void SetVisible(bool visible);

  QLabel* Label;
  QString Style;
  TShows Shows = TShows::Style;
  QString Text;
  QString Hint;
  QString NavigationTarget;
  QString PressAction;
  QString Target;
  int Top = 0;
  int Left = 0;
  int Width = 0;
  QString Alignment;
  TAnchors Anchors;

 private:
  void ShowText(const QString& text);
  bool OnMainWindow() const;
  // A label elsewhere (a panel, a web view) takes its designed bounds as
  // they are read.
  void PlaceOffWindow();

  bool captionFromPage_ = false;
};

template <>
struct TWordsOf<TBLabel::TShows> {
  using E = TBLabel::TShows;
  static constexpr TWord kWords[] = {Word("Custom Text", E::CustomText),
                                     Word("Page Title", E::PageTitle), Word("Status", E::Status)};
  static constexpr E kNone = E::Style;
};
