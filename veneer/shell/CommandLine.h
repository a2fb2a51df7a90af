#pragma once

#include <QString>
#include <QStringList>

// What the browser is started with:
//   veneer [--design FILE] [--watch] [URL SECOND]
struct TCommandLine {
  enum TVerdict {
    clRun,       // start the browser
    clAnswered,  // --help or --version: text goes to stdout, the program ends with 0
    clWrong,     // a call that cannot be run: text (the reason and the usage) goes to stderr, 2
  };
  TVerdict verdict = clRun;
  QString text;
  // Empty: Config.KEL in the working folder.
  QString designFile;
  // The window follows changes to its design file and the files it names.
  bool watch = false;
  // The plain parameters; with two or more the first window opens the first.
  QStringList parameters;

  QString DesignFileName() const {
    return designFile.isEmpty() ? QStringLiteral("Config.KEL") : designFile;
  }
};

// Reads the arguments, the program's name first. Options of the toolkit that
// the application object takes (-platform, -display ...) are wrong here, so
// that --help and --version can be answered before a display is opened:
// call it once on the raw arguments for them, and then on what the
// application object leaves.
TCommandLine ReadCommandLine(const QStringList& arguments, const QString& version);

// Prints the answer or the usage of a command line that is not run, and
// gives the program's exit status: 0 after an answer, 2 after a wrong call.
int AnswerCommandLine(const TCommandLine& commandLine);

// The command line the program was started with, kept for the windows.
const TCommandLine& ProgramCommandLine();
void SetProgramCommandLine(const TCommandLine& commandLine);

// The arguments that start the program again on the same design with its
// first window opening url.
QStringList ArgumentsOpening(const QString& url);
