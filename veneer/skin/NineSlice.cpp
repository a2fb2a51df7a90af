#include "skin/NineSlice.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/Sse2.h"
#include "base/ValueForms.h"

namespace {

// For each target index along one axis, the source index it shows, or -1.
// The three bands of the axis are applied in order, so a later band wins
// where they overlap; a source band outside the image draws nothing.
std::vector<int> AxisMap(int targetLength, int sourceLength, int first, int second) {
  std::vector<int> map(size_t(std::max(targetLength, 0)), -1);
  const int grow = targetLength - sourceLength;
  const int bands[3][4] = {{0, first, 0, first},
                           {first, second, first, second + grow},
                           {second, sourceLength, second + grow, targetLength}};
  for (const auto& b : bands) {
    const int s0 = b[0], s1 = b[1], d0 = b[2], d1 = b[3];
    if (s1 <= s0 || d1 <= d0) continue;
    for (int d = std::max(d0, 0); d < std::min(d1, targetLength); ++d) {
      const int s = s0 + NearestSource(d - d0, s1 - s0, d1 - d0);
      if (s >= 0 && s < sourceLength) map[size_t(d)] = s;
    }
  }
  return map;
}

// Target columns that show one source column, left to right.
struct TColumnRun {
  int target;
  int count;
  int source;
};

std::vector<TColumnRun> ColumnRuns(const std::vector<int>& columns) {
  std::vector<TColumnRun> runs;
  for (int x = 0; x < int(columns.size());) {
    int end = x + 1;
    while (end < int(columns.size()) && columns[size_t(end)] == columns[size_t(x)]) ++end;
    if (columns[size_t(x)] >= 0) runs.push_back({x, end - x, columns[size_t(x)]});
    x = end;
  }
  return runs;
}

// Writes count copies of one pixel; a stretched skin repeats each source
// pixel a few times, which two overlapping stores of four cover.
inline void FillPixels(QRgb* out, int count, QRgb pixel) {
#ifdef VENEER_SSE2
  if (count >= 4) {
    const __m128i four = _mm_set1_epi32(int(pixel));
    int i = 0;
    for (; i + 4 < count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), four);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + count - 4), four);
    return;
  }
#endif
  for (int i = 0; i < count; ++i) out[i] = pixel;
}

}  // namespace

void BuildNineSlice(TBitmap32& dst, const TBitmap32& src, const TRect& slice, int width,
                    int height) {
  // Sizes and edges held to what a screen shows, so that the band sums of
  // the axis maps cannot overflow.
  const auto held = [](int v) { return std::clamp(v, -kMaxExtent, kMaxExtent); };
  width = std::clamp(width, 0, kMaxExtent);
  height = std::clamp(height, 0, kMaxExtent);
  const std::vector<int> columns = AxisMap(width, src.Width(), held(slice.Left), held(slice.Right));
  const std::vector<TColumnRun> runs = ColumnRuns(columns);
  const std::vector<int> rows = AxisMap(height, src.Height(), held(slice.Top), held(slice.Bottom));
  const bool everyColumn = std::find(columns.begin(), columns.end(), -1) == columns.end();
  const bool everyRow = std::find(rows.begin(), rows.end(), -1) == rows.end();
  // Every pixel is written below unless a band drew nothing.
  dst.SetSize(width, height, !(everyColumn && everyRow));
  if (dst.Empty() || src.Empty()) return;
  const size_t rowBytes = sizeof(QRgb) * size_t(width);
  for (int y = 0; y < height; ++y) {
    const int sy = rows[size_t(y)];
    if (sy < 0) continue;
    QRgb* out = dst.ScanLine(y);
    // Stretched rows repeat the row above: one copy of memory each.
    if (y > 0 && rows[size_t(y) - 1] == sy) {
      std::memcpy(out, dst.ScanLine(y - 1), rowBytes);
      continue;
    }
    const QRgb* in = src.ScanLine(sy);
    for (const TColumnRun& run : runs) FillPixels(out + run.target, run.count, in[run.source]);
  }
}
