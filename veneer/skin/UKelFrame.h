#pragma once

#include "base/DesignFolders.h"
#include "skin/TKelSkinned.h"
#include "skin/UZFrame.h"

// A skinned, shaped child control.
class TKelFrame : public TZFrame, public TKelSkinned {
  Q_OBJECT

 public:
  explicit TKelFrame(QWidget* parent = nullptr);

  void Resize() override;
};

enum TButtonImage { biNormal = 0, biOver = 1, biPressed = 2, biDisabled = 3 };

// The image button: a shaped child frame that shows one of four images
// (normal, under the mouse, pressed, disabled) and takes the size of the
// image it shows.
class TKelButton : public TKelFrame {
  Q_OBJECT

 public:
  explicit TKelButton(QWidget* parent = nullptr);

  virtual void ShowImage(TButtonImage kind);
  // Shows the normal or the disabled image, then enables or disables.
  void SetEnabled(bool value);
  // A click by other means than the mouse: Space or Enter on the focused
  // button, or assistive technology's press.
  void Press();
  // What assistive technology calls the button. Qt's own accessible name
  // builds the button's accessible interface as it is set, screen reader or
  // not; this one is read by the interface once there is one.
  const QString& SpokenName() const { return spokenName_; }
  void SetSpokenName(const QString& name);

  // Where an image name with no drive part is read from.
  static QString ImagePath(const QString& name, const TDesignFolders& folders);

  QString ImageNormal;
  QString ImageOver;
  QString ImagePressed;
  QString ImageDisabled;
  // Whether a left press shows the pressed image (a button that moves or
  // sizes the window keeps its image while it is held).
  bool ShowsPressed = true;

 signals:
  // A left press and release inside the button; the second press of a
  // double-click makes none.
  void Clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  // The window's Tab walk gives the button the focus (its policy stays
  // NoFocus, so that a window that becomes active gives it to its page, not
  // to a button): it shows its touched image while it has the focus, its
  // pressed image while Space is held.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  // Qt holds back enter and leave while a button is down on the control;
  // the pointer's crossings are followed here instead.
  void FollowPointer(bool inside);
  // The image for where the pointer is and whether the button has the focus.
  void ShowRestingImage();

  bool leftDown_ = false;
  bool doubleClick_ = false;  // the left button went down as a double-click
  bool pointerInside_ = false;
  // The name of the image last shown and the path it was read from.
  QString shownName_;
  QString shownPath_;
  QString spokenName_;
};
