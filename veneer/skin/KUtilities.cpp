#include "skin/KUtilities.h"

#include <algorithm>

#include "base/BitScan.h"
#include "base/ValueForms.h"
#include "skin/FineImages.h"
#include "skin/PictureLoader.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define VENEER_SSE2 1
#endif

KMediaList MediaList;

TBitmap32* KMediaList::Keep(std::unique_ptr<TBitmap32> bitmap) {
  bytes_ += bitmap->Image().sizeInBytes();
  bitmaps_.push_back(std::move(bitmap));
  return bitmaps_.back().get();
}

void KMediaList::Forget() {
  names_ = TNamedList<TBitmap32>();
  fineNames_ = TNamedList<TBitmap32>();
  bitmaps_.clear();
  bytes_ = 0;
}

TBitmap32* GetMedia(KMediaList& list, const QString& fileName, const TDesignFolders& folders) {
  if (TBitmap32* cached = list.Find(fileName)) return cached;
  const QImage image = LoadPicture(folders.Resolve(fileName));
  TBitmap32* bitmap = nullptr;
  // Kept as 32-bit pixels.
  if (!image.isNull() && list.Fits(qint64(image.width()) * image.height() * 4)) {
    auto loaded = std::make_unique<TBitmap32>();
    loaded->Assign(image);
    bitmap = list.Keep(std::move(loaded));
  } else if (const QString placeholder = folders.PlaceholderName();
             QString::compare(fileName, placeholder, Qt::CaseInsensitive) != 0) {
    bitmap = GetMedia(list, placeholder, folders);
  } else {
    // The placeholder itself is missing: an empty bitmap, never another try.
    bitmap = list.Keep(std::make_unique<TBitmap32>());
  }
  list.Add(fileName, bitmap);
  return bitmap;
}

KGraphic::KGraphic(QObject* owner) : QObject(owner) {}

void KGraphic::Changed() {
  if (onChange_) onChange_(this);
}

void KGraphic::SetFileName(const QString& name) {
  if (name == fileName_) return;
  fileName_ = name;
  MarkStale();
  Changed();
}

void KGraphic::SetSliced(bool value) {
  if (value == sliced_) return;
  sliced_ = value;
  Changed();
}

void KGraphic::SetTransparency(TTransparency value) {
  if (value == transparency_) return;
  transparency_ = value;
  MarkStale();
  Changed();
}

void KGraphic::SetTransparentColor(int value) {
  if (value == transparentColor_) return;
  transparentColor_ = value;
  if (transparency_ == trColorKey) MarkStale();
  Changed();
}

std::optional<QRgb> KGraphic::Key() const {
  if (transparency_ != trColorKey) return std::nullopt;
  return ColorFromDesign(transparentColor_).rgb() & 0xFFFFFFu;
}

const TBitmap32& KGraphic::GetBitmap() {
  if (stale_) {
    // The old copy goes first, so that a large skin is not held twice.
    bitmap_.Assign(QImage());
    bitmap_.Assign(MediaList.Keyed.Keyed(GetMedia(MediaList, fileName_, Folders)->Image(), Key()));
    stale_ = false;
  }
  bitmap_.DrawMode = dmOpaque;
  return bitmap_;
}

const TBitmap32* KGraphic::GetFineBitmap() {
  if (fineStale_) {
    fineBitmap_.Assign(QImage());
    if (const TBitmap32* fine = GetFineMedia(MediaList, fileName_, Folders))
      fineBitmap_.Assign(
          FillFromImage(MediaList.Keyed.Keyed(fine->Image(), Key()), GetBitmap().Image()));
    fineStale_ = false;
  }
  fineBitmap_.DrawMode = dmOpaque;
  return fineBitmap_.Empty() ? nullptr : &fineBitmap_;
}

namespace {

#ifdef VENEER_SSE2
// Alpha is the high byte of each pixel; byte-wise minimum and maximum over
// whole vectors leave it in place, so a block is reduced in a tree and its
// alpha bytes tested once.
constexpr int kAlphaBytes = 0x8888;

inline __m128i Load4(const QRgb* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

template <__m128i (*Op)(__m128i, __m128i)>
inline __m128i Reduce64(const QRgb* p) {
  const __m128i a = Op(Op(Load4(p), Load4(p + 4)), Op(Load4(p + 8), Load4(p + 12)));
  const __m128i b = Op(Op(Load4(p + 16), Load4(p + 20)), Op(Load4(p + 24), Load4(p + 28)));
  const __m128i c = Op(Op(Load4(p + 32), Load4(p + 36)), Op(Load4(p + 40), Load4(p + 44)));
  const __m128i d = Op(Op(Load4(p + 48), Load4(p + 52)), Op(Load4(p + 56), Load4(p + 60)));
  return Op(Op(a, b), Op(c, d));
}

inline __m128i Max8(__m128i a, __m128i b) {
  return _mm_max_epu8(a, b);
}
inline __m128i Min8(__m128i a, __m128i b) {
  return _mm_min_epu8(a, b);
}

// Bit i set where pixel i of the 16 at p has an alpha above the threshold t.
inline unsigned InsideMask16(const QRgb* p, __m128i t) {
  const auto inside = [&](int i) {
    return _mm_cmpgt_epi32(_mm_srli_epi32(Load4(p + 4 * i), 24), t);
  };
  const __m128i low = _mm_packs_epi32(inside(0), inside(1));
  const __m128i high = _mm_packs_epi32(inside(2), inside(3));
  return unsigned(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
}

// Every alpha of the 64 pixels at p at or below `at`.
inline bool AllAtMost64(const QRgb* p, __m128i at) {
  const __m128i high = Reduce64<Max8>(p);
  return (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(high, at), at)) & kAlphaBytes) ==
         kAlphaBytes;
}

// Every alpha of the 64 pixels at p at or above `at`.
inline bool AllAtLeast64(const QRgb* p, __m128i at) {
  const __m128i low = Reduce64<Min8>(p);
  return (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(low, at), low)) & kAlphaBytes) ==
         kAlphaBytes;
}
#endif

}  // namespace

namespace {

// A row whose runs are those of the band above makes the band one row
// taller instead of a band of its own. Qt keeps a region as bands, and every
// operation on it walks them all: a window's shape is met at every move and
// paint of its controls, and most of its rows are alike.
void ExtendBand(std::vector<QRect>& runs, size_t& bandStart, size_t rowStart) {
  const size_t rowLength = runs.size() - rowStart;
  const auto sameRun = [](const QRect& a, const QRect& b) {
    return a.left() == b.left() && a.width() == b.width();
  };
  if (rowLength == 0 || rowLength != rowStart - bandStart ||
      !std::equal(runs.begin() + qsizetype(rowStart), runs.end(),
                  runs.begin() + qsizetype(bandStart), sameRun)) {
    bandStart = rowStart;
    return;
  }
  for (size_t i = bandStart; i < rowStart; ++i) runs[i].setHeight(runs[i].height() + 1);
  runs.resize(rowStart);
}

}  // namespace

QRegion RegionFromAlpha(const TBitmap32& bitmap, int threshold) {
  const int t = threshold & 0xFF;
  const int width = bitmap.Width();
  std::vector<QRect> runs;
  runs.reserve(size_t(bitmap.Height()) * 2);
#ifdef VENEER_SSE2
  const __m128i outsideAt = _mm_set1_epi8(char(t));
  const __m128i insideAt = _mm_set1_epi8(char(std::min(t + 1, 255)));
  const __m128i threshold32 = _mm_set1_epi32(t);
#endif
  // Where the band of rows above (rows with the same runs) starts in runs.
  size_t bandStart = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const size_t rowStart = runs.size();
    const QRgb* row = bitmap.ScanLine(y);
    bool inRun = false;
    int start = 0;
    int x = 0;
    const auto walk = [&](int from, int to) {
      for (int i = from; i < to; ++i) {
        const bool inside = int(row[i] >> 24) > t;
        if (inside == inRun) continue;
        if (inside)
          start = i;
        else
          runs.emplace_back(start, y, i - start, 1);
        inRun = inside;
      }
    };
#ifdef VENEER_SSE2
    // Blocks of 64 that stay on the current side are passed over, each side
    // in a loop of its own; the changes of a block with any come from its
    // inside mask, where a bit differs from the bit before it (the first
    // from the run state).
    while (x + 64 <= width) {
      if (inRun)
        while (x + 64 <= width && AllAtLeast64(row + x, insideAt)) x += 64;
      else
        while (x + 64 <= width && AllAtMost64(row + x, outsideAt)) x += 64;
      if (x + 64 > width) break;
      const quint64 inside = quint64(InsideMask16(row + x, threshold32)) |
                             quint64(InsideMask16(row + x + 16, threshold32)) << 16 |
                             quint64(InsideMask16(row + x + 32, threshold32)) << 32 |
                             quint64(InsideMask16(row + x + 48, threshold32)) << 48;
      quint64 changes = inside ^ ((inside << 1) | (inRun ? 1u : 0u));
      while (changes != 0) {
        const int at = x + LowestBit(changes);
        changes &= changes - 1;
        if (!inRun)
          start = at;
        else
          runs.emplace_back(start, y, at - start, 1);
        inRun = !inRun;
      }
      x += 64;
    }
#endif
    walk(x, width);
    if (inRun) runs.emplace_back(start, y, width - start, 1);
    ExtendBand(runs, bandStart, rowStart);
  }
  QRegion region;
  region.setRects(runs.data(), int(runs.size()));
  return region;
}

QString NewComponentName() {
  static int counter = 0;
  return QStringLiteral("Kelvaro%1").arg(++counter);
}
