/*
 * Builds a design's objects from the lines of its file and finds them again by name.
 * CreateDesignParts has to run before LoadDesign, since the record reader uses MainDialog, MainWeb
 * and Bitmaps without a null check. LoadDesign then walks the lines with one cursor, which
 * ReadObjectLine and the record readers move forward by reference, so the cursor also tells where
 * a failed read stopped.
 */
#include "TDesignHost.h"

#include "BrowserClasses.h"
#include "DesignErrors.h"
#include "DesignFile.h"
#include "TBButton.h"
#include "TBEdit.h"
#include "TBLabel.h"
#include "TBMainDialog.h"
#include "TBMainWeb.h"
#include "TBPanel.h"
#include "TBState.h"
#include "TBToolWeb.h"

QWidget* TDesignHost::FindControl(const QString& name) const {
  const TBKel* object = FindObject(name);
  return object ? object->Control() : nullptr;
}

void TDesignHost::CreateDesignParts(TEmbeddedWB* web, TKVBuilder* window) {
  MainWeb = new TBMainWeb(*this);
  MainWeb->Browser = web;
  MainWeb->SetName(QStringLiteral("Main Web"));
  // The list key is the object's own name, so SetName has to come first.
  Objects.Add(MainWeb->Name(), MainWeb);
  MainDialog = new TBMainDialog(*this);
  MainDialog->Window = window;
  MainDialog->SetName(QStringLiteral("Main Dialog"));
  Objects.Add(MainDialog->Name(), MainDialog);
  Bitmaps = new TKVBitmaps(HostObject());
}

namespace {

const QLatin1String kEnd("end");
const QLatin1String kEndState("endState");

// The closing line a record of this kind waits for.
QString ClosingLineOf(const QString& kind) {
  // Used only to word the error for an unclosed record.
  return kind == QLatin1String("State") ? kEndState : kEnd;
}

}  // namespace

void TDesignHost::LoadDesign(const QString& fileName) {
  TDesignText design = ReadDesignFile(fileName);
  const TDesignLines& lines = design.lines;
  LastLoad = {lines.Count(), design.scrambled, design.modulus};
  // The line reported is the first one missing: 1 for an empty file, 2 for a file of one line.
  if (lines.Count() < 2)
    throw EDesignError(fileName, lines.Count() + 1,
                       QStringLiteral("the design file has fewer than two lines"));

  // Indexes count from 0, so records start at the file's third line; a file of just two lines
  // loads without any.
  int cursor = 2;
  int recordStart = cursor;
  try {
    for (; cursor < lines.Count(); ++cursor) {
      recordStart = cursor;
      ReadObjectLine(lines, cursor);
    }
  } catch (const EConvertError& e) {
    // The cursor stands where the record reader stopped, not at the record's opening; adding 1
    // gives the line number an editor shows.
    throw EDesignError(fileName, cursor + 1, e.Reason());
  } catch (const EListError&) {
    const QString kind = ValueOf(lines.Line(recordStart));
    throw EDesignError(fileName, recordStart + 1,
                       QStringLiteral("the %1 record that opens here has no closing \"%2\" line")
                           .arg(kind, ClosingLineOf(kind)));
  }
}

void TDesignHost::ReadObjectLine(const TDesignLines& lines, int& cursor) {
  // Each test looks at the line under the cursor as it is then: a record read
  // by an earlier test leaves the cursor on its "end", which matches no kind.
  const auto kindIs = [&](const char* kind) {
    const QString line = lines.Line(cursor);
    return KeyOf(line) == QLatin1String("Object") && ValueOf(line) == QLatin1String(kind);
  };
  // Lines between records that open no object are passed over without an error.
  if (KeyOf(lines.Line(cursor)) != QLatin1String("Object")) return;

  if (kindIs("Bitmaps")) {
    for (++cursor; lines.Line(cursor) != kEnd; ++cursor)
      Bitmaps->AddBitmap(ValueOf(lines.Line(cursor)));
  }
  if (kindIs("MainDialog")) MainDialog->ReadRecord(lines, cursor, kModeLoad);
  if (kindIs("Web")) MainWeb->ReadRecord(lines, cursor, kModeLoad);
  if (kindIs("Toolweb")) (new TBToolWeb(*this))->ReadRecord(lines, cursor, kModeLoad);
  if (kindIs("Panel")) (new TBPanel(*this))->ReadRecord(lines, cursor, kModeLoad);
  if (kindIs("Label")) (new TBLabel(*this))->ReadRecord(lines, cursor, kModeLoad);
  if (kindIs("Button")) (new TBButton(*this))->ReadRecord(lines, cursor, kModeLoad);
  if (kindIs("Edit")) (new TBEdit(*this))->ReadRecord(lines, cursor, kModeLoad);
  if (kindIs("State")) {
    auto* state = new TBState(*this);
    ++cursor;
    // The name is the value of the line after "Object=State", whatever its key; ReadRecord starts
    // with the cursor there, not on the opening line as for other kinds.
    state->SetName(ValueOf(lines.Line(cursor)));
    States.Add(state->Name(), state);
    state->ReadRecord(lines, cursor, kModeLoad);
  }
}
