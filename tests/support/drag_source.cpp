// A program of its own that the user drags a file from: a small window at
// the place given, which starts dragging the file named on its command line
// when pressed. Prints "ready" once it is on screen.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

class TDragSource : public QWidget {
 public:
  explicit TDragSource(const QString& file) : file_(file) {}

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(file_)});
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
  }

 private:
  const QString file_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 4) return 2;
  TDragSource source(QString::fromLocal8Bit(argv[1]));
  source.setWindowFlag(Qt::FramelessWindowHint);
  source.setGeometry(QString::fromLatin1(argv[2]).toInt(), QString::fromLatin1(argv[3]).toInt(), 80,
                     80);
  source.show();
  QTimer::singleShot(300, [] {
    std::puts("ready");
    std::fflush(stdout);
  });
  return app.exec();
}
