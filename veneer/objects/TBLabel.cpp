/*
 * Shows a line of text on the skin in a QLabel that exists from construction, so its keys act on
 * the widget at once. Design text comes in through SetCaption and page text through ShowPageText;
 * both note the origin and end in ShowText. Placement takes two ways: on the main window
 * StateRecordRead places and anchors the label, and on another control ApplyLine places it again
 * after each line.
 */
#include "objects/TBLabel.h"

#include <QLabel>

#include "base/TDesignLines.h"
#include "base/Trace.h"
#include "objects/DesignControls.h"
#include "objects/PlaceKeys.h"
#include "objects/TDesignHost.h"
#include "skin/TAnchoring.h"
#include "skin/UKelForm.h"

TBLabel::TBLabel(TDesignHost& owner) : TBKel(owner), Label(new QLabel(owner.ControlHolder())) {
  // The label keeps its designed size whatever its text.
  Label->setWordWrap(false);
  // Without this QLabel would guess the format, and a page title holding markup would be drawn as
  // rich text.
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

// The origin is set before ShowText because that returns early on equal text. If the design's
// caption is "Home" and a page title "Home" arrives, nothing is redrawn or traced, yet the caption
// now counts as the page's.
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

using L = TBLabel;
namespace K = KeyType;
const TKeyRule kLabelKeys[] = {
    Key<K::Text, ReadNameKey>("Name", "", "the name actions and placeholders give it").LoadOnly(),
    Key<K::Text, &L::SetParentByName>("Parent", "", "the object whose control it stands on")
        .LoadOnly(),
    Key<K::Extent, &L::Width>("Width", "0", "width in pixels"),
    Key<K::Extent, &L::SetHeight>("Height", "", "height in pixels"),
    Key<K::Colour, &L::SetBackground>("Color", "", "the background colour"),
    Key<K::Words<L::TShows>, &L::SetStyle>(
        "Style", "", "shows its Text, the page title or the status text; any other style itself"),
    Key<K::Text, &L::SetText>("Text", "", "the text a \"Custom Text\" label shows"),
    Key<K::Boolean, &L::SetTransparent>("Transparent", "0", "the background is not drawn"),
    Key<K::Anchors, StoreAlignment<&L::Alignment, &L::Anchors>>(
        "Alignment", "left,top", "the main window's edges the label keeps to"),
    Key<K::Integer, ReadZOrderKey>("ZOrder", "", "its place in the stacking order"),
    Key<K::Text, &L::PressAction>("Pressaction", "", "read and kept; a label runs no action"),
    Key<K::Text, &L::Target>("Target", "", "read and kept; a label runs no action"),
    Key<K::Text, &L::NavigationTarget>("Navigationtarget", "",
                                       "read and kept; a label runs no action"),
    Key<K::Text, &L::SetHint>("Hint", "", "the tool tip"),
    Key<K::Boolean, &L::SetVisible>("Visible", "1", "shown"),
};
const TKeyTable* const kLabelShared[] = {&kPlaceKeys<&L::Top, &L::Left>, &kFontKeys};

}  // namespace

const TKeyTable TBLabel::kKeys = KeyTable(kKind, kLabelKeys, kLabelShared);

// Keys such as Left and Width just store numbers, so the geometry is brought up to date after each
// line.
void TBLabel::ApplyLine(const QString& line, TReadMode mode) {
  TBKel::ApplyLine(line, mode);
  PlaceOffWindow();
}

// The height lives in the widget itself, and both placing methods read it back from there. A
// negative value becomes 0.
void TBLabel::SetHeight(int height) {
  Label->resize(Label->width(), std::max(height, 0));
}

// The colour shows while the label fills its background, which SetTransparent turns off.
void TBLabel::SetBackground(int color) {
  QPalette palette = Label->palette();
  palette.setColor(QPalette::Window, ColorFromDesign(color));
  Label->setPalette(palette);
}

// A title or status label shows its style's name until a page text replaces it. A custom label
// keeps its caption here and waits for SetText.
void TBLabel::SetStyle(const QString& style, TShows shows) {
  Style = style;
  Shows = shows;
  if (Shows != TShows::CustomText) SetCaption(style);
}

// Under another style the text is kept but not shown, so a "Text" line has to follow the "Style"
// line that makes the label custom.
void TBLabel::SetText(const QString& text) {
  Text = text;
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

// The window is tested first, since a missing window and a missing parent would otherwise compare
// as equal.
bool TBLabel::OnMainWindow() const {
  TKelForm* window = Owner().MainForm();
  return window && Label->parentWidget() == window;
}

void TBLabel::PlaceOffWindow() {
  QWidget* parent = Label->parentWidget();
  // The control holder is where a label stands before it gets a real parent, so there is nothing
  // to place it against.
  if (!parent || parent == Owner().ControlHolder() || OnMainWindow()) return;
  Label->setGeometry(Left, Top, std::max(Width, 0), Label->height());
}

void TBLabel::StateRecordRead() {
  if (OnMainWindow()) PlaceLabel();
}

// Needs the main window and does nothing without one. Left and Top are worked out against the
// window with the anchors, where PlaceOffWindow takes them as they are.
void TBLabel::PlaceLabel() {
  TKelForm* window = Owner().MainForm();
  if (!window) return;
  Label->setGeometry(PlaceAgainstWindow(Owner(), Anchors, Left, Top, Width, Label->height()));
  TAnchoring::Of(window).Anchor(Label, Anchors);
}
