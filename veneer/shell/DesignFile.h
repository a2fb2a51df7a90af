#pragma once

#include <QString>

#include "TDesignLines.h"

// The header line that marks a scrambled design.
inline constexpr char kScrambledHeader[] = "Kelvaro=V2.0E";

// A design file as the loader reads it.
struct TDesignText {
  TDesignLines lines;
  bool scrambled = false;
  int modulus = 0;  // the modulus unscrambled with; 0 for a plain file
};

// The whole file as bytes. Throws EDesignError when it cannot be read.
QByteArray ReadDesignBytes(const QString& fileName);

// Reads, splits and (when the header asks for it) unscrambles a design.
TDesignText ReadDesignFile(const QString& fileName);

// Splits and unscrambles design bytes that are already in memory.
TDesignText ParseDesignText(QByteArray bytes);
