// What Qt alone costs for many buttons, the floor of the many-buttons
// benchmark: a plain, frameless Qt window of the demo's size and place,
// filled with one colour, with as many plain child widgets as the generated
// design has buttons, placed as it places them, each cut to the button
// image's shape and painting it. The image is read once and the shape is
// worked out once; everything the browser does besides (reading records,
// skins, states, anchoring) is left out.
//
//     plain_buttons IMAGE.bmp COUNT
#include <QApplication>
#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <cstdio>

#include "PlainWindow.h"

namespace {

constexpr int kMostButtons = 100000;

class TPlainButton : public QWidget {
 public:
  TPlainButton(QWidget* parent, const QImage& image) : QWidget(parent), image_(image) {}

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

 private:
  const QImage& image_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const int count = argc > 2 ? QByteArray(argv[2]).toInt() : -1;
  const QImage image(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
  if (image.isNull() || count < 0 || count > kMostButtons) {
    std::fprintf(stderr, "usage: plain_buttons IMAGE.bmp COUNT (0 to %d)\n", kMostButtons);
    return 2;
  }
  // The images' magenta is cut out, as the designs' InvisibleColor does.
  const QRegion shape(QBitmap::fromImage(image.createMaskFromColor(0xFFFF00FF, Qt::MaskInColor)));
  TPlainWindow window;
  for (int i = 0; i < count; ++i) {
    auto* button = new TPlainButton(&window, image);
    button->setGeometry(20 + (i % 40) * 20, 40 + (i / 40) % 20 * 20, image.width(), image.height());
    button->setMask(shape);
  }
  window.show();
  return app.exec();
}
