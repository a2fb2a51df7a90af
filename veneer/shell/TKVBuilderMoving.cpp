// Moving the main window by its skin, and the panels that travel with it:
// menu and relative panels go back in place at every step of a move and
// every change of size, and every panel hides while the window is minimised.
#include <QEvent>
#include <QWindowStateChangeEvent>

#include "objects/TBPanel.h"
#include "shell/TKVBuilder.h"
#include "skin/WindowMoving.h"

void TKVBuilder::StartMoveItemLayer(Qt::MouseButton button) {
  // Only the bare skin gets here: buttons, labels, edits and the browsing
  // area keep their own mouse handling.
  if (button == Qt::LeftButton) StartWindowMove(this);
}

void TKVBuilder::PlaceTravellingPanels() {
  // Nothing before the design has its objects.
  if (!MainDialog) return;
  ForEachObject<TBPanel>([](TBPanel& panel) {
    if (panel.Travels()) panel.PlaceRelativePanel();
  });
}

void TKVBuilder::ShowPanels() {
  ForEachObject<TBPanel>([](TBPanel& panel) {
    if (panel.ShownWithWindow) panel.Show();
  });
}

void TKVBuilder::moveEvent(QMoveEvent* event) {
  TKelForm::moveEvent(event);
  PlaceTravellingPanels();
}

void TKVBuilder::resizeEvent(QResizeEvent* event) {
  TKelForm::resizeEvent(event);
  PlaceTravellingPanels();
}

void TKVBuilder::changeEvent(QEvent* event) {
  TKelForm::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !MainDialog) return;
  if (isMinimized()) {
    ForEachObject<TBPanel>([this](TBPanel& panel) {
      if (!panel.Window->isVisible()) return;
      hiddenWithWindow_ << panel.Window;
      panel.Window->hide();
    });
  } else {
    for (const QPointer<QWidget>& window : std::as_const(hiddenWithWindow_))
      if (window) window->show();
    hiddenWithWindow_.clear();
  }
}
