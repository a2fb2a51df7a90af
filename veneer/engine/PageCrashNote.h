#pragma once

#include <QWidget>

// What a browser control shows in place of a page whose process has ended
// (it crashed, ran out of memory or was killed): a word of what happened and
// a Reload button. It covers the control until the next page starts.
class TPageCrashNote : public QWidget {
  Q_OBJECT

 public:
  explicit TPageCrashNote(QWidget& control);

  // Over the whole control, saying why.
  void Show(const QString& why);

 signals:
  void ReloadAsked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class QLabel* why_;
};
