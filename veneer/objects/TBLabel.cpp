#include "TBLabel.h"

#include <QHash>
#include <QLabel>
#include <functional>

#include "DesignControls.h"
#include "TAnchoring.h"
#include "TDesignHost.h"
#include "TDesignLines.h"
#include "Trace.h"
#include "UKelForm.h"

namespace {

const QLatin1String kCustomText("Custom Text");

}  // namespace

TBLabel::TBLabel(TDesignHost& owner) : TBKel(owner), Label(new QLabel(owner.ControlHolder())) {
  // The label keeps its designed size whatever its text.
  Label->setWordWrap(false);
  Label->setTextFormat(Qt::PlainText);
  Label->setAutoFillBackground(true);
}

QWidget* TBLabel::Control() const {
  return Label;
}

QString TBLabel::Caption() const {
  return Label->text();
}

void TBLabel::SetCaption(const QString& text) {
  captionFromPage_ = false;
  ShowText(text);
}

void TBLabel::ShowPageText(const QString& text) {
  captionFromPage_ = true;
  ShowText(text);
}

void TBLabel::ShowText(const QString& text) {
  if (Label->text() == text) return;
  Label->setText(text);
  Trace("caption", {{"label", Name()}, {"text", text}});
}

TPlaceholderValue TBLabel::PlaceholderProperty(const QString& property) const {
  if (property != QLatin1String("text")) return {};
  return {Caption(), captionFromPage_};
}

namespace {

using TLabelKey = std::function<void(TBLabel&, const QString& value, TReadMode mode)>;

// The keys that do more than store a number or a text.
const QHash<QString, TLabelKey>& LabelKeys() {
  using L = TBLabel;
  using V = const QString&;
  static const QHash<QString, TLabelKey> keys = {
      {QStringLiteral("Name"), [](L& l, V v, TReadMode m) { l.ReadName(v, m); }},
      {QStringLiteral("Parent"), [](L& l, V v, TReadMode m) { l.ReadParent(v, m); }},
      {QStringLiteral("Height"),
       [](L& l, V v, TReadMode) {
         l.Label->resize(l.Label->width(), std::max(StrToExtent(v), 0));
       }},
      {QStringLiteral("Color"), [](L& l, V v, TReadMode) { l.SetBackground(StrToInt(v)); }},
      {QStringLiteral("Style"), [](L& l, V v, TReadMode) { l.SetStyle(v); }},
      {QStringLiteral("Text"), [](L& l, V v, TReadMode) { l.SetText(v); }},
      {QStringLiteral("Transparent"),
       [](L& l, V v, TReadMode) { l.Label->setAutoFillBackground(!StrToBool(v)); }},
      {QStringLiteral("Alignment"), [](L& l, V v, TReadMode) { l.SetAlignment(v); }},
      {QStringLiteral("ZOrder"),
       [](L& l, V v, TReadMode) { l.Owner().Orderer.AddControl(l.Label, StrToInt(v)); }},
      {QStringLiteral("Hint"),
       [](L& l, V v, TReadMode) {
         l.Hint = v;
         l.Label->setToolTip(v);  // shown exactly when there is one
       }},
      {QStringLiteral("Visible"), [](L& l, V v, TReadMode) { l.Label->setVisible(StrToBool(v)); }},
  };
  return keys;
}

}  // namespace

void TBLabel::ApplyLine(const QString& line, TReadMode mode) {
  using L = TBLabel;
  static const QHash<QString, int L::*> extents = {{QStringLiteral("Top"), &L::Top},
                                                   {QStringLiteral("Left"), &L::Left},
                                                   {QStringLiteral("Width"), &L::Width}};
  static const QHash<QString, QString L::*> texts = {
      {QStringLiteral("Pressaction"), &L::PressAction},
      {QStringLiteral("Target"), &L::Target},
      {QStringLiteral("Navigationtarget"), &L::NavigationTarget}};
  const QString key = KeyOf(line);
  const QString value = ValueOf(line);
  if (const auto field = extents.value(key))
    this->*field = StrToExtent(value);
  else if (const auto text = texts.value(key))
    this->*text = value;
  else if (const auto apply = LabelKeys().value(key))
    apply(*this, value, mode);
  else
    ApplyFontLine(Label, key, value);
  PlaceOffWindow();
}

void TBLabel::ReadName(const QString& name, TReadMode mode) {
  RegisterName(name, mode);
}

void TBLabel::ReadParent(const QString& name, TReadMode mode) {
  if (mode == kModeLoad) SetParentByName(name);
}

void TBLabel::SetBackground(int color) {
  QPalette palette = Label->palette();
  palette.setColor(QPalette::Window, ColorFromDesign(color));
  Label->setPalette(palette);
}

void TBLabel::SetStyle(const QString& style) {
  Style = style;
  if (style != kCustomText) SetCaption(style);
}

void TBLabel::SetText(const QString& text) {
  Text = text;
  if (Style == kCustomText) SetCaption(text);
}

void TBLabel::SetAlignment(const QString& alignment) {
  Alignment = alignment;
  anchors_ = AnchorsFromValue(alignment);
}

void TBLabel::SetParentByName(const QString& name) {
  // A name that gives no control leaves the label where nobody sees it.
  if (QWidget* parent = Owner().FindControl(name)) Label->setParent(parent);
}

bool TBLabel::OnMainWindow() const {
  TKelForm* window = Owner().MainForm();
  return window && Label->parentWidget() == window;
}

void TBLabel::PlaceOffWindow() {
  QWidget* parent = Label->parentWidget();
  if (!parent || parent == Owner().ControlHolder() || OnMainWindow()) return;
  Label->setGeometry(Left, Top, std::max(Width, 0), Label->height());
}

void TBLabel::StateRecordRead() {
  if (OnMainWindow()) PlaceLabel();
}

void TBLabel::PlaceLabel() {
  TKelForm* window = Owner().MainForm();
  if (!window) return;
  Label->setGeometry(PlaceAgainstWindow(Owner(), anchors_, Left, Top, Width, Label->height()));
  TAnchoring::Of(window).Anchor(Label, anchors_);
}
