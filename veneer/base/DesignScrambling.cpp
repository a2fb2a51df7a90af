#include "base/DesignScrambling.h"

#include <algorithm>

#include "base/Sse2.h"

namespace {

constexpr int kFirstPrintable = 32;
constexpr int kLastPrintable = 126;
constexpr int kPrintableCount = 95;

// Rotates one printable byte backwards by shift (scrambling passes 95 - s).
inline char RotateByte(char byte, int shift) {
  const int c = static_cast<unsigned char>(byte);
  if (c < kFirstPrintable || c > kLastPrintable) return byte;
  const int r = c - shift;
  return char(r < kFirstPrintable ? r + kPrintableCount : r);
}

#ifdef VENEER_SSE2
// 16 bytes of 0xFF then 16 of 0: loading at 16 - n gives a mask of n bytes.
alignas(16) const unsigned char kLengthMask[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                   0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

inline __m128i Load(const void* p) {
  return _mm_loadu_si128(static_cast<const __m128i*>(p));
}

// Rotates the first n (clamped to 0..16) bytes at src backwards by the byte
// shifts in shift into dst; the other bytes are copied as they are.
inline void RotateWindow(const char* src, char* dst, __m128i shift, int n) {
  n = std::min(std::max(n, 0), 16);
  const __m128i c = Load(src);
  const __m128i signedC = _mm_xor_si128(c, _mm_set1_epi8(char(0x80)));
  const __m128i printable =
      _mm_and_si128(_mm_cmpgt_epi8(signedC, _mm_set1_epi8(char((kFirstPrintable - 1) ^ 0x80))),
                    _mm_cmplt_epi8(signedC, _mm_set1_epi8(char((kLastPrintable + 1) ^ 0x80))));
  const __m128i change = _mm_and_si128(printable, Load(kLengthMask + 16 - n));
  __m128i r = _mm_sub_epi8(c, shift);  // in -63..126 for printable c
  r = _mm_add_epi8(r, _mm_and_si128(_mm_cmplt_epi8(r, _mm_set1_epi8(kFirstPrintable)),
                                    _mm_set1_epi8(kPrintableCount)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst),
                   _mm_or_si128(_mm_and_si128(change, r), _mm_andnot_si128(change, c)));
}
#endif

}  // namespace

TLineRotation::TLineRotation(int modulus, bool forwards) : modulus_(modulus), forwards_(forwards) {
  for (int j = 0; j < int(positionShift_.size()); ++j)
    positionShift_[j] = static_cast<unsigned char>(j % modulus);
  for (int s = 0; s < modulus; ++s)
    for (int w = 0; w < 2; ++w)
      for (int b = 0; b < 16; ++b) {
        const int shift = s + (16 * w + b + 1) % modulus;
        firstWindows_[s][w][b] =
            static_cast<unsigned char>(forwards ? kPrintableCount - shift : shift);
      }
}

void TLineRotation::ApplyFrom(const char* src, char* dst, int k, int length, int lineShift,
                              const char* bufferEnd) const {
  int position = (k + 1) % modulus_;
#ifdef VENEER_SSE2
  const __m128i lineVec = _mm_set1_epi8(char(lineShift));
  const int step = 16 % modulus_;
  for (; k < length && bufferEnd - (src + k) >= 16; k += 16) {
    __m128i shift = _mm_add_epi8(lineVec, Load(positionShift_.data() + position));
    if (forwards_) shift = _mm_sub_epi8(_mm_set1_epi8(kPrintableCount), shift);
    RotateWindow(src + k, dst + k, shift, length - k);
    position += step;
    if (position >= modulus_) position -= modulus_;
  }
#else
  (void)bufferEnd;
#endif
  for (; k < length; ++k) {
    const int shift = lineShift + position;
    dst[k] = RotateByte(src[k], forwards_ ? kPrintableCount - shift : shift);
    if (++position == modulus_) position = 0;
  }
}

void TLineRotation::Apply(char* data, int length, int lineIndex) const {
  ApplyFrom(data, data, 0, length, lineIndex % modulus_, data + length);
}

void TLineRotation::ApplyToLines(const char* src, char* dst, int bufferSize, int textEnd,
                                 const std::vector<int>& starts) const {
  const int count = int(starts.size());
  if (count == 0) return;
  std::copy(src, src + (count > 1 ? starts[1] : textEnd), dst);  // line 0 stays
  const char* bufferEnd = src + bufferSize;
  int lineShift = 0;  // i mod M, kept without a division per line
  for (int i = 1; i < count; ++i) {
    if (++lineShift == modulus_) lineShift = 0;
    const int start = starts[i];
    // The line with its break: breaks are not printable and come through as they are.
    const int length = (i + 1 < count ? starts[i + 1] : textEnd) - start;
#ifdef VENEER_SSE2
    // Most design lines fit in two windows: take both without asking.
    if (bufferEnd - (src + start) >= 32) {
      RotateWindow(src + start, dst + start, Load(firstWindows_[lineShift][0].data()), length);
      RotateWindow(src + start + 16, dst + start + 16, Load(firstWindows_[lineShift][1].data()),
                   length - 16);
      if (length > 32) ApplyFrom(src + start, dst + start, 32, length, lineShift, bufferEnd);
      continue;
    }
#endif
    ApplyFrom(src + start, dst + start, 0, length, lineShift, bufferEnd);
  }
}
