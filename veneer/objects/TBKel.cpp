#include "objects/TBKel.h"

#include <QDir>
#include <algorithm>

#include "base/TDesignLines.h"
#include "base/Trace.h"
#include "objects/TDesignHost.h"

namespace {

// Design text inserted for a placeholder is searched again, so a value that
// holds its own placeholder would expand without end; past this many
// replacements the text is returned as it stands.
constexpr int kMaxReplacements = 1000;

const QLatin1String kOpenMark("<_");
const QLatin1String kCloseMark("_>");
const QLatin1String kEnd(kRecordEnd);

}  // namespace

TBKel::TBKel(TDesignHost& owner) : QObject(owner.HostObject()), owner_(owner) {}

void TBKel::ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode) {
  const TKeyTable* keys = RecordKeys();
  TBKel* sub = SubRecord();
  const QString subOpening = keys && keys->sub && sub ? OpeningLine(keys->sub->kind) : QString();
  for (;;) {
    ++cursor;
    const QString line = lines.Line(cursor);
    if (line == kEnd) return;
    if (!subOpening.isEmpty() && line == subOpening)
      sub->ReadRecord(lines, cursor, mode);
    else
      ApplyLine(line, mode);
  }
}

void TBKel::ApplyLine(const QString& line, TReadMode mode) {
  if (const TKeyTable* keys = RecordKeys()) ApplyKey(*this, *keys, line, mode);
}

void TBKel::RegisterName(const QString& name) {
  name_ = name;
  owner_.Objects.Add(name, this);
}

TPlaceholderValue TBKel::PlaceholderProperty(const QString&) const {
  return {};
}

bool TBKel::RunCommand(const QString&, const QString&) {
  return false;
}

QString TBKel::ExpandParameter(const QString& text) const {
  QString result = text;
  // Text before this is settled: the search for the next placeholder starts
  // here. The design's own text is searched again where it was inserted (one
  // character before, as a mark may span the seam); a page's text is not.
  qsizetype from = 0;
  qsizetype pageEnd = 0;
  for (int replacements = 0;; ++replacements) {
    if (replacements == kMaxReplacements) {
      TraceError("expand", QStringLiteral("more than %1 placeholders").arg(kMaxReplacements));
      return result;
    }
    const qsizetype open = result.indexOf(kOpenMark, from);
    if (open < 0) return result;
    const qsizetype close = result.indexOf(kCloseMark, from);
    if (close < 0 || close < open) return result;
    // The marks may overlap ("<_>"): then the token is empty.
    const QString token = close >= open + 2 ? result.mid(open + 2, close - open - 2) : QString();
    result.remove(open, close + 2 - open);

    TPlaceholderValue value;
    const qsizetype dot = token.indexOf(QLatin1Char('.'));
    if (dot <= 0) {
      const QString word = token.toLower();
      if (word == QLatin1String("state"))
        value.text = owner_.CurrentState;
      else if (word == QLatin1String("currentdir"))
        value.text = QDir::toNativeSeparators(owner_.Folders.Start());
    } else if (const TBKel* object = owner_.FindObject(token.left(dot))) {
      value = object->PlaceholderProperty(token.mid(dot + 1).toLower());
    }
    if (result.size() + value.text.size() > kMaxExpandedLength) {
      TraceError("expand",
                 QStringLiteral("the text would grow past %1 characters").arg(kMaxExpandedLength));
      return result;
    }
    result.insert(open, value.text);
    if (value.fromPage) pageEnd = open + value.text.size();
    from = std::max(open - 1, pageEnd);
  }
}
