#pragma once

// The window of the benchmarks' plain Qt floors: frameless, of the demo's
// size and place, filled with one colour (bench/button_frames.py looks for
// it on the screen).
#include <QPainter>
#include <QWidget>

class TPlainWindow : public QWidget {
 public:
  TPlainWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(120, 60, 900, 640);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QColor(0x40, 0x60, 0x80));
  }
};
