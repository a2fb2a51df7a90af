#include "web/TAddressBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <QStyledItemDelegate>

#include "web/WebAddresses.h"

namespace {

// Gives every entry of the list the height the design asks for.
class TItemHeight : public QStyledItemDelegate {
 public:
  TItemHeight(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
  // The width stays the style's own; only the height is replaced.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};

}  // namespace

TAddressBox::TAddressBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // Only Enter or a pick from the lists opens an address: the focus leaving
  // the box with a remembered address in it (a click on the page) does not.
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxCount(kMaxTyped);
  completer()->setCaseSensitivity(Qt::CaseInsensitive);
  completer()->setCompletionMode(QCompleter::PopupCompletion);
  FillList();
  setEditText(QString());
  connect(this, &QComboBox::activated, this, [this](int index) { Select(itemText(index)); });
}

// Blank entries are dropped and the length is cut on reading too, so a longer stored list is still
// shown within the limit.
QStringList TAddressBox::TypedAddresses() {
  QStringList typed = QSettings().value(kTypedKey).toStringList();
  typed.removeAll(QString());
  return typed.mid(0, kMaxTyped);
}

void TAddressBox::FillList() {
  // Clearing the list also wipes the edit field, so the text in it is kept here and put back last.
  const QString text = currentText();
  const QSignalBlocker quiet(this);
  clear();
  addItems(TypedAddresses());
  // Adding entries to an empty box selects the first one. Deselecting empties the field, so it has
  // to come before the text is restored.
  setCurrentIndex(-1);
  setEditText(text);
}

void TAddressBox::Remember(const QString& address) {
  QStringList typed = TypedAddresses();
  // Removed before it is put in front, so it appears once: with A, B, C stored, remembering C
  // gives C, A, B. When 25 others are stored, the oldest falls off.
  typed.removeAll(address);
  typed.prepend(address);
  QSettings settings;
  settings.setValue(kTypedKey, typed.mid(0, kMaxTyped));
  settings.sync();
  FillList();
}

bool TAddressBox::SetAddress(const QString& address) {
  if (currentText() == address) return false;
  const QSignalBlocker quiet(this);
  setEditText(address);
  return true;
}

void TAddressBox::SetItemHeight(int height) {
  // The stored height starts at 0, so a first call with 0 leaves the style's heights in place.
  if (height == itemHeight_) return;
  itemHeight_ = height;
  // A view does not own its delegate, so the view is also made its parent.
  view()->setItemDelegate(new TItemHeight(std::max(height, 0), view()));
}

void TAddressBox::SetThreeD(bool on) {
  setFrame(on);
  // Flat, the field takes the whole box: the drop-down button and its arrow
  // keep no room, and the box no padding.
  setStyleSheet(on ? QString()
                   : QStringLiteral("QComboBox { border: none; padding: 0px; }"
                                    " QComboBox::drop-down { width: 0px; border: none; }"
                                    " QComboBox::down-arrow { image: none; width: 0px; }"));
}

void TAddressBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QComboBox::keyPressEvent(event);
    return;
  }
  // Enter is ours: nothing is inserted and nothing else sees it.
  event->accept();
  const QString text = currentText().trimmed();
  if (text.isEmpty()) return;
  const QString address = UrlFromAddress(text).toString();
  SetAddress(address);
  Select(address);
}

void TAddressBox::Select(const QString& address) {
  // The completion list goes with it, so that it takes no later click.
  completer()->popup()->hide();
  emit UrlSelected(address);
}
