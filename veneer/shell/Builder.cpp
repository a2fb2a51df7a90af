// The browser program: one main window built from the design file in the
// current directory.
#include <QApplication>
#include <QLoggingCategory>
#include <cstdio>
#include <memory>

#include "DesignErrors.h"
#include "ProgramStart.h"
#include "TKVBuilder.h"

int main(int argc, char* argv[]) {
  const bool hasDisplay = PrepareProgramStart();
  // The engine reports its graphics set-up at every start; that is not ours to print.
  QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Quorix"));

  std::unique_ptr<TKVBuilder> window;
  try {
    window = std::make_unique<TKVBuilder>();
  } catch (const EDesignError& error) {
    ReportDesignError(error, hasDisplay);
    return 1;
  }
  if (!hasDisplay) {
    std::fprintf(stderr, "veneer: no display to show the browser on (set DISPLAY)\n");
    return 1;
  }
  window->show();
  return app.exec();
}
