// The browser program: one main window built from the design file in the
// current directory.
#include <QApplication>
#include <QLoggingCategory>
#include <cstdio>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "DesignErrors.h"
#include "PageOpenings.h"
#include "ProgramStart.h"
#include "TKVBuilder.h"

int main(int argc, char* argv[]) {
#ifdef __GLIBC__
  // Skins are rebuilt at every size the window takes; their buffers go
  // straight back to the system when freed instead of staying in the heap.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  PrepareProgramStart();
  // The engine reports its graphics set-up at every start; that is not ours to print.
  QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Quorix"));

  std::unique_ptr<TKVBuilder> window;
  try {
    window = std::make_unique<TKVBuilder>();
  } catch (const EDesignError& error) {
    ReportDesignError(error);
    return 1;
  }
  if (!HasDisplay()) {
    std::fprintf(stderr, "veneer: no display to show the browser on (set DISPLAY)\n");
    return 1;
  }
  // The first window is the program: closing it ends every window and
  // browser that pages opened from it.
  QObject::connect(window.get(), &TKVBuilder::Closed, &app, &QCoreApplication::quit);
  window->show();
  const int status = app.exec();
  EndPageOpenings();
  return status;
}
