#pragma once

#include <QByteArrayView>
#include <array>
#include <vector>

// The modulus that this program and the design tool share for scrambled designs.
constexpr int kScrambleModulus = 13;
// Any modulus up to this one keeps every shift within one wrap of the 95
// printable characters.
constexpr int kLargestScrambleModulus = 48;

// The scrambling of one modulus and direction. Unscrambling rotates the
// printable characters (32..126) of line L backwards by (L mod M) +
// (position mod M), positions counted from 1; scrambling rotates them
// forwards. Every other byte (tabs, line breaks, bytes above 126) stays as it
// is, and so does every length.
class TLineRotation {
 public:
  TLineRotation(int modulus, bool forwards);

  int Modulus() const { return modulus_; }

  // Rotates one line.
  void Apply(char* data, int length, int lineIndex) const;

  // Writes the rotated text to dst (as long as src): line 0 as it is, line
  // i from starts[i] to the next start (or textEnd) rotated. Line breaks are
  // not printable, so they come through as they are. Reading from one buffer
  // and writing to another lets the 16-byte windows of neighbouring lines
  // overlap without a store standing in the way of the next load.
  void ApplyToLines(const char* src, char* dst, int bufferSize, int textEnd,
                    const std::vector<int>& starts) const;

 private:
  // The bytes [k, length) of a line, from its 16-byte window at k on. Bytes
  // past the line up to bufferEnd may be read and copied as they are.
  void ApplyFrom(const char* src, char* dst, int k, int length, int lineShift,
                 const char* bufferEnd) const;

  int modulus_;
  bool forwards_;
  // positionShift_[j] = j mod M, long enough for a 16-byte window from any start.
  alignas(16) std::array<unsigned char, kLargestScrambleModulus + 16> positionShift_{};
  // The whole shift of the first two windows of a line, by line shift:
  // firstWindows_[s][w][b] for the byte at position 16 w + b + 1.
  alignas(16) std::array<std::array<std::array<unsigned char, 16>, 2>,
                         kLargestScrambleModulus> firstWindows_{};
};
