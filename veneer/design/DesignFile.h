#pragma once

#include <QString>

#include "base/TDesignLines.h"

// The header line that marks a scrambled design.
inline constexpr char kScrambledHeader[] = "Kelvaro=V2.0E";

// A design file as the loader reads it.
struct TDesignText {
  TDesignLines lines;
  bool scrambled = false;
  int modulus = 0;  // the modulus unscrambled with; 0 for a plain file
};

// The largest design file read; a larger one is refused before it is read.
inline constexpr qsizetype kMaxDesignBytes = 64 * 1024 * 1024;

// The whole file as bytes. Throws EDesignError when it cannot be read, is
// not a regular file or is larger than kMaxDesignBytes.
QByteArray ReadDesignBytes(const QString& fileName);

// Reads, splits and (when the header asks for it) unscrambles a design.
TDesignText ReadDesignFile(const QString& fileName);

// Splits and unscrambles design bytes that are already in memory, at most
// kMaxDesignBytes of them (more throws EDesignError).
TDesignText ParseDesignText(QByteArray bytes, const QString& fileName = QString());
