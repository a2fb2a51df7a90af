/*
 * Reads the lines of design records by tables of keys. ApplyKey finds a key's rule, converts the
 * value by the rule's type and passes it to the rule's handler. FindUnknownKeys walks whole
 * designs against such tables without applying anything, and UnknownKeyReason words each finding
 * as a message.
 */
#include "objects/DesignKeys.h"

#include <cstring>

#include "base/DesignErrors.h"
#include "base/TDesignLines.h"
#include "objects/RecordWalk.h"
#include "objects/TBKel.h"
#include "objects/TDesignHost.h"

const char* ValueTypeName(TValueType type) {
  switch (type) {
    case TValueType::Extent:
      return "Extent";
    case TValueType::Integer:
      return "Integer";
    case TValueType::Boolean:
      return "Boolean";
    case TValueType::Colour:
      return "Colour";
    case TValueType::Anchors:
      return "Anchors";
    case TValueType::Text:
      return "Text";
    case TValueType::Picture:
      return "Picture";
    case TValueType::ButtonPicture:
      return "ButtonPicture";
    case TValueType::Sound:
      return "Sound";
    case TValueType::Words:
      return "Words";
  }
  // Reached only by a value outside the enumerators; without a default case, a compiler can warn
  // when a new type is left out.
  return "";
}

// The first match wins, so among words matched anywhere in the text, a longer word must be listed
// before a shorter one that it contains.
int TWordList::Read(const QString& text) const {
  for (const TWord* word = first; word != last; ++word) {
    const QLatin1String wanted(word->text);
    if (word->match == TWordMatch::Whole ? text == wanted : text.contains(wanted))
      return word->value;
  }
  return none;
}

// Letter case counts. The table's own rows come first, so a row here takes precedence over a
// shared one with the same key.
const TKeyRule* TKeyTable::Find(QStringView key) const {
  for (const TKeyRule* rule = first; rule != last; ++rule)
    if (key == QLatin1String(rule->key, rule->keyLength)) return rule;
  // Shared tables nest only as deep as the tables are written.
  for (const TKeyTable* const* table = shared; table != sharedEnd; ++table)
    if (const TKeyRule* rule = (*table)->Find(key)) return rule;
  return nullptr;
}

bool TKeyTable::Includes(const TKeyTable& other) const {
  if (this == &other) return true;
  for (const TKeyTable* const* table = shared; table != sharedEnd; ++table)
    if ((*table)->Includes(other)) return true;
  return false;
}

// The order is the one Find searches in: if a key appears twice, the earlier rule is the one in
// force.
QList<const TKeyRule*> TKeyTable::Rules() const {
  QList<const TKeyRule*> rules;
  for (const TKeyRule* rule = first; rule != last; ++rule) rules.append(rule);
  for (const TKeyTable* const* table = shared; table != sharedEnd; ++table)
    rules += (*table)->Rules();
  return rules;
}

QString OpeningLine(const char* kind) {
  return QLatin1String(kObjectKey) + QLatin1Char('=') + QLatin1String(kind);
}

namespace {

TKeyValue Convert(const TKeyRule& rule, const QString& text) {
  TKeyValue value{text, 0, false, {}};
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
      value.number = rule.words->Read(text);
      break;
    case TValueType::Text:
    case TValueType::Picture:
    case TValueType::ButtonPicture:
    case TValueType::Sound:
      // These handlers take the text itself, which is already in place.
      break;
  }
  return value;
}

}  // namespace

void ApplyKey(TBKel& object, const TKeyTable& keys, const QString& line, TReadMode mode) {
  // Only the first "=" splits the line, so "Fontname=A=B" has the value "A=B".
  const qsizetype eq = line.indexOf(QLatin1Char('='));
  const TKeyRule* rule = eq < 0 ? nullptr : keys.Find(QStringView(line).left(eq));
  // Decided before the conversion, so a malformed value raises no error when its key is unknown,
  // left to the record's own reader or not due in this mode.
  if (!rule || !rule->apply || (rule->loadOnly && mode != TReadMode::Load)) return;
  rule->apply(object, Convert(*rule, line.mid(eq + 1)));
}

void ReadNameKey(TBKel& object, const QString& name) {
  object.RegisterName(name);
}

void ReadZOrderKey(TBKel& object, int order) {
  // This only registers the control; the stacking changes when the orderer is applied.
  if (QWidget* control = object.StackedControl()) object.Owner().Orderer.AddControl(control, order);
}

namespace {

// Lists the keys of keyed records that their tables do not know.
class TUnknownKeys : public TRecordVisitor {
 public:
  explicit TUnknownKeys(const TDesignLines& lines) : lines_(lines) {}

  void Line(const TWalkedRecord& record, int index) override {
    if (!record.keys) return;
    const QString key = KeyOf(lines_.Line(index));
    // A line without "=" holds no key.
    if (!key.isEmpty() && !record.keys->Knows(key)) found.append({index, key, record.keys->kind});
  }

  QList<TUnknownKey> found;

 private:
  // Held by reference: the lines must outlive the walk.
  const TDesignLines& lines_;
};

}  // namespace

QList<TUnknownKey> FindUnknownKeys(const TDesignLines& lines) {
  TUnknownKeys unknown(lines);
  WalkRecords(lines, unknown);
  return unknown.found;
}

QString UnknownKeyReason(const TUnknownKey& unknown) {
  const bool vowel = std::strchr("AEIOU", unknown.kind[0]) != nullptr;
  // All three arguments are filled in at once, so a key that itself contains "%2" is left as it
  // is.
  return QStringLiteral("unknown key \"%1\" in %2 %3 record")
      .arg(ValueInMessage(unknown.key), QLatin1String(vowel ? "an" : "a"),
           QLatin1String(unknown.kind));
}
