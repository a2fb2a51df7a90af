#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <iterator>
#include <string>
#include <type_traits>

#include "base/ValueForms.h"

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
  Words,          // one of a fixed set of words, read as the enum value it stands for
};

// The type's name, as the schema prints it.
const char* ValueTypeName(TValueType type);

// Where a word must stand in a value to be found.
enum class TWordMatch : quint8 {
  Whole,   // it is the whole value
  Within,  // anywhere in it
};

// One word of a fixed set and the enum value it reads as.
struct TWord {
  const char* text;
  int value;
  TWordMatch match;
};
template <class E>
constexpr TWord Word(const char* text, E value, TWordMatch match = TWordMatch::Whole) {
  return {text, static_cast<int>(value), match};
}

// The words of one enum, tried in order; none is the value of a text that
// holds none of them.
struct TWordList {
  const TWord* first;
  const TWord* last;
  int none;

  // The value of the first word the text holds where its match says.
  int Read(const QString& text) const;
};

// Every enum that a key reads from words specialises this beside the enum:
//   static constexpr TWord kWords[] = {Word("Free", E::Free), ...};
//   static constexpr E kNone = E::Other;
template <class E>
struct TWordsOf;

template <class E>
inline constexpr TWordList kWordList{std::begin(TWordsOf<E>::kWords), std::end(TWordsOf<E>::kWords),
                                     static_cast<int>(TWordsOf<E>::kNone)};

// A value as its key's type reads it. The text is always the value as it stands.
struct TKeyValue {
  QString text;
  int number = 0;  // an extent, integer or colour; a word's enum value
  bool on = false;
  TAnchors anchors;
};

// The value types of rows, each with the C++ type its handler takes.
namespace KeyType {
template <TValueType T, class V>
struct TPlain {
  static constexpr TValueType kType = T;
  using Value = V;
  static constexpr const TWordList* kWords = nullptr;
};
using Extent = TPlain<TValueType::Extent, int>;
using Integer = TPlain<TValueType::Integer, int>;
using Boolean = TPlain<TValueType::Boolean, bool>;
using Colour = TPlain<TValueType::Colour, int>;
using Anchors = TPlain<TValueType::Anchors, TAnchors>;
using Text = TPlain<TValueType::Text, QString>;
using Picture = TPlain<TValueType::Picture, QString>;
using ButtonPicture = TPlain<TValueType::ButtonPicture, QString>;
using Sound = TPlain<TValueType::Sound, QString>;
template <class E>
struct Words {
  static constexpr TValueType kType = TValueType::Words;
  using Value = E;
  static constexpr const TWordList* kWords = &kWordList<E>;
};
}  // namespace KeyType

// One key of a kind: its value's type, what it does to the object, whether
// only the first reading at load applies it, and what the schema says of it.
struct TKeyRule {
  const char* key;
  TValueType type;
  // Null for a key that its record's own reader takes.
  void (*apply)(TBKel& object, const TKeyValue& value);
  // For TValueType::Words: the words.
  const TWordList* words;
  // The value that does what no line does, as a design writes it; empty
  // where no value does.
  const char* byDefault;
  // One line on what the key does.
  const char* says;
  bool loadOnly = false;
  // The key's length: every line of a record is looked up by its key.
  qsizetype keyLength = 0;

  // The rule for a key that only the first reading at load applies.
  constexpr TKeyRule LoadOnly() const {
    TKeyRule rule = *this;
    rule.loadOnly = true;
    return rule;
  }
};

// What a handler takes: a field of the class set to the value, a member
// function called with the value (or with the text and the value), or a
// function of the object and the value (or the text and the value).
template <class H>
struct THandler;
template <class C, class F>
struct THandler<F C::*> {
  using Class = C;
  using Takes = F;
  static constexpr bool kText = false;
};
template <class C, class A>
struct THandler<void (C::*)(A)> {
  using Class = C;
  using Takes = std::decay_t<A>;
  static constexpr bool kText = false;
};
template <class C, class A>
struct THandler<void (C::*)(const QString&, A)> {
  using Class = C;
  using Takes = std::decay_t<A>;
  static constexpr bool kText = true;
};
template <class C, class A>
struct THandler<void (*)(C&, A)> {
  using Class = C;
  using Takes = std::decay_t<A>;
  static constexpr bool kText = false;
};
template <class C, class A>
struct THandler<void (*)(C&, const QString&, A)> {
  using Class = C;
  using Takes = std::decay_t<A>;
  static constexpr bool kText = true;
};

template <class T>
T ValueAs(const TKeyValue& value) {
  if constexpr (std::is_enum_v<T>)
    return static_cast<T>(value.number);
  else if constexpr (std::is_same_v<T, int>)
    return value.number;
  else if constexpr (std::is_same_v<T, bool>)
    return value.on;
  else if constexpr (std::is_same_v<T, TAnchors>)
    return value.anchors;
  else
    return value.text;
}

template <class Type, auto Handler>
void ApplyTyped(TBKel& object, const TKeyValue& value) {
  using H = THandler<decltype(Handler)>;
  auto& target = static_cast<typename H::Class&>(object);
  const auto typed = ValueAs<typename Type::Value>(value);
  if constexpr (std::is_member_object_pointer_v<decltype(Handler)>)
    target.*Handler = typed;
  else if constexpr (std::is_member_function_pointer_v<decltype(Handler)> && H::kText)
    (target.*Handler)(value.text, typed);
  else if constexpr (std::is_member_function_pointer_v<decltype(Handler)>)
    (target.*Handler)(typed);
  else if constexpr (H::kText)
    Handler(target, value.text, typed);
  else
    Handler(target, typed);
}

// A row with its key's length worked out.
constexpr TKeyRule KeyRow(const char* key, TValueType type, void (*apply)(TBKel&, const TKeyValue&),
                          const TWordList* words, const char* byDefault, const char* says) {
  TKeyRule rule{key, type, apply, words, byDefault, says};
  rule.keyLength = qsizetype(std::char_traits<char>::length(key));
  return rule;
}

// A row of a key table: the key, its value's type, its handler, its default
// and one line on what it does. The handler must take the type's value:
// Key<KeyType::Text, &TBLabel::SetVisible> does not compile.
template <class Type, auto Handler>
constexpr TKeyRule Key(const char* key, const char* byDefault, const char* says) {
  static_assert(std::is_same_v<typename THandler<decltype(Handler)>::Takes, typename Type::Value>,
                "the handler does not take the value of the key's type");
  return KeyRow(key, Type::kType, &ApplyTyped<Type, Handler>, Type::kWords, byDefault, says);
}

// A row for a key that its record's own reader takes.
template <class Type>
constexpr TKeyRule ReaderKey(const char* key, const char* byDefault, const char* says) {
  return KeyRow(key, Type::kType, nullptr, Type::kWords, byDefault, says);
}

// The keys of a kind of record, and the records nested in it.
struct TKeyTable {
  // The record's word, as messages and the schema name it.
  const char* kind;
  const TKeyRule* first;
  const TKeyRule* last;
  // Tables of keys the kind shares with others (places, sizes, font keys,
  // an action's keys), looked in after its own, in order.
  const TKeyTable* const* shared = nullptr;
  const TKeyTable* const* sharedEnd = nullptr;
  // The line "Object=" and sub's kind opens a sub-record with sub's keys.
  const TKeyTable* sub = nullptr;
  // A line whose key is entry's kind opens an entry: the line after it is
  // passed over and the following lines up to "end" are a record with
  // entry's keys.
  const TKeyTable* entry = nullptr;

  // The rule of a key, or null when the kind does not know it.
  const TKeyRule* Find(QStringView key) const;
  bool Knows(QStringView key) const { return Find(key) != nullptr; }
  // Whether this table is other or shares its keys.
  bool Includes(const TKeyTable& other) const;
  // Every key the kind knows: its own rows, then the shared tables' in order.
  QList<const TKeyRule*> Rules() const;
};

template <size_t N>
constexpr TKeyTable KeyTable(const char* kind, const TKeyRule (&rules)[N]) {
  return {kind, rules, rules + N};
}
template <size_t N, size_t M>
constexpr TKeyTable KeyTable(const char* kind, const TKeyRule (&rules)[N],
                             const TKeyTable* const (&shared)[M]) {
  return {kind, rules, rules + N, shared, shared + M};
}

// The keys of a kind whose records hold a sub-record with the keys of sub.
constexpr TKeyTable WithSubRecord(TKeyTable keys, const TKeyTable* sub) {
  keys.sub = sub;
  return keys;
}

// The keys of a kind whose records hold entries with the keys of entry.
constexpr TKeyTable WithEntries(TKeyTable keys, const TKeyTable* entry) {
  keys.entry = entry;
  return keys;
}

// The line that opens a record of the kind: "Object=" and its word.
QString OpeningLine(const char* kind);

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

// An "Alignment" line: its text and the anchors it names.
template <auto Text, auto Anchors>
void StoreAlignment(TBKel& object, const QString& text, const TAnchors& anchors) {
  using M = THandler<decltype(Text)>;
  auto& target = static_cast<typename M::Class&>(object);
  target.*Text = text;
  target.*Anchors = anchors;
}

// Keys that mean the same for every kind that has them.
void ReadNameKey(TBKel& object, const QString& name);
// A "ZOrder" line: the object's stacked control takes its place in the order.
void ReadZOrderKey(TBKel& object, int order);
