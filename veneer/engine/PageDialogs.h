#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>

// The dialogs a page's scripts open (alert, confirm, prompt). A page that
// opens them in quick succession, a dialog following the last within a
// moment of its dismissal, gets a choice to stop them: from then on its
// dialogs are answered at once, as if dismissed, until its next document.
// A dialog does not block its window: the window, closed meanwhile, takes
// the dialog with it.
class TPageDialogs {
 public:
  // window: the window the dialogs belong to.
  explicit TPageDialogs(QWidget& window) : window_(&window) {}

  void Alert(const QString& message);
  bool Confirm(const QString& message);
  // The page's beforeunload question: true to leave. A page whose dialogs
  // were stopped, or whose window is not shown, is left without asking, and
  // closing the window while it asks leaves it too.
  bool Leave(const QString& message);
  // text: what the field holds first, and what the user left in it.
  bool Prompt(const QString& message, QString& text);
  // A new document: its dialogs are shown again.
  void NewDocument() { stopped_ = false; }

  // How soon after a dismissal the next dialog counts as quick succession.
  static constexpr qint64 kQuickMs = 2000;

 private:
  enum class TKind { Alert, Confirm, Prompt, Leave };
  // Shows one dialog and waits for it; true when accepted.
  bool Ask(TKind kind, const QString& message, QString* text);

  QPointer<QWidget> window_;
  QElapsedTimer sinceDismissed_;
  bool stopped_ = false;
};
