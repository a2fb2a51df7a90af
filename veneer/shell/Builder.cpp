// The browser program: one main window built from the design file in the
// current directory, or from the one named by --design.
#include <QApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <cstdio>
#include <memory>

#include "base/DesignErrors.h"
#include "base/DesignFolders.h"
#include "shell/CommandLine.h"
#include "shell/DesignWatcher.h"
#include "shell/PageOpenings.h"
#include "shell/ProgramStart.h"
#include "shell/TKVBuilder.h"
#include "skin/WindowSizing.h"
#include "web/GlShareContext.h"

namespace {

QStringList RawArguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
  ReturnFreedBuffers();
  const QString version = QStringLiteral(VENEER_VERSION);
  // --help and --version need no display and no engine: answered before
  // the application object opens the one or anything starts the other.
  const TCommandLine early = ReadCommandLine(RawArguments(argc, argv), version);
  if (early.verdict == TCommandLine::clAnswered) return AnswerCommandLine(early);

  PrepareProgramStart();
  // The engine reports its graphics set-up at every start; that is not ours to print.
  QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
  ReserveGlShareContext();
  QApplication app(argc, argv);
  SettleGlIntegration();
  QCoreApplication::setOrganizationName(QStringLiteral("Quorix"));

  // The toolkit has taken its own options out by now.
  TCommandLine commandLine = ReadCommandLine(QCoreApplication::arguments(), version);
  if (commandLine.verdict != TCommandLine::clRun) return AnswerCommandLine(commandLine);
  // The design named, else Config.KEL in the folder the program starts in;
  // every window knows it from here on, whatever the working folder becomes.
  // A named design is reported by its full path, Config.KEL by its name.
  const bool named = !commandLine.designFile.isEmpty();
  if (named) commandLine.designFile = QFileInfo(commandLine.designFile).absoluteFilePath();
  const TDesignFolders design(commandLine.DesignFileName(), named);
  SetProgramCommandLine(commandLine);

  std::unique_ptr<TKVBuilder> window;
  try {
    window = std::make_unique<TKVBuilder>(design);
  } catch (const EDesignError& error) {
    EndGlShareContext();  // the shared context's stand-in goes before the application
    ReportDesignError(error);
    return 1;
  }
  if (!HasDisplay()) {
    std::fprintf(stderr, "veneer: no display to show the browser on (set DISPLAY)\n");
    return 1;
  }
  // The first window is the program: closing it ends every window and
  // browser that pages opened from it, at once, without Qt's own quit
  // asking every other window first.
  QObject::connect(window.get(), &TKVBuilder::Closed, &app, [] { QCoreApplication::exit(0); });
  window->show();
  if (commandLine.watch) new TDesignWatcher(*window);  // the window owns it
  const int status = app.exec();
  // The OpenGL context is made as the first engine starts; its stand-in,
  // left where none was made, is taken away here.
  EndGlShareContext();
  EndPageOpenings();
  return status;
}
