#include "objects/TBButton.h"

#include "base/TDesignLines.h"
#include "base/Trace.h"
#include "objects/DesignControls.h"
#include "objects/ExecuteAction.h"
#include "objects/PlaceKeys.h"
#include "objects/TBAction.h"
#include "objects/TBMainDialog.h"
#include "objects/TDesignHost.h"
#include "skin/TAnchoring.h"
#include "skin/TBitmap32.h"
#include "skin/UKelForm.h"
#include "skin/UKelFrame.h"
#include "skin/WavePlay.h"

TBButton::TBButton(TDesignHost& owner)
    : TBKel(owner),
      // Made on the window the design's buttons almost all stand on: moving
      // a control from one parent to another costs Qt more than making it.
      Button(new TKelButton(owner.MainForm() ? static_cast<QWidget*>(owner.MainForm())
                                             : owner.ControlHolder())),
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
  // A button whose record names no window it stands on shows nowhere.
  if (mode == TReadMode::Load && !parentNamed_) SetParentWindow(nullptr);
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
  Button->SetSpokenName(SpokenName());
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
namespace K = KeyType;
const TKeyRule kButtonKeys[] = {
    Key<K::Text, ReadNameKey>("Name", "", "the name actions give it").LoadOnly(),
    Key<K::Text, &B::SetParentByName>("Parent", "", "the main dialog or the panel it stands on")
        .LoadOnly(),
    Key<K::ButtonPicture, &B::SetNormalImage>("Mask", "", "its image; it takes the image's size"),
    Key<K::ButtonPicture, &B::SetOverImage>("Touched", "", "its image under the pointer"),
    Key<K::ButtonPicture, &B::SetPressedImage>("Pressed", "", "its image while it is held"),
    Key<K::ButtonPicture, &B::SetDisabledImage>("Disabled", "", "its image while disabled"),
    Key<K::Text, &B::PressAction>("Pressaction", "Nothing",
                                  "read and kept; its Action record says what it does"),
    Key<K::Text, &B::Target>("Target", "", "read and kept; its Action record says what it does"),
    Key<K::Anchors, StoreAlignment<&B::Alignment, &B::Anchors>>(
        "Alignment", "left,top", "the window's edges the button keeps to"),
    Key<K::Text, &B::NavigationTarget>("Navigationtarget", "",
                                       "read and kept; its Action record says what it does"),
    Key<K::Colour, &B::SetInvisibleColor>("InvisibleColor", "",
                                          "the images' colour that is cut out of the button"),
    Key<K::Sound, &B::SetSound>("Sound", "<NoSound>", "played on a click"),
    Key<K::Text, &B::SetHint>("Hint", "", "the tool tip, and its name for screen readers"),
    Key<K::Integer, ReadZOrderKey>("ZOrder", "", "its place in the stacking order"),
    Key<K::Boolean, &B::SetVisible>("Visible", "1", "shown"),
};
const TKeyTable* const kButtonShared[] = {&kPlaceKeys<&B::Top, &B::Left>};

}  // namespace

const TKeyTable TBButton::kKeys =
    WithSubRecord(KeyTable(kKind, kButtonKeys, kButtonShared), &TBAction::kKeys);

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
  parentNamed_ = true;
  SetParentWindow(MainOrPanelWindow(Owner(), name));
}

void TBButton::SetParentWindow(QWidget* window) {
  if (!window) window = Owner().ControlHolder();
  if (Button->parentWidget() != window) Button->setParent(window);
}

void TBButton::PlayClickSound() {
  if (SoundPlayer->WaveName != kNoSound) SoundPlayer->Play();
}

void TBButton::Click() {
  Trace("click", {{"button", Name()}});
  ExecuteAction(*Action);
  PlayClickSound();
}

// The sound starts before the action here, unlike in Click, so it does not wait for a move or
// resize to return.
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

// Left and Top are positions on a window as large as its skin. With a skin 400 wide and a window
// 500 wide, dx is 100: a button at Left 350 without a left anchor moves to 450, while one anchored
// left stays at 350.
void TBButton::PlaceButton() {
  int dx = 0;
  int dy = 0;
  TKelForm* window = Owner().MainForm();
  // On a panel, or before the button has a window, both shifts stay 0, so Left and Top hold as
  // written and no anchoring is set.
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
