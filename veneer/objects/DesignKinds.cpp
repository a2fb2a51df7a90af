/*
 * Keeps one table that ties the word after "Object=" to everything the program does with such a
 * record: its closing line, its loader, the lookup for state records and its key table. A line
 * goes through KindOfLine and KindNamed to a row, and the caller then works through that row's
 * members. CreateDesignParts has to run before any record is loaded, because several loaders write
 * into objects it makes and do not create them.
 */
#include "objects/DesignKinds.h"

#include <iterator>

#include "base/TDesignLines.h"
#include "objects/BrowserClasses.h"
#include "objects/TBButton.h"
#include "objects/TBEdit.h"
#include "objects/TBLabel.h"
#include "objects/TBMainDialog.h"
#include "objects/TBMainWeb.h"
#include "objects/TBPanel.h"
#include "objects/TBState.h"
#include "objects/TBToolWeb.h"
#include "objects/TDesignHost.h"

namespace {

const QLatin1String kObject(kObjectKey);

// A kind whose records each make a new object.
template <class T>
void LoadNew(TDesignHost& host, const TDesignLines& lines, int& cursor) {
  (new T(host))->ReadRecord(lines, cursor, TReadMode::Load);
}

// A tool web view is made by the host, which gives it a browser or none.
void LoadToolWeb(TDesignHost& host, const TDesignLines& lines, int& cursor) {
  host.CreateToolWeb()->ReadRecord(lines, cursor, TReadMode::Load);
}

// The fixed objects exist before the design is read; their records fill them.
template <class T, T* TDesignHost::*Fixed>
void LoadFixed(TDesignHost& host, const TDesignLines& lines, int& cursor) {
  (host.*Fixed)->ReadRecord(lines, cursor, TReadMode::Load);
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
  // Steps off the opening line first and stops on the closing one, where a loader has to leave the
  // cursor.
  for (++cursor; lines.Bytes(cursor) != QByteArrayView(kRecordEnd); ++cursor)
    host.Bitmaps->AddBitmap(ValueOf(lines.Line(cursor)));
}

void LoadState(TDesignHost& host, const TDesignLines& lines, int& cursor) {
  auto* state = new TBState(host);
  ++cursor;
  state->SetName(ValueOf(lines.Line(cursor)));
  // The list is keyed by name, so the name is read and set before the state is added. ReadRecord
  // then starts on the name line, one past the opening.
  host.States.Add(state->Name(), state);
  state->ReadRecord(lines, cursor, TReadMode::Load);
}

using H = TDesignHost;
// A null state lookup makes the walk pass over such a record inside a state. The last row closes
// with kStateEnd because the records it holds end with kRecordEnd themselves.
const TDesignKind kKinds[] = {
    {"Bitmaps", kRecordEnd, nullptr, LoadBitmaps, nullptr, nullptr, false},
    {TBMainDialog::kKind, kRecordEnd, &TBMainDialog::staticMetaObject,
     LoadFixed<TBMainDialog, &H::MainDialog>, FixedObject<TBMainDialog, &H::MainDialog>,
     &TBMainDialog::kKeys, false},
    {TBMainWeb::kKind, kRecordEnd, &TBMainWeb::staticMetaObject, LoadFixed<TBMainWeb, &H::MainWeb>,
     FixedObject<TBMainWeb, &H::MainWeb>, &TBMainWeb::kKeys, false},
    {TBToolWeb::kKind, kRecordEnd, &TBToolWeb::staticMetaObject, LoadToolWeb,
     NamedObject<TBToolWeb>, &TBToolWeb::kKeys, false},
    {TBPanel::kKind, kRecordEnd, &TBPanel::staticMetaObject, LoadNew<TBPanel>, NamedObject<TBPanel>,
     &TBPanel::kKeys, false},
    {TBLabel::kKind, kRecordEnd, &TBLabel::staticMetaObject, LoadNew<TBLabel>, NamedObject<TBLabel>,
     &TBLabel::kKeys, false},
    {TBButton::kKind, kRecordEnd, &TBButton::staticMetaObject, LoadNew<TBButton>,
     NamedObject<TBButton>, &TBButton::kKeys, false},
    {TBEdit::kKind, kRecordEnd, &TBEdit::staticMetaObject, LoadNew<TBEdit>, NamedObject<TBEdit>,
     &TBEdit::kKeys, false},
    {"State", kStateEnd, nullptr, LoadState, nullptr, nullptr, true},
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
  // The temporary bytes live until the call returns, and the result points into the static table,
  // so it stays valid.
  return KindNamed(ValueOf(line).toLatin1());
}

const TKeyTable* KeysOfKind(const TDesignKind& kind) {
  return kind.keys;
}

bool IsKnownKey(const TDesignKind& kind, QStringView key) {
  const TKeyTable* keys = KeysOfKind(kind);
  // A kind with a null table, such as "Bitmaps", knows no key.
  return keys && keys->Knows(key);
}

TBMainWeb* TDesignHost::CreateMainWeb() {
  return new TBMainWeb(*this, nullptr);
}

TBToolWeb* TDesignHost::CreateToolWeb() {
  return new TBToolWeb(*this, nullptr);
}

void TDesignHost::CreateDesignParts() {
  // The fixed objects are made here, where the kinds are known, so that the
  // host itself knows only the base of design objects.
  MainWeb = CreateMainWeb();
  // Named before it is added, since the name is its key in Objects; the dialog below follows the
  // same order.
  MainWeb->SetName(kMainWebName);
  Objects.Add(MainWeb->Name(), MainWeb);
  MainDialog = new TBMainDialog(*this);
  MainDialog->SetName(kMainDialogName);
  Objects.Add(MainDialog->Name(), MainDialog);
  Bitmaps = new TKVBitmaps(HostObject(), Folders);
}
