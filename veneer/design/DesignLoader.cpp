#include "design/DesignLoader.h"

#include "base/DesignErrors.h"
#include "base/DesignPaths.h"
#include "design/DesignFile.h"
#include "objects/DesignKinds.h"
#include "objects/TBState.h"
#include "objects/TDesignHost.h"

namespace {

// A walk over design lines that turns the readers' errors into EDesignError
// at the right line of the file.
struct TRecordWalk {
  const QString& file;
  const TDesignLines& lines;
  int firstLine;   // the 1-based line of the file that lines[0] came from
  QString prefix;  // what the reason starts with
  int cursor = 0;
  int recordStart = 0;

  template <class Step>
  void Run(int from, Step step) {
    try {
      for (cursor = from; cursor < lines.Count(); ++cursor) {
        recordStart = cursor;
        step(cursor);
      }
    } catch (const EConvertError& e) {
      throw EDesignError(file, firstLine + cursor, prefix + e.Reason());
    } catch (const EListError&) {
      const QString word = ValueOf(lines.Line(recordStart));
      const TDesignKind* kind = KindNamed(word.toLatin1());
      throw EDesignError(
          file, firstLine + recordStart,
          prefix + QStringLiteral("the %1 record that opens here has no closing \"%2\" line")
                       .arg(word, QLatin1String(kind ? kind->closing : kRecordEnd)));
    }
  }
};

}  // namespace

void LoadDesign(TDesignHost& host, const QString& fileName) {
  LoadDesign(host, fileName, ReadDesignBytes(fileName));
}

void LoadDesign(TDesignHost& host, const QString& fileName, QByteArray bytes) {
  // Folders may have changed since the last load.
  ForgetFolderListings();
  const TDesignText design = ParseDesignText(std::move(bytes), fileName);
  const TDesignLines& lines = design.lines;
  host.LastLoad = {fileName, lines.Count(), design.scrambled, design.modulus};
  if (lines.Count() < 2)
    throw EDesignError(fileName, lines.Count() + 1,
                       QStringLiteral("the design file has fewer than two lines"));
  TRecordWalk walk{fileName, lines, 1, QString()};
  walk.Run(2, [&](int& cursor) {
    // Each kind looks at the line under the cursor as it is then: a record
    // read for an earlier kind leaves the cursor on its closing line, which
    // opens no kind.
    const TDesignKind* opened = KindOfLine(lines.Line(cursor));
    for (const TDesignKind* kind = DesignKindsBegin(); opened && kind != DesignKindsEnd(); ++kind) {
      if (opened != kind) continue;
      kind->load(host, lines, cursor);
      opened = KindOfLine(lines.Line(cursor));
    }
  });
}

void ApplyStateRecords(TDesignHost& host, const TBState& state) {
  const TDesignLines& lines = state.Lines();
  TRecordWalk walk{host.LastLoad.file, lines, state.FirstLine,
                   QStringLiteral("in state %1: ").arg(ValueInMessage(state.Name()))};
  walk.Run(0, [&](int& cursor) {
    const TDesignKind* kind = KindOfLine(lines.Line(cursor));
    if (!kind || !kind->stateObject) return;
    if (TBKel* object = kind->stateObject(host, lines, cursor)) {
      object->ReadRecord(lines, cursor, TReadMode::State);
      object->StateRecordRead();
    }
  });
}
