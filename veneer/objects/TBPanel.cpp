#include "objects/TBPanel.h"

#include <QCursor>
#include <QEvent>
#include <QTimer>
#include <algorithm>

#include "base/TDesignLines.h"
#include "base/Trace.h"
#include "objects/PlaceKeys.h"
#include "objects/TBMainDialog.h"
#include "objects/TDesignHost.h"
#include "skin/KUtilities.h"
#include "skin/TBitmap32.h"
#include "skin/UKelForm.h"
#include "skin/WindowMoving.h"

namespace {

const QLatin1String kFree("Free");

// The panel's window belongs to the main window: no task-bar entry of its
// own, kept above it by the window manager. Without a window it waits in
// the design's holder.
QWidget* PanelOwner(TDesignHost& host) {
  if (QWidget* window = host.MainForm()) return window;
  return host.ControlHolder();
}

}  // namespace

TBPanel::TBPanel(TDesignHost& owner)
    : TBKel(owner), Window(new TKelForm(PanelOwner(owner))), Timer(new QTimer(this)) {
  Window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  // The skin is stretched whole to the window, which takes the bitmap's size.
  Window->Graphic->SetSliced(false);
  Window->Graphic->Folders = owner.Folders;
  Window->Graphic->SetTransparency(trColorKey);
  Window->SetRegionThreshold(100);
  Window->SetShape(skAlpha);
  Window->installEventFilter(this);
  connect(Window, &TZSurface::MouseDown, this, &TBPanel::MovePanelLayer);
  Timer->setInterval(30);
  connect(Timer, &QTimer::timeout, this, &TBPanel::TimerTimer);
}

QWidget* TBPanel::Control() const {
  return Window;
}

void TBPanel::ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) {
  // The skin is rebuilt once for all the record's lines, at the size and key
  // they leave it with, not at the window's first size.
  const TSkinUpdate update(*Window);
  TBKel::ReadRecord(lines, cursor, mode);
}

bool TBPanel::Travels() const {
  return Kind == TStyle::Menu || Kind == TStyle::Relative;
}

namespace {

using P = TBPanel;
namespace K = KeyType;
const TKeyRule kPanelKeys[] = {
    Key<K::Text, ReadNameKey>("Name", "", "the name actions and parents give it").LoadOnly(),
    Key<K::Anchors, StoreAlignment<&P::Alignment, &P::Anchors>>(
        "Alignment", "left,top", "the main window's edges a travelling panel keeps to"),
    Key<K::Picture, &P::SetBitmap>("Bitmap", "", "its skin; the window takes the image's size"),
    Key<K::Words<P::TStyle>, &P::SetStyle>(
        "Style", "", "dragged by the user, travelling beside the main window, or a menu"),
    Key<K::Colour, &P::SetInvisibleColor>("InvisibleColor", "",
                                          "the skin's colour that is cut out of the window"),
    Key<K::Integer, ReadZOrderKey>("ZOrder", "", "its place in the stacking order"),
    Key<K::Boolean, &P::SetVisible>("Visible", "0", "shown with the main window"),
};
const TKeyTable* const kPanelShared[] = {&kPlaceKeys<&P::SetTop, &P::SetLeft>};

}  // namespace

const TKeyTable TBPanel::kKeys = KeyTable(kKind, kPanelKeys, kPanelShared);

void TBPanel::SetTop(int top) {
  // A panel that does not travel takes a top only under SetState.
  TKelForm* main = Owner().MainForm();
  if (Travels())
    MoveWindow({Window->x(), ExtentSum(top, main ? main->y() : 0, -Owner().MainDialog->OriginTop)});
  else if (Owner().SetStateMode)
    MoveWindow({Window->x(), top});
  Top = top;
}

void TBPanel::SetLeft(int left) {
  TKelForm* main = Owner().MainForm();
  MoveWindow(
      {Travels() ? ExtentSum(left, main ? main->x() : 0, -Owner().MainDialog->OriginLeft) : left,
       Window->y()});
  Left = left;
}

void TBPanel::SetBitmap(const QString& file) {
  Bitmap = file;
  Window->Graphic->SetFileName(file);
  const TBitmap32* skin = GetMedia(MediaList, file, Owner().Folders);
  Window->resize(skin->Width(), skin->Height());
}

void TBPanel::SetInvisibleColor(int color) {
  Window->Graphic->SetTransparentColor(color);
}

void TBPanel::SetVisible(bool visible) {
  // A panel comes up with its window, not before it.
  ShownWithWindow = visible;
  TKelForm* main = Owner().MainForm();
  if (!main || !main->isVisible()) return;
  if (ShownWithWindow)
    ShowWindow();
  else
    Window->hide();
}

void TBPanel::SetStyle(const QString& style, TStyle kind) {
  Style = style;
  Kind = kind;
  // A handler an earlier style set stays.
  if (Kind == TStyle::Free) {
    dragsItself_ = true;
    SetStaysOnTop(style != kFree);
  } else if (Kind == TStyle::Relative) {
    dragsWindow_ = true;
    SetStaysOnTop(true);
  } else if (Kind == TStyle::Menu) {
    SetStaysOnTop(true);
  }
}

void TBPanel::SetStaysOnTop(bool on) {
  if (Window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) return;
  const bool shown = Window->isVisible();
  Window->setWindowFlag(Qt::WindowStaysOnTopHint, on);  // hides a shown window
  if (shown) ShowWindow();
}

void TBPanel::StateRecordRead() {
  Window->Graphic->SetTransparency(trColorKey);
  Window->SetRegionThreshold(100);
  Window->SetShape(skAlpha);
  const TBitmap32* skin = GetMedia(MediaList, Bitmap, Owner().Folders);
  Window->resize(skin->Width(), skin->Height());
  if (Travels()) PlaceRelativePanel();
}

void TBPanel::PlaceRelativePanel() {
  TKelForm* main = Owner().MainForm();
  if (!main) return;
  const TBMainDialog& dialog = *Owner().MainDialog;
  const TBitmap32& skin = main->Graphic->GetBitmap();
  const int growX = Anchors.left ? 0 : main->width() - skin.Width();
  const int growY = Anchors.top ? 0 : main->height() - skin.Height();
  MoveWindow({ExtentSum(main->x(), Left, -dialog.OriginLeft, growX),
              ExtentSum(main->y(), Top, -dialog.OriginTop, growY)});
}

void TBPanel::MoveWindow(const QPoint& place) {
  placeOnMap_.reset();  // a place of ours comes before the one it was shown at
  Window->move(place);
}

void TBPanel::Show() {
  if (Owner().MainForm()) ShowWindow();
}

void TBPanel::ShowWindow() {
  // The window system keeps a surface of the window's size while it is
  // shown: a design's panels share the account of its images with it, so
  // that many large panels cannot take memory without bound.
  if (surface_.Hold(Window->size(), "panel window")) Window->show();
}

void TBPanel::Hide() {
  Window->hide();
}

bool TBPanel::RunCommand(const QString& command, const QString&) {
  if (command == QLatin1String("Show"))
    Show();
  else if (command == QLatin1String("Hide"))
    Hide();
  else
    return false;  // "Move" and anything else: nothing
  return true;
}

bool TBPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Window) {
    if (event->type() == QEvent::Show) {
      // A window manager puts a window it maps where it likes; the panel
      // goes back to its place once, when the manager has told where.
      placeOnMap_ = Window->pos();
      PanelShow();
    } else if (event->type() == QEvent::Move && placeOnMap_) {
      const QPoint place = *placeOnMap_;
      placeOnMap_.reset();
      if (Window->pos() != place) Window->move(place);
    }
    if (event->type() == QEvent::Hide) surface_.Release();
    // Grown past what the account holds while shown, it goes.
    if (event->type() == QEvent::Resize && Window->isVisible() &&
        !surface_.Hold(Window->size(), "panel window"))
      Window->hide();
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide ||
        event->type() == QEvent::Move)
      TracePanel();
  }
  return TBKel::eventFilter(watched, event);
}

void TBPanel::PanelShow() {
  // The window has had no frame since it was made.
  if (Kind == TStyle::Menu) Timer->start();
}

void TBPanel::TimerTimer() {
  const QRect bounds = Window->frameGeometry();  // right and bottom edges outside
  if (bounds.contains(QCursor::pos())) return;
  Timer->stop();
  Window->hide();
}

void TBPanel::MovePanelLayer(Qt::MouseButton button) {
  placeOnMap_.reset();  // the user moves it from here on
  if (button != Qt::LeftButton) return;
  if (dragsItself_)
    StartWindowMove(Window);
  else if (dragsWindow_)
    StartWindowMove(Owner().MainForm());
}

void TBPanel::TracePanel() {
  Trace("panel", {{"name", Name()},
                  {"x", QString::number(Window->x())},
                  {"y", QString::number(Window->y())},
                  {"w", QString::number(Window->width())},
                  {"h", QString::number(Window->height())},
                  {"visible", Window->isVisible() ? "1" : "0"}});
}
