// keltool: checks, scrambles and unscrambles design files.
//   keltool check FILE         read FILE as the browser does and list what it builds
//   keltool scramble IN OUT    scramble lines 1.. of IN into OUT
//   keltool unscramble IN OUT  the reverse
//   keltool lint [--strict] FILE  check, and warn of what is probably wrong
//   keltool render FILE [--state NAME] [--size WxH] [--scale N] OUT.png
//                              draw the window without a browser engine
//   keltool keys               print the keys of every kind of record
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "base/DesignErrors.h"
#include "base/DesignFolders.h"
#include "base/DesignScrambling.h"
#include "base/ValueForms.h"
#include "design/DesignFile.h"
#include "design/DesignLint.h"
#include "design/DesignLoader.h"
#include "design/DesignModulus.h"
#include "design/DesignRender.h"
#include "design/DesignSchema.h"
#include "design/StateRequest.h"
#include "design/TDesignModel.h"
#include "objects/DesignKeys.h"
#include "objects/DesignKinds.h"
#include "objects/TBMainDialog.h"
#include "objects/TBState.h"

namespace {

void Print(const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stdout);
}
void PrintError(const QString& text) {
  std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

const char kUsage[] =
    "usage: keltool check FILE | lint [--strict] FILE | scramble IN OUT | unscramble IN OUT\n"
    "       keltool render FILE [--state NAME] [--size WxH] [--scale N] OUT.png\n"
    "       keltool keys";

const char kHelp[] = R"(
Checks, scrambles and unscrambles the design files of the veneer browser.

  check FILE         read FILE as the browser does; list its objects by kind
                     and its states (exit status 1 for a bad design); warn
                     of keys that a record's kind does not know
  lint FILE          what check says, then warnings as FILE:LINE: text on
                     stderr: image and sound files the browser would not
                     find (looked for beside FILE), actions and hooks aimed
                     at no object, state names that name no state, states
                     nothing switches to, names taken twice, edit keys
                     before the edit's Style line, buttons and labels wholly
                     outside their skin, @2x images that are not twice
                     their image's size or cannot be read (exit status 0)
    --strict         exit status 1 when there are warnings
  scramble IN OUT    scramble every line after the first of IN into OUT
  unscramble IN OUT  the reverse
  render FILE OUT    draw the window as its normal state shows it into the
                     PNG file OUT, with no browser engine: web views are
                     labelled boxes, edits empty fields, panels that come up
                     with the window stand beside it, and what lies outside
                     the window's shape is transparent
    --state NAME     draw it as the state NAME shows it instead
    --size WxH       at this window size (held to the window's minimum and
                     to the desktop, 4096x4096 here)
    --scale N        N device pixels to a design pixel, 1 or 2: a picture
                     N times the size, as a screen of that device pixel
                     ratio shows it (at 2 with the @2x images)
  keys               print the keys of every kind of record, one a line,
                     tab-separated: record, key, type, default, words
                     ("..." is any text around a word), description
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

// Reads the design as the browser does, in a model that has no window to
// change, and applies its states as the browser would: the normal state as
// it starts, whose faults stop the start; false (with the error printed) for
// a bad design. Every other state is applied too, but only a later switch
// applies it in the browser, which then traces its fault and goes on: here
// such a fault is a warning.
bool LoadChecked(TDesignModel& design, const QString& fileName, const QByteArray& bytes) {
  const TBState* normal = nullptr;
  try {
    LoadDesign(design, fileName, bytes);
    normal = design.States.Find(StateNameOf(design.MainDialog->NormalState));
    if (normal) ApplyStateRecords(design, *normal);
  } catch (const EDesignError& error) {
    PrintError(error.Message());
    return false;
  }
  for (int i = 0; i < design.States.Count(); ++i) {
    const TBState* state = design.States.Object(i);
    if (state == normal) continue;
    try {
      ApplyStateRecords(design, *state);
    } catch (const EDesignError& error) {
      PrintError(error.Message() + QStringLiteral(" (only a switch to the state applies it)"));
    }
  }
  return true;
}

void PrintListing(const TDesignModel& design, const QString& fileName) {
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
}

// What check says; for lint, the warnings after it, which fail the run when
// strict.
int Check(const QString& fileName, bool lint, bool strict) {
  QByteArray bytes;
  TDesignText text;
  try {
    bytes = ReadDesignBytes(fileName);
    text = ParseDesignText(bytes, fileName);
  } catch (const EDesignError& error) {
    PrintError(error.Message());
    return 1;
  }
  // Keys that the design's records hold and their kinds do not know: a
  // design from a newer tool still starts, so they are warnings only (lint
  // lists them with its other warnings).
  if (!lint)
    for (const TUnknownKey& unknown : FindUnknownKeys(text.lines))
      PrintError(QStringLiteral("%1:%2: %3")
                     .arg(fileName)
                     .arg(unknown.line + 1)
                     .arg(UnknownKeyReason(unknown)));
  TDesignModel design;
  // Files are looked for beside the design, as the browser looks for them
  // when the design is named on its command line.
  design.Folders = TDesignFolders(fileName, true);
  if (!LoadChecked(design, fileName, bytes)) return 1;
  PrintListing(design, fileName);
  if (!lint) return 0;
  const QList<TLintWarning> warnings = LintDesign(design, text.lines);
  for (const TLintWarning& warning : warnings)
    PrintError(QStringLiteral("%1:%2: %3").arg(fileName).arg(warning.line).arg(warning.text));
  return strict && !warnings.isEmpty() ? 1 : 0;
}

// "WxH" as two whole numbers, held to the extent of a design.
std::optional<QSize> SizeOf(const QString& text) {
  const QStringList parts = text.split(QLatin1Char('x'));
  bool wide = false;
  bool high = false;
  if (parts.size() != 2) return std::nullopt;
  const int width = parts[0].toInt(&wide);
  const int height = parts[1].toInt(&high);
  if (!wide || !high || width <= 0 || height <= 0) return std::nullopt;
  return QSize(std::min(width, kMaxExtent), std::min(height, kMaxExtent));
}

// A render's scale, 1 or 2 (only @2x images are drawn finer); 0 for any
// other text.
int ScaleOf(const QString& text) {
  bool whole = false;
  const int value = text.toInt(&whole);
  return whole && (value == 1 || value == 2) ? value : 0;
}

int Render(const QString& fileName, const QString& state, const QString& size, const QString& out) {
  TRenderRequest request{fileName, state, std::nullopt};
  if (!size.isEmpty() && !(request.size = SizeOf(size)))
    return Usage(QStringLiteral("a size is WxH in whole pixels: ") + size);
  QImage picture;
  try {
    picture = RenderDesign(request);
  } catch (const EDesignError& error) {
    PrintError(error.Message());
    return 1;
  }
  if (!picture.save(out, "PNG")) {
    PrintError(QStringLiteral("%1: cannot write the picture").arg(out));
    return 1;
  }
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

// The offscreen platform with one screen of the given desktop: the size a
// window may take there is what a render can show. At a scale the screen
// has that many device pixels to a design pixel, over the same desktop.
// The file must last until the application has read it.
QString OffscreenPlatform(QTemporaryFile& config, int scale) {
  const QByteArray side = QByteArray::number(4096 * scale);
  const QByteArray screens =
      R"({"windowFrameMargins": false, "screens": [{"name": "render", "x": 0, "y": 0,)"
      R"( "width": )" +
      side + R"(, "height": )" + side + R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  if (!config.open() || config.write(screens) != screens.size() || !config.flush())
    return QStringLiteral("offscreen");
  return QStringLiteral("offscreen:configfile=") + config.fileName();
}

}  // namespace

int main(int argc, char* argv[]) {
  // keltool's stderr carries its own reports only, not the toolkit's notes.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  // The call is read before the application exists: a render's scale is
  // the screens' device pixel ratio, which is set before them.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
  const QCommandLineOption state(QStringLiteral("state"), QString(), QStringLiteral("NAME"));
  const QCommandLineOption size(QStringLiteral("size"), QString(), QStringLiteral("WxH"));
  const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("N"));
  const QCommandLineOption strict(QStringLiteral("strict"), QString());
  parser.addOptions({help, version, state, size, scale, strict});
  const bool parsed = parser.parse(arguments);
  const int scaleValue = parser.isSet(scale) ? ScaleOf(parser.value(scale)) : 1;
  // Design objects make their controls as they read, and windows are drawn
  // off screen, on a desktop of one large screen.
  QTemporaryFile desktop;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", OffscreenPlatform(desktop, std::max(scaleValue, 1)).toLocal8Bit());
  if (scaleValue > 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(scaleValue));
  QApplication app(argc, argv);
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
  if (args.size() == 3 && args[0] == QLatin1String("render")) {
    if (scaleValue == 0) return Usage(QStringLiteral("a scale is 1 or 2: ") + parser.value(scale));
    return Render(args[1], parser.value(state), parser.value(size), args[2]);
  }
  if (parser.isSet(state) || parser.isSet(size) || parser.isSet(scale)) return Usage();
  if (args.size() == 2 && args[0] == QLatin1String("lint"))
    return Check(args[1], true, parser.isSet(strict));
  if (parser.isSet(strict)) return Usage();
  if (args.size() == 2 && args[0] == QLatin1String("check")) return Check(args[1], false, false);
  if (args.size() == 1 && args[0] == QLatin1String("keys")) {
    Print(DesignSchema());
    return 0;
  }
  if (args.size() == 3 && args[0] == QLatin1String("scramble"))
    return Convert(args[1], args[2], true);
  if (args.size() == 3 && args[0] == QLatin1String("unscramble"))
    return Convert(args[1], args[2], false);
  return Usage();
}
