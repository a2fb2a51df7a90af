// keltool: checks, scrambles and unscrambles design files.
//   keltool check FILE         read FILE as the browser does and list what it builds
//   keltool scramble IN OUT    scramble lines 1.. of IN into OUT
//   keltool unscramble IN OUT  the reverse
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "DesignErrors.h"
#include "DesignFile.h"
#include "DesignKeys.h"
#include "DesignKinds.h"
#include "DesignLoader.h"
#include "DesignModulus.h"
#include "DesignScrambling.h"
#include "TBState.h"
#include "TDesignModel.h"

namespace {

void Print(const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stdout);
}
void PrintError(const QString& text) {
  std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

const char kUsage[] = "usage: keltool check FILE | scramble IN OUT | unscramble IN OUT";

const char kHelp[] = R"(
Checks, scrambles and unscrambles the design files of the veneer browser.

  check FILE         read FILE as the browser does; list its objects by kind
                     and its states (exit status 1 for a bad design); warn
                     of keys that a record's kind does not know
  scramble IN OUT    scramble every line after the first of IN into OUT
  unscramble IN OUT  the reverse
  -h, --help         show this help and end
  -v, --version      show the version and end

A file is read as scrambled only when its first line is exactly
"Kelvaro=V2.0E".
)";

int Usage(const QString& reason = QString()) {
  if (!reason.isEmpty()) PrintError(QStringLiteral("keltool: ") + reason);
  PrintError(QLatin1String(kUsage));
  return 2;
}

// Keys that the design's records hold and their kinds do not know: a design
// from a newer tool still starts, so they are warnings only.
void WarnOfUnknownKeys(const QString& fileName) {
  const TDesignText text = ReadDesignFile(fileName);
  for (const TUnknownKey& unknown : FindUnknownKeys(text.lines))
    PrintError(QStringLiteral("%1:%2: %3")
                   .arg(fileName)
                   .arg(unknown.line + 1)
                   .arg(UnknownKeyReason(unknown)));
}

int Check(const QString& fileName) {
  TDesignModel design;
  try {
    WarnOfUnknownKeys(fileName);
    design.LoadDesign(fileName);
    // Every state is applied as the browser would apply it, in a model that
    // has no window to change.
    for (int i = 0; i < design.States.Count(); ++i)
      ApplyStateRecords(design, *design.States.Object(i));
  } catch (const EDesignError& error) {
    PrintError(error.Message());
    return 1;
  }
  const auto& load = design.LastLoad;
  Print(QStringLiteral("%1: %2 lines, %3\n")
            .arg(fileName)
            .arg(load.lines)
            .arg(load.scrambled ? QStringLiteral("scrambled with modulus %1").arg(load.modulus)
                                : QStringLiteral("plain")));
  Print(QStringLiteral("objects: %1\n").arg(design.Objects.Count()));
  // By kind, in the order of the kind table.
  for (const TDesignKind* kind = DesignKindsBegin(); kind != DesignKindsEnd(); ++kind) {
    if (!kind->objectClass) continue;
    QStringList names;
    for (int i = 0; i < design.Objects.Count(); ++i)
      if (design.Objects.Object(i)->metaObject() == kind->objectClass)
        names.append(design.Objects.Name(i));
    if (names.isEmpty()) continue;
    Print(QStringLiteral("  %1 (%2): %3\n")
              .arg(QLatin1String(kind->word))
              .arg(names.size())
              .arg(names.join(QStringLiteral(", "))));
  }
  Print(QStringLiteral("states: %1\n").arg(design.States.Count()));
  for (int i = 0; i < design.States.Count(); ++i)
    Print(QStringLiteral("  %1 (%2 lines)\n")
              .arg(design.States.Name(i))
              .arg(design.States.Object(i)->Lines().Count()));
  return 0;
}

int Convert(const QString& in, const QString& out, bool scramble) {
  QByteArray bytes;
  try {
    bytes = ReadDesignBytes(in);
  } catch (const EDesignError& error) {
    PrintError(error.Message());
    return 1;
  }
  // Every line is turned, also past a NUL, so that the round trip is exact.
  TDesignLines lines = TDesignLines::Split(std::move(bytes), false);
  if (lines.Count() > 0 && lines.Bytes(0) != QByteArrayView(kScrambledHeader))
    PrintError(
        QStringLiteral(
            "%1: note: the first line is not \"%2\", so the browser reads this file as plain")
            .arg(in, QLatin1String(kScrambledHeader)));
  if (scramble) {
    ScrambleDesign(lines, kScrambleModulus);
  } else {
    // The same modulus the browser would find for this file.
    const int modulus = FindDesignModulus(lines);
    if (modulus != kScrambleModulus)
      PrintError(QStringLiteral("%1: unscrambled with modulus %2").arg(in).arg(modulus));
    UnscrambleDesign(lines, modulus);
  }
  QFile file(out);
  const QByteArray result = lines.Join();
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(result) != result.size()) {
    PrintError(QStringLiteral("%1: cannot write (%2)").arg(out, file.errorString()));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  // keltool's stderr carries its own reports only, not the toolkit's notes.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  // Design objects make their controls as they read; no window is shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
  parser.addOptions({help, version});
  const bool parsed = parser.parse(app.arguments());
  if (parser.isSet(help)) {
    Print(QLatin1String(kUsage) + QLatin1Char('\n') + QLatin1String(kHelp));
    return 0;
  }
  if (parser.isSet(version)) {
    Print(QStringLiteral("keltool " VENEER_VERSION "\n"));
    return 0;
  }
  if (!parsed) return Usage(parser.errorText());
  const QStringList args = parser.positionalArguments();
  if (args.size() == 2 && args[0] == QLatin1String("check")) return Check(args[1]);
  if (args.size() == 3 && args[0] == QLatin1String("scramble"))
    return Convert(args[1], args[2], true);
  if (args.size() == 3 && args[0] == QLatin1String("unscramble"))
    return Convert(args[1], args[2], false);
  return Usage();
}
