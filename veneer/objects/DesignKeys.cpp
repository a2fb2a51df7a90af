#include "DesignKeys.h"

#include <cstring>

#include "DesignErrors.h"
#include "DesignKinds.h"
#include "TBKel.h"
#include "TDesignHost.h"
#include "TDesignLines.h"

const TKeyRule* TKeyTable::Find(QStringView key) const {
  for (const TKeyTable* table = this; table; table = table->more)
    for (const TKeyRule* rule = table->first; rule != table->last; ++rule)
      if (key == QLatin1String(rule->key)) return rule;
  return nullptr;
}

namespace {

int WordIndex(const char* const* words, const QString& value) {
  for (int i = 0; words && words[i]; ++i)
    if (value == QLatin1String(words[i])) return i;
  return -1;
}

TKeyValue Convert(const TKeyRule& rule, const QString& text, TReadMode mode) {
  TKeyValue value{text, 0, false, {}, mode};
  switch (rule.type) {
    case TValueType::Extent:
      value.number = StrToExtent(text);
      break;
    case TValueType::Integer:
    case TValueType::Colour:
      value.number = StrToInt(text);
      break;
    case TValueType::Boolean:
      value.on = StrToBool(text);
      break;
    case TValueType::Anchors:
      value.anchors = AnchorsFromValue(text);
      break;
    case TValueType::Words:
      value.number = WordIndex(rule.words, text);
      break;
    case TValueType::Text:
    case TValueType::Picture:
    case TValueType::ButtonPicture:
    case TValueType::Sound:
      break;
  }
  return value;
}

}  // namespace

void ApplyKey(TBKel& object, const TKeyTable& keys, const QString& line, TReadMode mode) {
  const TKeyRule* rule = keys.Find(KeyOf(line));
  if (!rule || (rule->loadOnly && mode != TReadMode::Load)) return;
  rule->apply(object, Convert(*rule, ValueOf(line), mode));
}

void ReadNameKey(TBKel& object, const TKeyValue& value) {
  object.RegisterName(value.text);
}

void ReadZOrderKey(TBKel& object, const TKeyValue& value) {
  if (QWidget* control = object.StackedControl())
    object.Owner().Orderer.AddControl(control, value.number);
}

namespace {

const QLatin1String kEnd(kRecordEnd);

// Walks the record whose opening line is at index, as the kind's reader
// would; returns the index of its closing line, or the line count when it
// has none.
int WalkRecord(const TDesignLines& lines, int index, const TKeyTable& keys,
               QList<TUnknownKey>& unknown) {
  for (++index; index < lines.Count(); ++index) {
    const QString line = lines.Line(index);
    if (line == kEnd) return index;
    if (keys.sub && line == QLatin1String(keys.subOpening)) {
      index = WalkRecord(lines, index, *keys.sub, unknown);
      continue;
    }
    const QString key = KeyOf(line);
    if (keys.entry && key == QLatin1String(keys.entryKey)) {
      index = WalkRecord(lines, index + 1, *keys.entry, unknown);
      continue;
    }
    // A line without "=" holds no key.
    if (!key.isEmpty() && !keys.Knows(key)) unknown.append({index, key, keys.kind});
  }
  return index;
}

// The records from index up to the closing line of a state (or, at the top
// level, the end of the lines); returns that line's index. Inside a state
// only records that states re-read count, as when it is applied.
int WalkRecords(const TDesignLines& lines, int index, QByteArrayView closing,
                QList<TUnknownKey>& unknown) {
  const bool inState = !closing.isNull();
  for (; index < lines.Count() && !(inState && lines.Bytes(index) == closing); ++index) {
    const TDesignKind* kind = KindOfLine(lines.Line(index));
    if (!kind) continue;
    if (kind->keys)
      index = WalkRecord(lines, index, *kind->keys, unknown);
    else if (inState)
      continue;
    else if (kind->holdsRecords)
      index = WalkRecords(lines, index + 2, kind->closing, unknown);  // after the name line
    else
      while (index < lines.Count() && lines.Bytes(index) != QByteArrayView(kind->closing)) ++index;
  }
  return index;
}

}  // namespace

QList<TUnknownKey> FindUnknownKeys(const TDesignLines& lines) {
  QList<TUnknownKey> unknown;
  WalkRecords(lines, 2, QByteArrayView(), unknown);
  return unknown;
}

QString UnknownKeyReason(const TUnknownKey& unknown) {
  const bool vowel = std::strchr("AEIOU", unknown.kind[0]) != nullptr;
  return QStringLiteral("unknown key \"%1\" in %2 %3 record")
      .arg(ValueInMessage(unknown.key), QLatin1String(vowel ? "an" : "a"),
           QLatin1String(unknown.kind));
}
