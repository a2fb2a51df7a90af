#include "design/DesignModulus.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "base/DesignScrambling.h"
#include "base/TDesignLines.h"
#include "objects/DesignKinds.h"

namespace {

constexpr QByteArrayView kOpening("Object=");

// The shortest and longest opening line of a known kind.
std::pair<qsizetype, qsizetype> OpeningLengths() {
  qsizetype shortest = std::numeric_limits<qsizetype>::max();
  qsizetype longest = 0;
  for (const TDesignKind* kind = DesignKindsBegin(); kind != DesignKindsEnd(); ++kind) {
    const qsizetype length = kOpening.size() + qsizetype(std::strlen(kind->word));
    shortest = std::min(shortest, length);
    longest = std::max(longest, length);
  }
  return {shortest, longest};
}

}  // namespace

bool IsKnownObjectLine(QByteArrayView line) {
  return line.startsWith(kOpening) && KindNamed(line.sliced(kOpening.size()));
}

namespace {

// How many lines from line 2 on read as a known object line under a modulus;
// with stopAtFirst, whether any does.
int CountKnownObjectLines(const TDesignLines& scrambled, int modulus, bool stopAtFirst) {
  // Only a line as long as an opening line can be one.
  static const std::pair<qsizetype, qsizetype> lengths = OpeningLengths();
  char buffer[64];
  const qsizetype shortest = lengths.first;
  const qsizetype longest = std::min(lengths.second, qsizetype(sizeof buffer));
  const TLineRotation rotation(modulus, false);
  int count = 0;
  for (int i = 2; i < scrambled.Count(); ++i) {
    const QByteArrayView line = scrambled.Bytes(i);
    if (line.size() > longest || line.size() < shortest) continue;
    std::copy(line.begin(), line.end(), buffer);
    rotation.Apply(buffer, int(line.size()), i);
    if (!IsKnownObjectLine(QByteArrayView(buffer, line.size()))) continue;
    if (stopAtFirst) return 1;
    ++count;
  }
  return count;
}

}  // namespace

int FindDesignModulus(const TDesignLines& scrambled) {
  if (CountKnownObjectLines(scrambled, kScrambleModulus, true) > 0) return kScrambleModulus;
  // Short lines near the top read the same under every modulus larger than
  // their line index and length, so the modulus that makes the most object
  // lines wins, the first of equals.
  int best = kScrambleModulus;
  int bestCount = 0;
  for (int m = 1; m <= kLargestScrambleModulus; ++m) {
    const int count = m == kScrambleModulus ? 0 : CountKnownObjectLines(scrambled, m, false);
    if (count > bestCount) {
      best = m;
      bestCount = count;
    }
  }
  return best;
}
