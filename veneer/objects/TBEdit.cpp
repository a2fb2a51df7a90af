#include "TBEdit.h"

#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>

#include "DesignControls.h"
#include "RememberedTexts.h"
#include "TAddressBox.h"
#include "TAnchoring.h"
#include "TBMainDialog.h"
#include "TBPanel.h"
#include "TDesignHost.h"
#include "TDesignLines.h"
#include "TEmbeddedWB.h"
#include "Trace.h"
#include "UKelForm.h"

namespace {

const QLatin1String kSimple("Simple");
const QLatin1String kRemembered("Registry Buffered");
const QLatin1String kAddressBar("Addressbar");

// Takes Enter away from a field: the callback runs and nothing else sees
// the key (no beep, no default button).
class TEnterKey : public QObject {
 public:
  TEnterKey(QObject* field, std::function<void()> onEnter)
      : QObject(field), onEnter_(std::move(onEnter)) {
    field->installEventFilter(this);
  }

 protected:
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

using TEditKey = std::function<void(TBEdit&, const QString& value, TReadMode mode)>;

// The keys that do more than store a number; those that act on the control
// read their value even while there is none.
const QHash<QString, TEditKey>& EditKeys() {
  using E = TBEdit;
  using V = const QString&;
  static const QHash<QString, TEditKey> keys = {
      {QStringLiteral("Name"), [](E& e, V v, TReadMode m) { e.ReadName(v, m); }},
      {QStringLiteral("Parent"), [](E& e, V v, TReadMode m) { e.ReadParent(v, m); }},
      {QStringLiteral("Style"), [](E& e, V v, TReadMode) { e.SetStyle(v); }},
      {QStringLiteral("Alignment"), [](E& e, V v, TReadMode) { e.SetAlignment(v); }},
      {QStringLiteral("ZOrder"), [](E& e, V v, TReadMode) { e.SetZOrder(StrToInt(v)); }},
      {QStringLiteral("Visible"), [](E& e, V v, TReadMode) { e.SetVisible(StrToBool(v)); }},
      {QStringLiteral("ThreeD"), [](E& e, V v, TReadMode) { e.SetThreeD(StrToBool(v)); }},
  };
  return keys;
}

}  // namespace

void TBEdit::ApplyLine(const QString& line, TReadMode mode) {
  using E = TBEdit;
  static const QHash<QString, int E::*> extents = {{QStringLiteral("Top"), &E::Top},
                                                   {QStringLiteral("Left"), &E::Left},
                                                   {QStringLiteral("Width"), &E::Width},
                                                   {QStringLiteral("Height"), &E::Height}};
  const QString key = KeyOf(line);
  const QString value = ValueOf(line);
  if (const auto field = extents.value(key))
    this->*field = StrToExtent(value);
  else if (key == QLatin1String("Color"))
    Color = StrToInt(value);
  else if (const auto apply = EditKeys().value(key))
    apply(*this, value, mode);
  else
    ApplyFontLine(control_, key, value);
}

void TBEdit::ReadName(const QString& name, TReadMode mode) {
  RegisterName(name, mode);
}

void TBEdit::ReadParent(const QString& name, TReadMode mode) {
  if (mode == kModeLoad) SetParentByName(name);
}

void TBEdit::SetAlignment(const QString& alignment) {
  Alignment = alignment;
  anchors_ = AnchorsFromValue(alignment);
}

void TBEdit::SetZOrder(int number) {
  if (control_) Owner().Orderer.AddControl(control_, number);
}

void TBEdit::SetVisible(bool visible) {
  if (control_) control_->setVisible(visible);
}

void TBEdit::SetThreeD(bool on) {
  ThreeD = on;
  ApplyThreeD();
}

void TBEdit::SetStyle(const QString& style) {
  Style = style;
  // A record that restyles an edit changes its control in place: a field of
  // the same kind stays, one of another kind takes the old one's place.
  if (style == kSimple || style == kRemembered) {
    const bool remembered = style == kRemembered;
    if (!line_ || line_->property("remembered").toBool() != remembered)
      TakeControl(MakeLineEdit(remembered));
    if (remembered) LoadEditText();
  } else if (style.contains(kAddressBar)) {
    if (!address_) TakeControl(MakeAddressBox());
    BindTarget();
  }
}

QLineEdit* TBEdit::MakeLineEdit(bool remembered) {
  auto* field = new QLineEdit(Owner().ControlHolder());
  field->setFrame(false);
  field->setProperty("remembered", remembered);
  if (!remembered) return field;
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
    TargetBrowser->Navigate(address);
  });
  return box;
}

void TBEdit::TakeControl(QWidget* control) {
  QWidget* old = control_;
  if (old) {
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
  line_ = qobject_cast<QLineEdit*>(control);
  address_ = qobject_cast<TAddressBox*>(control);
  delete old;
  ApplyThreeD();
}

void TBEdit::BindTarget() {
  // The name after "Addressbar" and one character between.
  TargetName = Style.mid(11, 1000);
  const TBKel* object = Owner().FindObject(TargetName);
  TargetBrowser = object ? object->WebBrowser() : nullptr;
}

void TBEdit::SetParentByName(const QString& name) {
  if (!control_) return;
  TBKel* object = Owner().FindObject(name);
  QWidget* parent = nullptr;
  if (qobject_cast<TBMainDialog*>(object))
    parent = Owner().MainForm();
  else if (qobject_cast<TBPanel*>(object))
    parent = object->Control();
  if (parent) control_->setParent(parent);
}

void TBEdit::ApplyThreeD() {
  if (line_) line_->setFrame(ThreeD);
  if (address_) address_->SetThreeD(ThreeD);
}

void TBEdit::TraceText(const char* how) {
  // An address is a page's text; what is typed, set or remembered is not.
  textFromPage_ = qstrcmp(how, "address") == 0;
  Trace("edit", {{"name", Name()}, {"text", EditText()}, {"how", QLatin1String(how)}});
}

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

void TBEdit::NavigateToText() {
  if (control_ && TargetBrowser && Style.startsWith(QLatin1String("Add")))
    TargetBrowser->Navigate(EditText());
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
  const QRect placed = PlaceAgainstWindow(Owner(), anchors_, Left, Top, Width, Height);
  if (!address_) {
    control_->setGeometry(placed);
  } else if (ThreeD) {
    control_->setGeometry(placed);
    address_->SetItemHeight(ExtentSum(Height, -6));
  } else {
    // The bare field sits where the bordered one's text would be.
    control_->setGeometry(ExtentSum(placed.x(), -3), ExtentSum(placed.y(), -3),
                          ExtentSum(placed.width(), 22), ExtentSum(placed.height(), 6));
    address_->SetItemHeight(Height);
  }
  QWidget* parent = control_->parentWidget();
  if (parent && parent != Owner().ControlHolder())
    TAnchoring::Of(parent).Anchor(control_, anchors_);
}
