// The floor for the resize benchmark: a plain, frameless Qt window of the
// demo's size and place, filled with one colour, that hands its
// bottom-right corner to the window manager when pressed, as the browser's
// grip does. It says on stderr when it has painted and stays until it is
// ended.
#include <QApplication>
#include <QWindow>
#include <cstdio>

#include "PlainWindow.h"

namespace {

class TGripWindow : public TPlainWindow {
 protected:
  void paintEvent(QPaintEvent* event) override {
    TPlainWindow::paintEvent(event);
    if (painted_) return;
    painted_ = true;
    std::fprintf(stderr, "veneer: window browser=plain\n");
    std::fflush(stderr);
  }
  void mousePressEvent(QMouseEvent*) override {
    windowHandle()->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TGripWindow window;
  window.show();
  return app.exec();
}
