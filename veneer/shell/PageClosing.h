#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

class TEmbeddedWB;

// Asks a window's pages, one after another, whether the window may close:
// a page with a beforeunload handler may ask its user first. Allowed once
// every page has let it; nothing when one is kept open.
class TPageClosing : public QObject {
  Q_OBJECT

 public:
  explicit TPageClosing(QObject* parent) : QObject(parent) {}

  // Whether none of the pages has a page to ask (no engine started).
  static bool NoneToAsk(const QList<TEmbeddedWB*>& browsers);
  // Asks them in the order given; a question already under way goes on.
  void Ask(const QList<TEmbeddedWB*>& browsers);

 signals:
  void Allowed();

 private:
  void AskNext();
  void Stop();

  QList<QPointer<TEmbeddedWB>> waiting_;
  QMetaObject::Connection allowed_;
  QMetaObject::Connection refused_;
  bool asking_ = false;
};
