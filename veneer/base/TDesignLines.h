#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

class TLineRotation;

// The lines of a design, as one byte buffer and the offsets where its lines
// start. Lines are 8-bit text from a Windows tool; they are decoded
// (Windows-1252) only when a reader asks for one, so a large design is split
// without a string per line.
class TDesignLines {
 public:
  // Splits at CR LF, lone CR and lone LF; a break at the very end adds no
  // empty line. With stopAtNul a NUL byte ends the text.
  static TDesignLines Split(QByteArray text, bool stopAtNul = true);

  int Count() const { return int(starts_.size()); }
  // The decoded line; a reader that runs past the last line gets EListError.
  QString Line(int index) const;
  QByteArrayView Bytes(int index) const;
  // The break that followed the line in the file ("\r\n", "\r", "\n" or "").
  QByteArrayView Break(int index) const;

  // Applies a rotation to every line from line 1 on, in place.
  void Rotate(const TLineRotation& rotation);

  // Lines first to first + count - 1 as lines of their own, in one copy.
  TDesignLines Slice(int first, int count) const;
  // The text the lines came from, breaks and all.
  QByteArray Join() const { return text_.left(textEnd_); }

 private:
  void CheckIndex(int index) const;
  // Where the next line starts, or the end of the text.
  int NextStart(int index) const;
  // Where the line's own text ends, before its break.
  int EndOf(int index) const;

  QByteArray text_;
  std::vector<int> starts_;
  int textEnd_ = 0;  // where the text ends: its size, or a NUL
};

// The rest of the last line of text that starts with prefix, the lines taken
// as Split takes them; found without splitting, for one key in a large text.
std::optional<QByteArrayView> LastLineStartingWith(QByteArrayView text, QByteArrayView prefix);

// Scrambling with a modulus (DesignScrambling.h): all lines but line 0.
void UnscrambleDesign(TDesignLines& lines, int modulus);
void ScrambleDesign(TDesignLines& lines, int modulus);

// The words of the record convention: a record opens with a line whose key
// is "Object" and closes with a line exactly "end"; a state's with "endState".
inline constexpr char kObjectKey[] = "Object";
inline constexpr char kRecordEnd[] = "end";
inline constexpr char kStateEnd[] = "endState";

// The split of a design line at its first "=" into key and value.
QString KeyOf(const QString& line);
QString ValueOf(const QString& line);
