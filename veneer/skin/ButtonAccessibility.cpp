/*
 * Has Qt present a TKelButton to assistive technology as a push button. MakeButtonsAccessible
 * installs a factory; Qt calls it with an object, and a TKelButton gets a TButtonAccessible. That
 * wrapper adds a press action, a focusable state and a spoken name, and leaves the rest to
 * QAccessibleWidget.
 */
#include "skin/ButtonAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "skin/UKelFrame.h"

namespace {

class TButtonAccessible : public QAccessibleWidget {
 public:
  explicit TButtonAccessible(TKelButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction())
      static_cast<TKelButton*>(widget())->Press();
    else
      QAccessibleWidget::doAction(action);
  }
  // The window's Tab walk reaches it, whatever its focus policy says.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = widget()->isEnabled();
    return state;
  }
  QString text(QAccessible::Text kind) const override {
    const QString& name = static_cast<TKelButton*>(widget())->SpokenName();
    if (kind == QAccessible::Name && !name.isEmpty()) return name;
    // The hint is the name already; the description would repeat it.
    const QString shown = QAccessibleWidget::text(kind);
    // The inner call asks for the Name, so the recursion ends after one step; it yields the spoken
    // name where there is one.
    if (kind == QAccessible::Description && shown == text(QAccessible::Name)) return QString();
    return shown;
  }
};

QAccessibleInterface* ButtonInterface(const QString&, QObject* object) {
  if (auto* button = qobject_cast<TKelButton*>(object)) return new TButtonAccessible(button);
  // Null lets Qt go on to other factories.
  return nullptr;
}

}  // namespace

void MakeButtonsAccessible() {
  static const bool made = (QAccessible::installFactory(&ButtonInterface), true);
  Q_UNUSED(made);
}
