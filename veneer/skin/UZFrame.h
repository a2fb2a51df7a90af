#pragma once

#include "skin/TZSurface.h"

// A child control painted from a bitmap through a back buffer. Visible by
// default: it shows as soon as it has a parent that shows.
class TZFrame : public TZSurface {
  Q_OBJECT

 public:
  explicit TZFrame(QWidget* parent = nullptr);

  // Without a parent the wish is kept for when the frame gets one.
  void setVisible(bool visible) override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // A parentless frame is kept from becoming a window of its own; when it
  // gets a parent it shows unless it was hidden on purpose.
  bool visible_ = true;
};
