#pragma once

#include <cstdint>

#if defined(_MSC_VER)
#include <intrin.h>
#endif

// The index of the lowest set bit; mask must not be 0.
inline int LowestBit(uint64_t mask) {
#if defined(_MSC_VER)
  unsigned long bit;
  _BitScanForward64(&bit, mask);
  return int(bit);
#else
  return __builtin_ctzll(mask);
#endif
}
