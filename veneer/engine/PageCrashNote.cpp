/*
 * Covers a browser control with a message and a Reload button; it is built hidden and brought up
 * by Show. A click is only passed on as a signal: the note neither reloads the page nor hides
 * itself.
 */
#include "engine/PageCrashNote.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TPageCrashNote::TPageCrashNote(QWidget& control) : QWidget(&control), why_(new QLabel(this)) {
  setObjectName(QStringLiteral("PageCrashNote"));
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->addStretch();
  auto* title = new QLabel(QStringLiteral("This page has stopped working."), this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  why_->setWordWrap(true);
  auto* reload = new QPushButton(QStringLiteral("Reload"), this);
  reload->setObjectName(QStringLiteral("Reload"));
  for (QWidget* part :
       {static_cast<QWidget*>(title), static_cast<QWidget*>(why_), static_cast<QWidget*>(reload)})
    layout->addWidget(part, 0, Qt::AlignHCenter);
  layout->addStretch();
  connect(reload, &QPushButton::clicked, this, &TPageCrashNote::ReloadAsked);
  control.installEventFilter(this);
  // Hidden expressly, so that showing the control does not bring the note up with it.
  hide();
}

void TPageCrashNote::Show(const QString& why) {
  why_->setText(why);
  setGeometry(parentWidget()->rect());
  show();
  raise();
}

// No layout places the note, so it follows the control's size here. The event is not consumed, and
// the control still handles its own resize.
bool TPageCrashNote::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize)
    setGeometry(parentWidget()->rect());
  return QWidget::eventFilter(watched, event);
}
