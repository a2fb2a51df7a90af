#include "engine/PageDialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "base/Trace.h"

namespace {

// Ends the wait for a dialog when the window it belongs to closes or goes.
class TWindowWatch : public QObject {
 public:
  // closing: what a close of the window answers.
  TWindowWatch(QWidget& window, QDialog& dialog, QDialog::DialogCode closing)
      : window_(&window), dialog_(dialog), closing_(closing) {
    window.installEventFilter(this);
  }
  ~TWindowWatch() override {
    if (window_) window_->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) dialog_.done(closing_);
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<QWidget> window_;
  QDialog& dialog_;
  const QDialog::DialogCode closing_;
};

}  // namespace

void TPageDialogs::Alert(const QString& message) {
  Ask(TKind::Alert, message, nullptr);
}

bool TPageDialogs::Confirm(const QString& message) {
  return Ask(TKind::Confirm, message, nullptr);
}

bool TPageDialogs::Leave(const QString& message) {
  if (stopped_ || !window_ || !window_->isVisible()) return true;
  return Ask(TKind::Leave, message, nullptr);
}

bool TPageDialogs::Prompt(const QString& message, QString& text) {
  return Ask(TKind::Prompt, message, &text);
}

bool TPageDialogs::Ask(TKind kind, const QString& message, QString* text) {
  if (stopped_ || !window_ || !window_->isVisible()) return false;
  const bool quick = sinceDismissed_.isValid() && sinceDismissed_.elapsed() <= kQuickMs;
  // Kept apart from the window's children, so that a window that goes
  // while the dialog waits does not take the dialog with it; it stands over
  // the window all the same.
  QDialog dialog;
  dialog.setObjectName(QStringLiteral("PageDialog"));
  dialog.setWindowTitle(window_->windowTitle());
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(message, &dialog);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  layout->addWidget(label);
  QLineEdit* field = nullptr;
  if (kind == TKind::Prompt) {
    field = new QLineEdit(*text, &dialog);
    layout->addWidget(field);
  }
  QCheckBox* stop = nullptr;
  if (quick) {
    stop = new QCheckBox(QStringLiteral("Stop this page from showing more dialogs"), &dialog);
    stop->setObjectName(QStringLiteral("StopDialogs"));
    layout->addWidget(stop);
  }
  auto* buttons = new QDialogButtonBox(
      kind == TKind::Alert ? QDialogButtonBox::Ok : QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
      &dialog);
  if (kind == TKind::Leave) {
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Leave"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Stay"));
  }
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Not modal: the window around stays usable, its close button included.
  QEventLoop wait;
  QObject::connect(&dialog, &QDialog::finished, &wait, &QEventLoop::quit);
  const TWindowWatch watch(*window_, dialog,
                           kind == TKind::Leave ? QDialog::Accepted : QDialog::Rejected);
  dialog.winId();
  dialog.windowHandle()->setTransientParent(window_->windowHandle());
  dialog.show();
  // Staying loses nothing: the safe answer is the one Enter gives.
  if (field)
    field->setFocus();
  else
    buttons->button(kind == TKind::Leave ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok)
        ->setFocus();
  if (dialog.isVisible()) wait.exec();
  sinceDismissed_.start();
  if (stop && stop->isChecked()) stopped_ = true;
  const bool accepted = dialog.result() == QDialog::Accepted;
  // The message is the page's text and stays out of the trace.
  static const char* const kKinds[] = {"alert", "confirm", "prompt", "leave"};
  Trace("page-dialog", {{"kind", QLatin1String(kKinds[static_cast<int>(kind)])},
                        {"answer", accepted ? QStringLiteral("ok") : QStringLiteral("cancel")},
                        {"stop-offered", quick ? QStringLiteral("1") : QStringLiteral("0")},
                        {"stopped", stopped_ ? QStringLiteral("1") : QStringLiteral("0")}});
  if (accepted && field) *text = field->text();
  return accepted;
}
