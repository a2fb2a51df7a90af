#pragma once

#include <QComboBox>

// The address box: an editable list of addresses. Enter takes the typed
// text as an address (a bare host gets "http://"), keeps it in the user's
// list of typed addresses and asks for it; a choice from the list asks for
// that address. The list of typed addresses lives in the settings store,
// newest first, each once, at most kMaxTyped, and completes what the user
// types.
class TAddressBox : public QComboBox {
  Q_OBJECT

 public:
  static constexpr int kMaxTyped = 25;
  // The settings key of the list.
  static inline const QString kTypedKey = QStringLiteral("TypedURLs");

  explicit TAddressBox(QWidget* parent = nullptr);

  // Shows an address without asking for it; false when it was shown already.
  bool SetAddress(const QString& address);
  // The height of the entries of the list.
  void SetItemHeight(int height);
  // A border and the drop-down button, or a bare field.
  void SetThreeD(bool on);

  // Puts an address first in the list of typed addresses.
  void Remember(const QString& address);

  static QStringList TypedAddresses();

 signals:
  // The user asks for an address, by Enter (completed with "http://" where
  // it has no scheme) or from the list.
  void UrlSelected(const QString& address);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Opens the address the user entered or picked.
  void Select(const QString& address);
  void FillList();

  int itemHeight_ = 0;
};
