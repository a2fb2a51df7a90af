// The floor for the resize benchmark: a plain, frameless Qt window of the
// demo's size and place, filled with one colour, that hands its
// bottom-right corner to the window manager when pressed, as the browser's
// grip does. It says on stderr when it has painted and stays until it is
// ended.
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace {

class TPlainWindow : public QWidget {
 public:
  TPlainWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(120, 60, 900, 640);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QColor(0x40, 0x60, 0x80));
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
  TPlainWindow window;
  window.show();
  return app.exec();
}
