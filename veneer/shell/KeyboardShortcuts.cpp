/*
 * Binds browser keys to a window through one QShortcut per key sequence, each owned by the window.
 * A key either runs a named command on the main web view, works out a text size and runs Zoom with
 * it, or moves the focus to an address box. The handlers read window.MainWeb and window.Web when a
 * key is pressed, so the shortcuts can be added before those are set.
 */
#include "shell/KeyboardShortcuts.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <functional>

#include "objects/TBEdit.h"
#include "objects/TBMainWeb.h"
#include "shell/TKVBuilder.h"
#include "web/TAddressBox.h"
#include "web/TEmbeddedWB.h"

namespace {

// The main web view's text size, a step up or down, or back to normal (0).
void Zoom(TKVBuilder& window, int steps) {
  // Zoom is given the size to reach, not the step: from text size 2, one step up passes 3.
  const int step = steps == 0 ? TEmbeddedWB::kNormalTextSize : window.Web->TextSize() + steps;
  window.MainWeb->RunCommand(QStringLiteral("Zoom"), QString::number(step));
}

void FocusAddressBox(TKVBuilder& window) {
  TAddressBox* found = nullptr;
  window.ForEachObject<TBEdit>([&window, &found](TBEdit& edit) {
    auto* box = qobject_cast<TAddressBox*>(edit.Control());
    // The walk goes on after a match, so the check on found keeps the first one.
    if (!found && box && edit.TargetBrowser == window.Web) found = box;
  });
  if (!found) return;
  found->setFocus(Qt::ShortcutFocusReason);
  if (QLineEdit* line = found->lineEdit()) line->selectAll();
}

}  // namespace

void AddKeyboardShortcuts(TKVBuilder& window) {
  const auto command = [&window](const char* name) {
    // Only the pointer is captured, so name has to outlive the shortcut; the string literals
    // passed below do.
    return [&window, name] { window.MainWeb->RunCommand(QLatin1String(name), QString()); };
  };
  // Ctrl+Equal also zooms in, for keyboards where plus is typed as Shift and the equals key.
  const std::pair<QKeySequence, std::function<void()>> keys[] = {
      {QKeySequence(Qt::Key_F5), command("Refresh")},
      {QKeySequence(Qt::CTRL | Qt::Key_R), command("Refresh")},
      {QKeySequence(Qt::Key_Escape), command("Cancel")},
      {QKeySequence(Qt::ALT | Qt::Key_Left), command("Back")},
      {QKeySequence(Qt::ALT | Qt::Key_Right), command("Forward")},
      {QKeySequence(Qt::CTRL | Qt::Key_F), command("Find")},
      {QKeySequence(Qt::CTRL | Qt::Key_P), command("Print Setup")},
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), [&window] { Zoom(window, 1); }},
      {QKeySequence(Qt::CTRL | Qt::Key_Equal), [&window] { Zoom(window, 1); }},
      {QKeySequence(Qt::CTRL | Qt::Key_Minus), [&window] { Zoom(window, -1); }},
      {QKeySequence(Qt::CTRL | Qt::Key_0), [&window] { Zoom(window, 0); }},
      {QKeySequence(Qt::CTRL | Qt::Key_L), [&window] { FocusAddressBox(window); }},
  };
  for (const auto& [sequence, run] : keys) {
    auto* shortcut = new QShortcut(sequence, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, run);
  }
}
