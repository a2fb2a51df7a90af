#pragma once

#include <QByteArrayView>

class TDesignLines;

// Whether a line, once unscrambled, is exactly "Object=" and a kind that the
// loader knows.
bool IsKnownObjectLine(QByteArrayView line);

// The modulus to unscramble a scrambled design with: kScrambleModulus when that
// gives a known object line from line 2 on, else the modulus from 1 to
// kLargestScrambleModulus that gives the most such lines (the first of
// equals), else kScrambleModulus.
int FindDesignModulus(const TDesignLines& scrambled);
