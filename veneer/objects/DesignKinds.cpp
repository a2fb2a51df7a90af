#include "DesignKinds.h"

#include <iterator>

#include "BrowserClasses.h"
#include "TBButton.h"
#include "TBEdit.h"
#include "TBLabel.h"
#include "TBMainDialog.h"
#include "TBMainWeb.h"
#include "TBPanel.h"
#include "TBState.h"
#include "TBToolWeb.h"
#include "TDesignHost.h"
#include "TDesignLines.h"

namespace {

const QLatin1String kObject("Object");

// A kind whose records each make a new object.
template <class T>
void LoadNew(TDesignHost& host, const TDesignLines& lines, int& cursor) {
  (new T(host))->ReadRecord(lines, cursor, kModeLoad);
}

// The fixed objects exist before the design is read; their records fill them.
template <class T, T* TDesignHost::*Fixed>
void LoadFixed(TDesignHost& host, const TDesignLines& lines, int& cursor) {
  (host.*Fixed)->ReadRecord(lines, cursor, kModeLoad);
}

template <class T, T* TDesignHost::*Fixed>
TBKel* FixedObject(const TDesignHost& host, const TDesignLines&, int) {
  return host.*Fixed;
}

// A record of a named kind names its object on the line after its opening.
template <class T>
TBKel* NamedObject(const TDesignHost& host, const TDesignLines& lines, int cursor) {
  return qobject_cast<T*>(host.FindObject(ValueOf(lines.Line(cursor + 1))));
}

void LoadBitmaps(TDesignHost& host, const TDesignLines& lines, int& cursor) {
  for (++cursor; lines.Bytes(cursor) != QByteArrayView("end"); ++cursor)
    host.Bitmaps->AddBitmap(ValueOf(lines.Line(cursor)));
}

void LoadState(TDesignHost& host, const TDesignLines& lines, int& cursor) {
  auto* state = new TBState(host);
  ++cursor;
  state->SetName(ValueOf(lines.Line(cursor)));
  host.States.Add(state->Name(), state);
  state->ReadRecord(lines, cursor, kModeLoad);
}

using H = TDesignHost;
const TDesignKind kKinds[] = {
    {"Bitmaps", "end", nullptr, LoadBitmaps, nullptr},
    {"MainDialog", "end", &TBMainDialog::staticMetaObject, LoadFixed<TBMainDialog, &H::MainDialog>,
     FixedObject<TBMainDialog, &H::MainDialog>},
    {"Web", "end", &TBMainWeb::staticMetaObject, LoadFixed<TBMainWeb, &H::MainWeb>,
     FixedObject<TBMainWeb, &H::MainWeb>},
    {"Toolweb", "end", &TBToolWeb::staticMetaObject, LoadNew<TBToolWeb>, NamedObject<TBToolWeb>},
    {"Panel", "end", &TBPanel::staticMetaObject, LoadNew<TBPanel>, NamedObject<TBPanel>},
    {"Label", "end", &TBLabel::staticMetaObject, LoadNew<TBLabel>, NamedObject<TBLabel>},
    {"Button", "end", &TBButton::staticMetaObject, LoadNew<TBButton>, NamedObject<TBButton>},
    {"Edit", "end", &TBEdit::staticMetaObject, LoadNew<TBEdit>, NamedObject<TBEdit>},
    {"State", "endState", nullptr, LoadState, nullptr},
};

}  // namespace

const TDesignKind* DesignKindsBegin() {
  return std::begin(kKinds);
}

const TDesignKind* DesignKindsEnd() {
  return std::end(kKinds);
}

const TDesignKind* KindNamed(QByteArrayView word) {
  for (const TDesignKind& kind : kKinds)
    if (word == QByteArrayView(kind.word)) return &kind;
  return nullptr;
}

const TDesignKind* KindOfLine(const QString& line) {
  if (KeyOf(line) != kObject) return nullptr;
  return KindNamed(ValueOf(line).toLatin1());
}
