#pragma once

#include "base/ValueForms.h"
#include "objects/TBKel.h"

class QLineEdit;
class TAddressBox;
class TEmbeddedWB;

// A one-line field on the skin, by its style: a plain field ("Simple"), a
// field whose text the settings store keeps ("Registry Buffered"), or an
// address box bound to a web view (a style containing "Addressbar").
class TBEdit : public TBKel {
  Q_OBJECT

 public:
  explicit TBEdit(TDesignHost& owner);

  // The control "Style" makes: a plain field, one whose text the settings
  // store keeps, an address box; none for any other style.
  enum class TKind { None, Simple, Remembered, AddressBar };

  static constexpr char kKind[] = "Edit";
  static const TKeyTable kKeys;
  const TKeyTable* RecordKeys() const override { return &kKeys; }
  TPlaceholderValue PlaceholderProperty(const QString& property) const override;
  QWidget* Control() const override { return control_; }
  bool RunCommand(const QString& command, const QString& parameter) override;
  void StateRecordRead() override { PlaceEdit(); }

  QString EditText() const;
  void LoadEditText();
  void SaveEditText();
  void NavigateToText();
  void SetEditText(const QString& text);
  void PlaceEdit();
  // The target browser starts loading a page: an address box shows its
  // address.
  void FollowAddress(const QString& url);

  // What its record's keys do; those that act on the control do nothing
  // while there is none.
  void SetParentByName(const QString& name);
  void SetStyle(const QString& style, TKind kind);
  void SetAlignment(const QString& alignment, const TAnchors& anchors);
  void SetVisible(bool visible);
  void SetThreeD(bool on);

  QString Style;
  TKind Kind = TKind::None;
  int Color = 0;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  QString Alignment;
  TAnchors Anchors;
  TEmbeddedWB* TargetBrowser = nullptr;
  QString TargetName;
  bool ThreeD = false;
  int Height = 0;

 private:
  // Puts a new control where the old one was, or where a new one goes.
  void TakeControl(QWidget* control);
  QLineEdit* MakeLineEdit(bool remembered);
  TAddressBox* MakeAddressBox();
  void BindTarget();
  void ApplyThreeD();
  // Traces a change of the text and notes where the text came from.
  void TraceText(const char* how);

  QWidget* control_ = nullptr;
  QLineEdit* line_ = nullptr;       // the control when it is a plain field
  TAddressBox* address_ = nullptr;  // the control when it is an address box
  bool textFromPage_ = false;       // it shows an address
  bool navigates_ = false;          // "Navigate" goes to its text: a style that begins with "Add"
  TBKel* target_ = nullptr;         // the web view of TargetBrowser, which opens addresses
};

template <>
struct TWordsOf<TBEdit::TKind> {
  using E = TBEdit::TKind;
  static constexpr TWord kWords[] = {Word("Simple", E::Simple),
                                     Word("Registry Buffered", E::Remembered),
                                     Word("Addressbar", E::AddressBar, TWordMatch::Within)};
  static constexpr E kNone = E::None;
};
