/*
 * Runs a one-line field whose control does not exist until a style asks for one. SetStyle picks
 * the kind, and TakeControl swaps the new widget in and sets line_ or address_, which the other
 * methods test to see what they act on. A remembered field passes its text to and from the store
 * under the object's name, while an address box sends its text to the web view that BindTarget
 * found. TraceText runs after a change and notes the text's origin for placeholders. Position and
 * size wait for PlaceEdit, once a state has re-read the record.
 */
#include "objects/TBEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <functional>

#include "base/TDesignLines.h"
#include "base/Trace.h"
#include "objects/DesignControls.h"
#include "objects/PlaceKeys.h"
#include "objects/RememberedTexts.h"
#include "objects/TDesignHost.h"
#include "skin/TAnchoring.h"
#include "skin/UKelForm.h"
#include "web/TAddressBox.h"

namespace {

// Takes Enter away from a field: the callback runs and nothing else sees
// the key (no beep, no default button).
class TEnterKey : public QObject {
 public:
  // The field is the filter's parent, so Qt deletes the filter along with it and no one else has
  // to keep the pointer.
  TEnterKey(QObject* field, std::function<void()> onEnter)
      : QObject(field), onEnter_(std::move(onEnter)) {
    field->installEventFilter(this);
  }

 protected:
  // Returning true ends the key's delivery. The line edit then never sees Enter and emits no
  // editingFinished for it, so the callback has to do the saving.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (onEnter_) onEnter_();
    return true;
  }

 private:
  std::function<void()> onEnter_;
};

}  // namespace

TBEdit::TBEdit(TDesignHost& owner) : TBKel(owner) {}

QString TBEdit::EditText() const {
  if (line_) return line_->text();
  if (address_) return address_->currentText();
  return QString();
}

TPlaceholderValue TBEdit::PlaceholderProperty(const QString& property) const {
  if (property != QLatin1String("text")) return {};
  return {EditText(), textFromPage_};
}

namespace {

using E = TBEdit;
namespace K = KeyType;
// Keys that act on the field do nothing before a "Style" line makes it.
const TKeyRule kEditKeys[] = {
    Key<K::Text, ReadNameKey>("Name", "", "the name actions give it; its remembered text's name")
        .LoadOnly(),
    Key<K::Text, &E::SetParentByName>("Parent", "", "the main dialog or the panel it stands on")
        .LoadOnly(),
    Key<K::Colour, &E::Color>("Color", "0", "read and kept; the field does not show it"),
    Key<K::Words<E::TKind>, &E::SetStyle>(
        "Style", "", "makes the field: plain, remembered, or an address box for a web view"),
    Key<K::Anchors, &E::SetAlignment>("Alignment", "left,top",
                                      "the window's edges the field keeps to"),
    Key<K::Integer, ReadZOrderKey>("ZOrder", "", "its place in the stacking order"),
    Key<K::Boolean, &E::SetVisible>("Visible", "1", "shown"),
    Key<K::Boolean, &E::SetThreeD>("ThreeD", "0", "drawn with a sunken frame"),
};
// Top, Left, Width and Height go straight into members, so unlike the keys above they are kept
// even before a control exists. PlaceEdit puts them to use.
const TKeyTable* const kEditShared[] = {&kPlaceKeys<&E::Top, &E::Left>,
                                        &kSizeKeys<&E::Width, &E::Height>, &kFontKeys};

}  // namespace

const TKeyTable TBEdit::kKeys = KeyTable(kKind, kEditKeys, kEditShared);

void TBEdit::SetAlignment(const QString& alignment, const TAnchors& anchors) {
  if (!control_) return;
  Alignment = alignment;
  Anchors = anchors;
}

void TBEdit::SetVisible(bool visible) {
  if (control_) control_->setVisible(visible);
}

// ThreeD also decides the geometry of an address box, which follows at the next PlaceEdit; here
// just the frame changes.
void TBEdit::SetThreeD(bool on) {
  if (!control_) return;
  ThreeD = on;
  ApplyThreeD();
}

void TBEdit::SetStyle(const QString& style, TKind kind) {
  Style = style;
  navigates_ = style.startsWith(QLatin1String("Add"));
  Kind = kind;
  // A record that restyles an edit changes its control in place: a field of
  // the same kind stays, one of another kind takes the old one's place.
  if (Kind == TKind::Simple || Kind == TKind::Remembered) {
    const bool remembered = Kind == TKind::Remembered;
    // line_ is null while an address box stands here, so that case makes a new field too. Plain
    // and remembered fields share one class; the "remembered" property tells them apart.
    if (!line_ || line_->property("remembered").toBool() != remembered)
      TakeControl(MakeLineEdit(remembered));
    if (remembered) LoadEditText();
  } else if (Kind == TKind::AddressBar) {
    // A box already there stays, but its target is looked up again, as the new style may name
    // another view.
    if (!address_) TakeControl(MakeAddressBox());
    BindTarget();
  }
}

QLineEdit* TBEdit::MakeLineEdit(bool remembered) {
  auto* field = new QLineEdit(Owner().ControlHolder());
  field->setFrame(false);
  field->setProperty("remembered", remembered);
  if (!remembered) return field;
  // textChanged also comes from setText, so a text set by a command is stored like a typed one.
  // textEdited below comes from the user's typing alone.
  connect(field, &QLineEdit::textChanged, this, [this] { SaveEditText(); });
  connect(field, &QLineEdit::textEdited, this, [this] { TraceText("typed"); });
  connect(field, &QLineEdit::editingFinished, this, [this] { SaveEditText(); });
  new TEnterKey(field, [this] { SaveEditText(); });
  return field;
}

TAddressBox* TBEdit::MakeAddressBox() {
  auto* box = new TAddressBox(Owner().ControlHolder());
  connect(box, &TAddressBox::UrlSelected, this, [this, box](const QString& address) {
    // A box bound to nothing takes Enter and does nothing else.
    if (!TargetBrowser) return;
    box->Remember(address);
    TraceText("address");
    target_->OpenAddress(address);
  });
  return box;
}

void TBEdit::TakeControl(QWidget* control) {
  QWidget* old = control_;
  if (old) {
    // The parent comes first: geometry is relative to it, stackUnder needs siblings, and setParent
    // hides a widget, so visibility is set after it. isVisibleTo gives the old control's own state
    // even while the window itself is hidden.
    control->setParent(old->parentWidget());
    control->setGeometry(old->geometry());
    control->setFont(old->font());
    control->setPalette(old->palette());
    control->setVisible(old->isVisibleTo(old->parentWidget()));
    control->stackUnder(old);
    if (QWidget* parent = old->parentWidget(); parent && parent != Owner().ControlHolder())
      TAnchoring::Of(parent).Release(old);
  }
  control_ = control;
  // The casts leave at most one of the two pointers set and clear the one that belonged to the old
  // control before it is deleted.
  line_ = qobject_cast<QLineEdit*>(control);
  address_ = qobject_cast<TAddressBox*>(control);
  delete old;
  // A new line edit starts without a frame, so a ThreeD value read earlier has to be applied
  // again.
  ApplyThreeD();
}

// "Addressbar" has 10 characters, so with "Addressbar Web1" the name starts at index 11 and is
// "Web1". Both target members are set or both are null, so testing TargetBrowser is enough before
// using target_. A view that is registered later is not found until the style is applied again.
void TBEdit::BindTarget() {
  // The name after "Addressbar" and one character between.
  TargetName = Style.mid(11, 1000);
  TBKel* object = Owner().FindObject(TargetName);
  TargetBrowser = object ? object->WebBrowser() : nullptr;
  target_ = TargetBrowser ? object : nullptr;
}

void TBEdit::SetParentByName(const QString& name) {
  if (!control_) return;
  if (QWidget* parent = MainOrPanelWindow(Owner(), name)) control_->setParent(parent);
}

void TBEdit::ApplyThreeD() {
  if (line_) line_->setFrame(ThreeD);
  if (address_) address_->SetThreeD(ThreeD);
}

// Sets textFromPage_, which PlaceholderProperty hands on: ExpandParameter does not search a page's
// text for further placeholders. A text change that skipped this call would keep the previous
// text's origin.
void TBEdit::TraceText(const char* how) {
  // An address is a page's text; what is typed, set or remembered is not.
  textFromPage_ = qstrcmp(how, "address") == 0;
  Trace("edit", {{"name", Name()}, {"text", EditText()}, {"how", QLatin1String(how)}});
}

// The store is asked by Name(), so the name has to be set before a remembered style is applied.
void TBEdit::LoadEditText() {
  if (!line_) return;
  const QString text = TRememberedTexts::Store().Text(Name());
  {
    // Loading is no change to store again.
    const QSignalBlocker quiet(line_);
    line_->setText(text);
  }
  TraceText("loaded");
}

void TBEdit::SaveEditText() {
  if (!line_) return;
  TRememberedTexts::Store().SetText(Name(), line_->text());
}

// Restyling an address box to a plain field leaves TargetBrowser as it was; navigates_, worked out
// anew by SetStyle, is what then stops the navigation.
void TBEdit::NavigateToText() {
  if (control_ && TargetBrowser && navigates_) target_->OpenAddress(EditText());
}

void TBEdit::SetEditText(const QString& text) {
  if (line_)
    line_->setText(text);
  else if (address_)
    address_->SetAddress(text);
  else
    return;
  TraceText("set");
}

// True means the command is known, even when it had no effect, such as "Navigate" with no target.
bool TBEdit::RunCommand(const QString& command, const QString& parameter) {
  if (command == QLatin1String("Navigate")) {
    NavigateToText();
    return true;
  }
  if (command == QLatin1String("Set Text")) {
    SetEditText(parameter);
    return true;
  }
  return false;
}

void TBEdit::FollowAddress(const QString& url) {
  if (address_ && address_->SetAddress(url)) TraceText("address");
}

void TBEdit::PlaceEdit() {
  if (!control_) return;
  // Assistive technology names the field as the design does.
  control_->setAccessibleName(Name());
  if (address_ && address_->lineEdit()) address_->lineEdit()->setAccessibleName(Name());
  const QRect placed = PlaceAgainstWindow(Owner(), Anchors, Left, Top, Width, Height);
  if (!address_) {
    control_->setGeometry(placed);
  } else if (ThreeD) {
    control_->setGeometry(placed);
    address_->SetItemHeight(ExtentSum(Height, -6));
  } else {
    // The bare field sits where the bordered one's text would be.
    control_->setGeometry(ExtentSum(placed.x(), -3), ExtentSum(placed.y(), -3),
                          ExtentSum(placed.width(), 22), ExtentSum(placed.height(), 6));
    // With Height 18 and a place of 10,20 sized 200 by 18, the frameless box goes to 7,17 sized
    // 222 by 24 and its item is 18 high. With a frame it keeps the place and its item is 12 high.
    address_->SetItemHeight(Height);
  }
  QWidget* parent = control_->parentWidget();
  // The same parent test guards Release in TakeControl, so a control anchored here is released
  // from that parent before it is deleted.
  if (parent && parent != Owner().ControlHolder()) TAnchoring::Of(parent).Anchor(control_, Anchors);
}
