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
  if (Label->text() == text) return;
  Label->setText(text);
  Trace("caption", {{"label", Name()}, {"text", text}});
}

QString TBLabel::PlaceholderProperty(const QString& property) const {
  return property == QLatin1String("text") ? Caption() : QString();
}

void TBLabel::ApplyLine(const QString& line, TReadMode mode) {
  const QString key = KeyOf(line);
  const QString value = ValueOf(line);
  if (ApplyFontLine(Label, key, value)) return;
  if (key == QLatin1String("Name")) {
    RegisterName(value, mode);
  } else if (key == QLatin1String("Parent")) {
    if (mode == kModeLoad) SetParentByName(value);
  } else if (key == QLatin1String("Top")) {
    Top = StrToInt(value);
  } else if (key == QLatin1String("Left")) {
    Left = StrToInt(value);
  } else if (key == QLatin1String("Width")) {
    Width = StrToInt(value);
  } else if (key == QLatin1String("Height")) {
    Label->resize(Label->width(), std::max(StrToInt(value), 0));
  } else if (key == QLatin1String("Color")) {
    QPalette palette = Label->palette();
    palette.setColor(QPalette::Window, ColorFromDesign(StrToInt(value)));
    Label->setPalette(palette);
  } else if (key == QLatin1String("Style")) {
    Style = value;
    if (value != kCustomText) SetCaption(value);
  } else if (key == QLatin1String("Text")) {
    Text = value;
    if (Style == kCustomText) SetCaption(value);
  } else if (key == QLatin1String("Transparent")) {
    Label->setAutoFillBackground(!StrToBool(value));
  } else if (key == QLatin1String("Alignment")) {
    Alignment = value;
    anchors_ = AnchorsFromValue(value);
  } else if (key == QLatin1String("ZOrder")) {
    Owner().Orderer.AddControl(Label, StrToInt(value));
  } else if (key == QLatin1String("Pressaction")) {
    PressAction = value;
  } else if (key == QLatin1String("Target")) {
    Target = value;
  } else if (key == QLatin1String("Navigationtarget")) {
    NavigationTarget = value;
  } else if (key == QLatin1String("Hint")) {
    Hint = value;
    Label->setToolTip(value);  // shown exactly when there is one
  } else if (key == QLatin1String("Visible")) {
    Label->setVisible(StrToBool(value));
  }
  PlaceOffWindow();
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
