/*
 * Turns program arguments into a verdict with its text, prints that text when the program is not
 * to run, and keeps the accepted command line for the whole process. Reading has no side effects,
 * so it can be done twice, before and after the application object exists. ArgumentsOpening draws
 * on the kept command line, so SetProgramCommandLine has to come first or the design is left out.
 */
#include "shell/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

namespace {

QString Usage(const QString& program) {
  return QStringLiteral("usage: %1 [--design FILE] [--watch] [URL SECOND]\n").arg(program);
}

QString Help(const QString& program) {
  return Usage(program) + QStringLiteral(R"(
A skinned web browser that becomes the browser its design file describes.

  --design FILE  run the design in FILE: its folder is the start folder, and
                 what the program's folder lacks is found beside it
                 (without it: Config.KEL in the current folder)
  --watch        read the design again whenever it or an image or sound it
                 names changes, and rebuild the window in place; a design
                 with an error keeps the last good one running
  -h, --help     show this help and end
  -v, --version  show the version and end

With two or more parameters the first window opens URL instead of the
design's start page; SECOND is not read. VENEER_TRACE=1 prints what the
browser does to stderr.
)");
}

}  // namespace

TCommandLine ReadCommandLine(const QStringList& arguments, const QString& version) {
  // Only the file name is used: /usr/bin/veneer prints as veneer. An empty list gets a fixed name,
  // which also serves as the first entry the parser expects.
  const QString program =
      arguments.isEmpty() ? QStringLiteral("veneer") : QFileInfo(arguments.first()).fileName();
  QCommandLineParser parser;
  // "-reverse" is one unknown word, not -r -e -v ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Descriptions stay empty because Help writes its own text; a new option has to be added there
  // and in Usage by hand.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
  const QCommandLineOption showVersion({QStringLiteral("v"), QStringLiteral("version")}, QString());
  const QCommandLineOption design(QStringLiteral("design"), QString(), QStringLiteral("FILE"));
  const QCommandLineOption watch(QStringLiteral("watch"), QString());
  parser.addOptions({help, showVersion, design, watch});
  // parse reports a bad option through its result, where process would print and end the program
  // itself.
  const bool parsed = parser.parse(arguments.isEmpty() ? QStringList{program} : arguments);

  TCommandLine result;
  // Help and version are tested before the parse result, so --help is answered even beside an
  // unknown option; with both set, help wins.
  if (parser.isSet(help)) {
    result.verdict = TCommandLine::clAnswered;
    result.text = Help(program);
  } else if (parser.isSet(showVersion)) {
    result.verdict = TCommandLine::clAnswered;
    // This form, name and version on one line, goes to stdout.
    result.text = QStringLiteral("%1 %2\n").arg(program, version);
  } else if (!parsed || (parser.isSet(design) && parser.value(design).isEmpty())) {
    // An empty value, as in "--design=", parses without error and needs its own test and reason.
    result.verdict = TCommandLine::clWrong;
    const QString reason = parsed ? QStringLiteral("--design needs a file") : parser.errorText();
    result.text = QStringLiteral("%1: %2\n").arg(program, reason) + Usage(program);
  } else {
    result.designFile = parser.value(design);
    result.watch = parser.isSet(watch);
    result.parameters = parser.positionalArguments();
  }
  return result;
}

namespace {

TCommandLine& Kept() {
  // Built on first use, so a read before anything is stored gives the defaults: clRun and no
  // design file.
  static TCommandLine commandLine;
  return commandLine;
}

}  // namespace

const TCommandLine& ProgramCommandLine() {
  return Kept();
}

void SetProgramCommandLine(const TCommandLine& commandLine) {
  Kept() = commandLine;
}

int AnswerCommandLine(const TCommandLine& commandLine) {
  const bool answered = commandLine.verdict == TCommandLine::clAnswered;
  // The temporary byte array lives until fputs returns, so the pointer into it stays valid.
  std::fputs(commandLine.text.toLocal8Bit().constData(), answered ? stdout : stderr);
  return answered ? 0 : 2;
}

QStringList ArgumentsOpening(const QString& url) {
  QStringList arguments;
  const QString& design = ProgramCommandLine().designFile;
  // The "--" added after the design ends the options, so a url that starts with a dash is still
  // read as a parameter. The list does not begin with the program's name, which ReadCommandLine
  // expects first, and --watch is not passed on.
  if (!design.isEmpty()) arguments << QStringLiteral("--design") << design;
  // The second parameter only makes two; nothing reads it.
  return arguments << QStringLiteral("--") << url << QStringLiteral("New Process");
}
