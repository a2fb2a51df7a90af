#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <type_traits>

#include "ValueForms.h"

class TBKel;
class TDesignLines;

// How a record is being read: once at load, or again when a state is applied.
enum class TReadMode : quint8 { Load = 0, State = 2 };

// What a key's value is, and so how it is converted when the line is read.
enum class TValueType : quint8 {
  Extent,   // a place or a size, held to the extent bound
  Integer,  // any decimal integer
  Boolean,  // only "1" is true
  Colour,   // a design colour (an integer)
  Anchors,  // the words "left", "top", "right", "bottom" found in it
  Text,     // taken as it stands
  // Files the design names, taken as they stand; what the file is says
  // where the browser reads it from.
  Picture,        // an image, from the design's folder
  ButtonPicture,  // a button's image, from the program's folder
  Sound,          // a wave, from the design's folder ("no sound" for none)
  Words,          // one of a fixed set of words (their index), else none (-1)
};

// A value as its key's type reads it. The text is always the value as it stands.
struct TKeyValue {
  QString text;
  int number = 0;  // an extent, integer or colour; a word's index
  bool on = false;
  TAnchors anchors;
  TReadMode mode = TReadMode::Load;
};

// One key of a kind: its value's type, whether only the first reading at
// load applies it, and what it does to the object.
struct TKeyRule {
  const char* key;
  TValueType type;
  bool loadOnly;
  void (*apply)(TBKel& object, const TKeyValue& value);
  // For TValueType::Words: the words, ended by null.
  const char* const* words = nullptr;
};

// The keys of a kind of record, and the records nested in it.
struct TKeyTable {
  // The record's word, as messages name it.
  const char* kind;
  const TKeyRule* first;
  const TKeyRule* last;
  // Keys the kind shares with others (font keys, an action's keys).
  const TKeyTable* more = nullptr;
  // A line exactly this opens a sub-record with the keys of sub.
  const char* subOpening = nullptr;
  const TKeyTable* sub = nullptr;
  // A line with this key opens an entry: the line after it is passed over
  // and the following lines up to "end" are a record with the keys of entry.
  const char* entryKey = nullptr;
  const TKeyTable* entry = nullptr;

  // The rule of a key, or null when the kind does not know it.
  const TKeyRule* Find(QStringView key) const;
  bool Knows(QStringView key) const { return Find(key) != nullptr; }
};

template <size_t N>
constexpr TKeyTable KeyTable(const char* kind, const TKeyRule (&rules)[N],
                             const TKeyTable* more = nullptr) {
  return {kind, rules, rules + N, more};
}

// The keys of a kind whose records hold a sub-record opened by a line exactly opening.
constexpr TKeyTable WithSubRecord(TKeyTable keys, const char* opening, const TKeyTable* sub) {
  keys.subOpening = opening;
  keys.sub = sub;
  return keys;
}

// Converts the line's value by its key's type and applies it; nothing for a
// key the table does not know, or for a load-only key read by a state.
// Conversion errors leave as EConvertError.
void ApplyKey(TBKel& object, const TKeyTable& keys, const QString& line, TReadMode mode);

// A key that a record holds and its kind does not know.
struct TUnknownKey {
  int line;  // index into the lines
  QString key;
  const char* kind;
};
// Every unknown key in the records of a design's lines (records inside
// states included), walked as the loader walks them; never raises.
QList<TUnknownKey> FindUnknownKeys(const TDesignLines& lines);
// "unknown key "Colour" in a MainDialog record"
QString UnknownKeyReason(const TUnknownKey& unknown);

// Handlers for tables: a field of the kind set to the converted value, or a
// member function called with it.
template <class T>
struct TMemberOf;
template <class C, class F>
struct TMemberOf<F C::*> {
  using Class = C;
  using Type = F;
};
template <class C, class A>
struct TMemberOf<void (C::*)(A)> {
  using Class = C;
  using Type = std::decay_t<A>;
};

template <class T>
T ValueAs(const TKeyValue& value);
template <>
inline int ValueAs<int>(const TKeyValue& value) {
  return value.number;
}
template <>
inline bool ValueAs<bool>(const TKeyValue& value) {
  return value.on;
}
template <>
inline QString ValueAs<QString>(const TKeyValue& value) {
  return value.text;
}
template <>
inline TAnchors ValueAs<TAnchors>(const TKeyValue& value) {
  return value.anchors;
}

template <auto Field>
void Store(TBKel& object, const TKeyValue& value) {
  using M = TMemberOf<decltype(Field)>;
  static_cast<typename M::Class&>(object).*Field = ValueAs<typename M::Type>(value);
}

template <auto Method>
void Call(TBKel& object, const TKeyValue& value) {
  using M = TMemberOf<decltype(Method)>;
  (static_cast<typename M::Class&>(object).*Method)(ValueAs<typename M::Type>(value));
}

// An "Alignment" line: its text and the anchors it names.
template <auto Text, auto Anchors>
void StoreAlignment(TBKel& object, const TKeyValue& value) {
  Store<Text>(object, value);
  Store<Anchors>(object, value);
}

// Keys that mean the same for every kind that has them.
void ReadNameKey(TBKel& object, const TKeyValue& value);
// A "ZOrder" line: the object's stacked control takes its place in the order.
void ReadZOrderKey(TBKel& object, const TKeyValue& value);
