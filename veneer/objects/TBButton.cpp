#include "TBButton.h"

#include "DesignControls.h"
#include "ExecuteAction.h"
#include "TAnchoring.h"
#include "TBAction.h"
#include "TBMainDialog.h"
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
  connect(Button, &TZSurface::MouseDown, this, [this] {
    if (onPress_) MouseDown();
  });
}

QWidget* TBButton::Control() const {
  return Button;
}

TBKel* TBButton::SubRecord() const {
  return Action;
}

void TBButton::ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) {
  // The skin is rebuilt once for all the record's lines.
  const TSkinUpdate update(*Button);
  TBKel::ReadRecord(lines, cursor, mode);
  Wire();
}

void TBButton::Wire() {
  // Moving and sizing must start while the button is held, so those run on
  // the press; everything else on the click. An ordinary button keeps
  // showing its pressed image while it is held.
  const QString& command = Action->Command;
  onPress_ = command == QLatin1String("Move") || command == QLatin1String("Resize");
  HistoryStep = command == QLatin1String("Back")      ? THistoryStep::Back
                : command == QLatin1String("Forward") ? THistoryStep::Forward
                                                      : THistoryStep::None;
  Button->ShowsPressed = !onPress_;
  // Qt tells assistive technology of every name set, even the same one.
  const QString spoken = SpokenName();
  if (spoken != Button->accessibleName()) Button->setAccessibleName(spoken);
}

QString TBButton::SpokenName() const {
  if (!Button->toolTip().isEmpty()) return Button->toolTip();
  const QString& command = Action->Command;
  if (command == QLatin1String("Navigate to Target"))
    return command + QStringLiteral(": ") + Action->Parameter;
  if (command == QLatin1String("Set State")) return Action->Parameter;
  return command.isEmpty() ? Name() : command;
}

namespace {

using B = TBButton;
using V = TValueType;
const TKeyRule kButtonKeys[] = {
    {"Name", V::Text, true, ReadNameKey},
    {"Parent", V::Text, true, Call<&B::SetParentByName>},
    {"Top", V::Extent, false, Store<&B::Top>},
    {"Left", V::Extent, false, Store<&B::Left>},
    {"Mask", V::ButtonPicture, false, Call<&B::SetNormalImage>},
    {"Touched", V::ButtonPicture, false, Call<&B::SetOverImage>},
    {"Pressed", V::ButtonPicture, false, Call<&B::SetPressedImage>},
    {"Disabled", V::ButtonPicture, false, Call<&B::SetDisabledImage>},
    {"Pressaction", V::Text, false, Store<&B::PressAction>},
    {"Target", V::Text, false, Store<&B::Target>},
    {"Alignment", V::Anchors, false, StoreAlignment<&B::Alignment, &B::Anchors>},
    {"Navigationtarget", V::Text, false, Store<&B::NavigationTarget>},
    {"InvisibleColor", V::Colour, false, Call<&B::SetInvisibleColor>},
    {"Sound", V::Sound, false, Call<&B::SetSound>},
    {"Hint", V::Text, false, Call<&B::SetHint>},
    {"ZOrder", V::Integer, false, ReadZOrderKey},
    {"Visible", V::Boolean, false, Call<&B::SetVisible>},
};

}  // namespace

const TKeyTable TBButton::kKeys =
    WithSubRecord(KeyTable("Button", kButtonKeys), TBAction::kOpening, &TBAction::kKeys);

void TBButton::SetNormalImage(const QString& file) {
  NormalImage = Button->ImageNormal = file;
}

void TBButton::SetOverImage(const QString& file) {
  OverImage = Button->ImageOver = file;
}

void TBButton::SetPressedImage(const QString& file) {
  PressedImage = Button->ImagePressed = file;
}

void TBButton::SetDisabledImage(const QString& file) {
  DisabledImage = Button->ImageDisabled = file;
}

void TBButton::SetInvisibleColor(int color) {
  Button->Graphic->SetTransparentColor(color);
}

void TBButton::SetSound(const QString& file) {
  Sound = SoundPlayer->WaveName = file;
}

void TBButton::SetHint(const QString& hint) {
  // Hints show exactly when there is one.
  Button->setToolTip(hint);
}

void TBButton::SetVisible(bool visible) {
  Button->setVisible(visible);
}

void TBButton::SetParentByName(const QString& name) {
  if (QWidget* window = MainOrPanelWindow(Owner(), name)) Button->setParent(window);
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
  // A new image and a move ask for the repaint they need; one asked for here
  // besides, for every record of a state, made Qt sort out each button
  // against all the others before it painted.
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
  Button->move(Anchors.left ? Left : ExtentSum(Left, dx), Anchors.top ? Top : ExtentSum(Top, dy));
  // From here on the button keeps its distances as the window changes size.
  if (onWindow) TAnchoring::Of(window).Anchor(Button, Anchors);
}
