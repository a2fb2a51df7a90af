// The floor for the start-up benchmark: a plain engine window that shows one
// page, says so on stderr when it has loaded and stays until it is ended.
#include <QApplication>
#include <QWebEngineView>
#include <cstdio>

#include "shell/ProgramStart.h"

int main(int argc, char* argv[]) {
  PrepareProgramStart();  // the same sandbox and platform settings as the browser
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  QWebEngineView view;
  view.resize(900, 640);
  QObject::connect(&view, &QWebEngineView::loadFinished, [](bool ok) {
    std::fprintf(stderr, "veneer: loaded browser=bare ok=%d\n", ok ? 1 : 0);
    std::fflush(stderr);
  });
  view.load(QUrl::fromUserInput(QString::fromLocal8Bit(argv[1])));
  view.show();
  return app.exec();
}
