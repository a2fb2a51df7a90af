/*
 * Moves the keyboard focus one stop forward or back through a window's controls, wrapping at both
 * ends. The stops are gathered afresh on each call, so a control hidden or disabled since the last
 * move is left out.
 */
#include "shell/FocusOrder.h"

#include <QApplication>
#include <QWidget>

#include "objects/TBButton.h"
#include "objects/TBEdit.h"
#include "shell/TKVBuilder.h"
#include "web/TEmbeddedWB.h"

namespace {

bool TakesTabs(TBKel& object, const QWidget& control) {
  auto* button = qobject_cast<TBButton*>(&object);
  const bool keys = button ? button->TakesKeys() : bool(control.focusPolicy() & Qt::TabFocus);
  return keys && control.isVisible() && control.isEnabled() && !control.size().isEmpty();
}

QList<QWidget*> Stops(TKVBuilder& window) {
  QList<QWidget*> stops;
  window.ForEachObject<TBKel>([&](TBKel& object) {
    if (!qobject_cast<TBButton*>(&object) && !qobject_cast<TBEdit*>(&object)) return;
    QWidget* control = object.Control();
    // Controls on panels walk in their panels' windows.
    if (control && control->window() == &window && TakesTabs(object, *control)) stops << control;
  });
  if (window.Web && window.Web->isVisible()) stops << window.Web;
  return stops;
}

}  // namespace

bool MoveFocus(TKVBuilder& window, bool next) {
  const QList<QWidget*> stops = Stops(window);
  if (stops.isEmpty()) return false;
  const QWidget* focus = QApplication::focusWidget();
  qsizetype at = -1;
  // The focus may be on a child inside a stop, so a stop also matches as an ancestor.
  for (qsizetype i = 0; i < stops.size() && at < 0; ++i)
    if (focus && (stops[i] == focus || stops[i]->isAncestorOf(focus))) at = i;
  const qsizetype count = stops.size();
  // Going back adds count - 1 so the sum stays positive: with 4 stops, back from 0 gives 3 % 4 =
  // 3.
  const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
  stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}
