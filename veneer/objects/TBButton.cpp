#include "TBButton.h"

#include "ExecuteAction.h"
#include "TAnchoring.h"
#include "TBAction.h"
#include "TBMainDialog.h"
#include "TBPanel.h"
#include "TBitmap32.h"
#include "TDesignHost.h"
#include "TDesignLines.h"
#include "Trace.h"
#include "UKelForm.h"
#include "UKelFrame.h"
#include "WavePlay.h"

TBButton::TBButton(TDesignHost& owner)
    : TBKel(owner),
      Button(new TKelButton(owner.ControlHolder())),
      SoundPlayer(new TPlayerWave(this)),
      Action(new TBAction(owner)) {
  Button->Graphic->SetSliced(false);
  Button->Graphic->Folders = owner.Folders;
  Sound = kNoSound;
  SoundPlayer->Folders = owner.Folders;
  SoundPlayer->Async = true;
  SoundPlayer->WaveName = kNoSound;
  connect(Button, &TKelButton::Clicked, this, [this] {
    if (!onPress_) Click();
  });
  connect(Button, &TKelButton::Pressed, this, [this](Qt::MouseButton) {
    if (onPress_) MouseDown();
  });
}

QWidget* TBButton::Control() const {
  return Button;
}

void TBButton::ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) {
  // The skin is rebuilt once for all the record's lines.
  const TSkinUpdate update(*Button);
  ReadLines(lines, cursor, mode, QStringLiteral("Object=Action"), Action);
  Wire();
}

void TBButton::Wire() {
  // Moving and sizing must start while the button is held, so those run on
  // the press; everything else on the click. An ordinary button keeps
  // showing its pressed image while it is held.
  onPress_ = Action->Command == QLatin1String("Move") || Action->Command == QLatin1String("Resize");
  Button->ShowsPressed = !onPress_;
}

void TBButton::ApplyLine(const QString& line, TReadMode mode) {
  const QString key = KeyOf(line);
  const QString value = ValueOf(line);
  if (key == QLatin1String("Name")) {
    RegisterName(value, mode);
  } else if (key == QLatin1String("Parent")) {
    if (mode == kModeLoad) SetParentByName(value);
  } else if (key == QLatin1String("Top")) {
    Top = StrToExtent(value);
  } else if (key == QLatin1String("Left")) {
    Left = StrToExtent(value);
  } else if (key == QLatin1String("Mask")) {
    NormalImage = Button->ImageNormal = value;
  } else if (key == QLatin1String("Touched")) {
    OverImage = Button->ImageOver = value;
  } else if (key == QLatin1String("Pressed")) {
    PressedImage = Button->ImagePressed = value;
  } else if (key == QLatin1String("Disabled")) {
    DisabledImage = Button->ImageDisabled = value;
  } else if (key == QLatin1String("Pressaction")) {
    PressAction = value;
  } else if (key == QLatin1String("Target")) {
    Target = value;
  } else if (key == QLatin1String("Alignment")) {
    Alignment = value;
    anchors_ = AnchorsFromValue(value);
  } else if (key == QLatin1String("Navigationtarget")) {
    NavigationTarget = value;
  } else if (key == QLatin1String("InvisibleColor")) {
    Button->Graphic->SetTransparentColor(StrToInt(value));
  } else if (key == QLatin1String("Sound")) {
    Sound = SoundPlayer->WaveName = value;
  } else if (key == QLatin1String("Hint")) {
    // Hints show exactly when there is one.
    Button->setToolTip(value);
  } else if (key == QLatin1String("ZOrder")) {
    Owner().Orderer.AddControl(Button, StrToInt(value));
  } else if (key == QLatin1String("Visible")) {
    Button->setVisible(StrToBool(value));
  }
}

void TBButton::SetParentByName(const QString& name) {
  TBKel* object = Owner().FindObject(name);
  if (qobject_cast<TBMainDialog*>(object)) {
    if (QWidget* window = Owner().MainForm()) Button->setParent(window);
  } else if (auto* panel = qobject_cast<TBPanel*>(object)) {
    if (QWidget* window = panel->Control()) Button->setParent(window);
  }
}

void TBButton::PlayClickSound() {
  if (SoundPlayer->WaveName != kNoSound) SoundPlayer->Play();
}

void TBButton::Click() {
  Trace("click", {{"button", Name()}});
  ExecuteAction(*Action);
  PlayClickSound();
}

void TBButton::MouseDown() {
  Trace("click", {{"button", Name()}});
  PlayClickSound();
  ExecuteAction(*Action);
}

void TBButton::StateRecordRead() {
  {
    // One rebuild and one cut, at the image the button ends with.
    const TSkinUpdate update(*Button);
    Button->Graphic->SetTransparency(trColorKey);
    Button->SetRegionThreshold(100);
    Button->SetShape(skAlpha);
    Button->SetEnabled(true);
  }
  Button->update();
  PlaceButton();
}

void TBButton::PlaceButton() {
  int dx = 0;
  int dy = 0;
  TKelForm* window = Owner().MainForm();
  const bool onWindow = window && Button->parentWidget() == window;
  if (onWindow) {
    const TBitmap32& skin = window->Graphic->GetBitmap();
    dx = ExtentSum(window->width(), -skin.Width());
    dy = ExtentSum(window->height(), -skin.Height());
  }
  Button->move(anchors_.left ? Left : ExtentSum(Left, dx), anchors_.top ? Top : ExtentSum(Top, dy));
  // From here on the button keeps its distances as the window changes size.
  if (onWindow) TAnchoring::Of(window).Anchor(Button, anchors_);
}
