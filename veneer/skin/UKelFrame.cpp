#include "skin/UKelFrame.h"

#include <QAccessible>
#include <QCursor>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>

#include "skin/ButtonAccessibility.h"
#include "skin/ScreenCursor.h"

TKelFrame::TKelFrame(QWidget* parent) : TZFrame(parent), TKelSkinned(*this, kFrame) {}

void TKelFrame::Resize() {
  TZFrame::Resize();
  ResizeSkin();
}

TKelButton::TKelButton(QWidget* parent) : TKelFrame(parent) {
  // The shape (the widget's mask) keeps clipping what the button paints and
  // where it takes the mouse, but the button does not claim to cover its
  // parent: Qt then paints the parent under it and leaves the masks out of
  // the regions it works out for its siblings, which with many shaped
  // buttons grew with the square of their number.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  MakeButtonsAccessible();
  setObjectName(NewComponentName());
  // No size until it has an image: a button shows nothing, and takes no
  // press, before it has something to show.
  resize(0, 0);
}

QString TKelButton::ImagePath(const QString& name, const TDesignFolders& folders) {
  // A drive letter, a network prefix or (here) a leading "/" make a full path.
  const bool driveLetter = name.size() >= 2 && name[1] == QLatin1Char(':') &&
                           name[0].unicode() < 0x80 && name[0].isLetter();
  if (driveLetter || name.startsWith(QLatin1String("\\\\")) || name.startsWith(QLatin1Char('/')))
    return name;
  return folders.ProgramFileFolder(name) + QDir::separator() + name;
}

void TKelButton::ShowImage(TButtonImage kind) {
  const QString* names[] = {&ImageNormal, &ImageOver, &ImagePressed, &ImageDisabled};
  const QString& name = *names[kind];
  if (name.isEmpty() || name == Graphic->FileName()) return;
  // The image it shows already: its path is not looked for again (a state
  // record shows the normal image of each of its buttons).
  if (name == shownName_ && Graphic->FileName() == shownPath_) return;
  // The button takes the image's size before it shows the image, so that the
  // skin is built once, at that size, and not first at the frame's old size.
  const QString path = ImagePath(name, Graphic->Folders);
  const TBitmap32* image = GetMedia(MediaList, path, Graphic->Folders);
  SetBounds(x(), y(), image->Width(), image->Height());
  Graphic->SetFileName(path);
  shownName_ = name;
  shownPath_ = path;
}

void TKelButton::SetSpokenName(const QString& name) {
  if (name == spokenName_) return;
  spokenName_ = name;
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void TKelButton::SetEnabled(bool value) {
  ShowImage(value ? biNormal : biDisabled);
  setEnabled(value);
}

void TKelButton::FollowPointer(bool inside) {
  if (inside == pointerInside_) return;
  pointerInside_ = inside;
  if (isEnabled()) ShowImage(inside ? biOver : leftDown_ ? biPressed : biNormal);
}

void TKelButton::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  FollowPointer(true);
}

void TKelButton::leaveEvent(QEvent* event) {
  ResetScreenCursor();
  FollowPointer(false);
  QWidget::leaveEvent(event);
}

void TKelButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    leftDown_ = true;
    doubleClick_ = false;
  }
  // The button shows its own image first; whoever listens to the press
  // after it sees the pressed image already shown.
  if (ShowsPressed && isEnabled()) ShowImage(biPressed);
  TKelFrame::mousePressEvent(event);
}

void TKelButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // A press like any other, but the release that ends it is no click.
  mousePressEvent(event);
  if (event->button() == Qt::LeftButton) doubleClick_ = true;
}

void TKelButton::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() != Qt::NoButton) FollowPointer(rect().contains(event->position().toPoint()));
  TKelFrame::mouseMoveEvent(event);
}

void TKelButton::mouseReleaseEvent(QMouseEvent* event) {
  const bool left = event->button() == Qt::LeftButton;
  const bool click =
      left && leftDown_ && !doubleClick_ && rect().contains(event->position().toPoint());
  if (left) leftDown_ = doubleClick_ = false;
  // The click comes before the release handling: a click that re-reads the
  // button's record (a state that holds it shows the normal image) still
  // ends with the image for where the pointer is.
  if (click) emit Clicked();
  TKelFrame::mouseReleaseEvent(event);
  if (isEnabled()) ShowImage(rect().contains(event->position().toPoint()) ? biOver : biNormal);
  // After the grab ends the pointer may be somewhere else.
  FollowPointer(rect().contains(mapFromGlobal(QCursor::pos())));
}

void TKelButton::Press() {
  if (isEnabled()) emit Clicked();
}

void TKelButton::ShowRestingImage() {
  if (isEnabled()) ShowImage(pointerInside_ || hasFocus() ? biOver : biNormal);
}

void TKelButton::focusInEvent(QFocusEvent* event) {
  TKelFrame::focusInEvent(event);
  ShowRestingImage();
}

void TKelButton::focusOutEvent(QFocusEvent* event) {
  TKelFrame::focusOutEvent(event);
  ShowRestingImage();
}

namespace {

bool IsPressKey(const QKeyEvent& event) {
  return event.key() == Qt::Key_Space || event.key() == Qt::Key_Return ||
         event.key() == Qt::Key_Enter;
}

}  // namespace

void TKelButton::keyPressEvent(QKeyEvent* event) {
  if (!IsPressKey(*event)) return TKelFrame::keyPressEvent(event);
  // Space clicks when it is let go, as a mouse button does; Enter at once.
  if (event->key() == Qt::Key_Space) {
    if (!event->isAutoRepeat() && ShowsPressed && isEnabled()) ShowImage(biPressed);
  } else if (!event->isAutoRepeat()) {
    Press();
  }
  event->accept();
}

void TKelButton::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space || event->isAutoRepeat())
    return TKelFrame::keyReleaseEvent(event);
  event->accept();
  ShowRestingImage();
  Press();
}
