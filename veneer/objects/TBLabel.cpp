/*
 * Turns the lines of a label's record into a text widget and keeps its caption. A line goes
 * through the key table to a field or a setter, and ApplyLine then places the label if it stands
 * on a panel or web view. A label on the main window waits for PlaceLabel, which StateRecordRead
 * calls. Design text and page text come in by separate methods that share one flag, and
 * placeholder expansion reads that flag.
 */
#include "TBLabel.h"

#include <QLabel>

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
  // A page's title or status text may hold markup; as plain text its tags show as characters.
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
  // Set before ShowText, which returns early on an unchanged text: the same words may now come
  // from the other source, and the flag must follow.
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
  // The flag goes along with the text, so that ExpandParameter does not search a page's words for
  // placeholders.
  return {Caption(), captionFromPage_};
}

namespace {

using L = TBLabel;
using V = TValueType;
const TKeyRule kLabelKeys[] = {
    {"Name", V::Text, true, ReadNameKey},
    {"Parent", V::Text, true, Call<&L::SetParentByName>},
    {"Top", V::Extent, false, Store<&L::Top>},
    {"Left", V::Extent, false, Store<&L::Left>},
    {"Width", V::Extent, false, Store<&L::Width>},
    {"Height", V::Extent, false, Call<&L::SetHeight>},
    {"Color", V::Colour, false, Call<&L::SetBackground>},
    {"Style", V::Text, false, Call<&L::SetStyle>},
    {"Text", V::Text, false, Call<&L::SetText>},
    {"Transparent", V::Boolean, false, Call<&L::SetTransparent>},
    {"Alignment", V::Anchors, false, StoreAlignment<&L::Alignment, &L::Anchors>},
    {"ZOrder", V::Integer, false, ReadZOrderKey},
    {"Pressaction", V::Text, false, Store<&L::PressAction>},
    {"Target", V::Text, false, Store<&L::Target>},
    {"Navigationtarget", V::Text, false, Store<&L::NavigationTarget>},
    {"Hint", V::Text, false, Call<&L::SetHint>},
    {"Visible", V::Boolean, false, Call<&L::SetVisible>},
};

}  // namespace

const TKeyTable TBLabel::kKeys = KeyTable("Label", kLabelKeys, &kFontKeys);

void TBLabel::ApplyLine(const QString& line, TReadMode mode) {
  TBKel::ApplyLine(line, mode);
  PlaceOffWindow();
}

void TBLabel::SetHeight(int height) {
  // The height has no field of its own: the widget holds it, and both placing methods read it back
  // from there.
  Label->resize(Label->width(), std::max(height, 0));
}

void TBLabel::SetBackground(int color) {
  QPalette palette = Label->palette();
  palette.setColor(QPalette::Window, ColorFromDesign(color));
  Label->setPalette(palette);
}

void TBLabel::SetStyle(const QString& style) {
  Style = style;
  Shows = style == kCustomText                   ? TShows::CustomText
          : style == QLatin1String("Page Title") ? TShows::PageTitle
          : style == QLatin1String("Status")     ? TShows::Status
                                                 : TShows::Style;
  // A "Page Title" or "Status" label shows the style's own words until ShowPageText replaces them.
  if (Shows != TShows::CustomText) SetCaption(style);
}

void TBLabel::SetText(const QString& text) {
  Text = text;
  // Under any other style the text is only stored, so a page's title on show is not overwritten.
  if (Shows == TShows::CustomText) SetCaption(text);
}

void TBLabel::SetTransparent(bool on) {
  Label->setAutoFillBackground(!on);
}

void TBLabel::SetHint(const QString& hint) {
  Hint = hint;
  Label->setToolTip(hint);  // shown exactly when there is one
}

void TBLabel::SetVisible(bool visible) {
  Label->setVisible(visible);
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
  // A label still on the control holder has no place in the design yet, and one on the main window
  // is placed by its anchors instead.
  if (!parent || parent == Owner().ControlHolder() || OnMainWindow()) return;
  // Running after each line makes the order of the keys unimportant: Width=80 before Left=10 ends
  // at the same bounds as the reverse.
  Label->setGeometry(Left, Top, std::max(Width, 0), Label->height());
}

void TBLabel::StateRecordRead() {
  // Labels elsewhere already got their bounds line by line in ApplyLine.
  if (OnMainWindow()) PlaceLabel();
}

void TBLabel::PlaceLabel() {
  TKelForm* window = Owner().MainForm();
  if (!window) return;
  Label->setGeometry(PlaceAgainstWindow(Owner(), Anchors, Left, Top, Width, Label->height()));
  TAnchoring::Of(window).Anchor(Label, Anchors);
}
