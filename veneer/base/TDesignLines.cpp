#include "base/TDesignLines.h"

#include <cstdint>

#include "base/BitScan.h"
#include "base/DesignErrors.h"
#include "base/DesignScrambling.h"
#include "base/Sse2.h"
#include "base/Windows1252.h"

namespace {

// Sums bits in pairs, then in fours, then in bytes; the multiplication adds all eight byte counts
// into the top byte. The largest sum, 64, fits there. For 0xB the steps give 3.
int BitCount(uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555ull);
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return int((x * 0x0101010101010101ull) >> 56);
}

// Collects where lines start: after each lone CR, each LF (alone or closing a
// CR LF). Visits 64 bytes at a time and writes the starts of a block without
// asking how many there are, since a branch per line costs more than the
// whole split.
class TLineStartScanner {
 public:
  TLineStartScanner(const char* text, int size, bool stopAtNul)
      : text_(text), size_(size), stopAtNul_(stopAtNul), end_(size) {}

  // Fills starts (line 0 at 0 included) and returns where the text ends.
  int Scan(std::vector<int>& starts) {
    // A first guess of one line per 16 bytes, plus room for a whole block of starts; text with
    // shorter lines grows the vector through Reserve.
    starts.assign(size_ / 16 + 72, 0);
    count_ = 1;  // line 0 starts at 0
    int block = 0;
#ifdef VENEER_SSE2
    // A block also looks at the byte after it, for a CR LF across the edge.
    for (; block + 65 <= size_ && end_ == size_; block += 64) AddBlock(starts, block);
#endif
    // Takes the tail that is too short for a block, or the whole text without SSE2. As long as
    // end_ equals size_, no NUL has been met.
    for (int i = block; i < size_ && end_ == size_; ++i) AddByte(starts, i);
    starts.resize(count_);
    // Empty text has no lines at all, not one empty line. For "a\r\n" the starts are 0 and 3 with
    // the end at 3, so the last one goes and one line stays.
    if (end_ == 0)
      starts.clear();
    else if (starts.back() == end_)
      starts.pop_back();  // a break at the very end adds no line
    return end_;
  }

 private:
  void Reserve(std::vector<int>& starts, int more) {
    if (count_ + more > int(starts.size())) starts.resize(starts.size() * 2 + more);
  }

  void AddByte(std::vector<int>& starts, int i) {
    const char c = text_[i];
    if (stopAtNul_ && c == 0) {
      end_ = i;
      return;
    }
    // A CR directly before an LF is left to that LF, so CR LF closes one line, not two; a CR as
    // the very last byte closes its line.
    const bool closesLine = c == '\n' || (c == '\r' && !(i + 1 < size_ && text_[i + 1] == '\n'));
    if (!closesLine) return;
    Reserve(starts, 1);
    starts[count_++] = i + 1;
  }

#ifdef VENEER_SSE2
  void AddBlock(std::vector<int>& starts, int block) {
    uint64_t closes = 0;
    uint64_t nuls = 0;
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (int w = 0; w < 4; ++w) {
      const char* p = text_ + block + 16 * w;
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
      // The same rule as in AddByte for 16 bytes at once: next holds each byte's successor, so a
      // CR counts only where no LF follows.
      const __m128i close = _mm_or_si128(
          _mm_cmpeq_epi8(v, lf), _mm_andnot_si128(_mm_cmpeq_epi8(next, lf), _mm_cmpeq_epi8(v, cr)));
      closes |= uint64_t(unsigned(_mm_movemask_epi8(close))) << (16 * w);
      if (stopAtNul_)
        nuls |= uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128()))))
                << (16 * w);
    }
    if (nuls != 0) {
      const int nul = LowestBit(nuls);
      // Keeps only the breaks before the NUL: with the NUL at bit 3 the mask is 7, and at bit 0
      // nothing is left.
      closes &= (uint64_t(1) << nul) - 1;
      end_ = block + nul;
    }
    const int n = BitCount(closes);
    // Room for 64 whatever n is, because the loop below writes eight entries even when fewer lines
    // start here.
    Reserve(starts, 64);
    int* out = starts.data() + count_;
    // Eight without a branch; a sentinel bit keeps the bit scan defined.
    uint64_t bits = closes;
    for (int k = 0; k < 8; ++k) {
      // Entries past n are junk, but count_ moves on by n only, so the next block overwrites them
      // or the final resize cuts them off.
      out[k] = block + 1 + LowestBit(bits | (uint64_t(1) << 63));
      bits &= bits - 1;
    }
    for (int k = 8; k < n; ++k) {
      out[k] = block + 1 + LowestBit(bits);
      bits &= bits - 1;
    }
    count_ += n;
  }
#endif

  const char* text_;
  int size_;
  bool stopAtNul_;
  int end_;
  int count_ = 0;
};

}  // namespace

TDesignLines TDesignLines::Split(QByteArray text, bool stopAtNul) {
  TDesignLines lines;
  // The scan must come before the move below, which leaves text without its bytes.
  lines.textEnd_ =
      TLineStartScanner(text.constData(), int(text.size()), stopAtNul).Scan(lines.starts_);
  lines.text_ = std::move(text);
  return lines;
}

void TDesignLines::Rotate(const TLineRotation& rotation) {
  // The rotation reads the old buffer while it writes this one, so views taken from Bytes or Break
  // before the call must not be used after it.
  QByteArray rotated(text_.size(), Qt::Uninitialized);
  rotation.ApplyToLines(text_.constData(), rotated.data(), int(text_.size()), textEnd_, starts_);
  text_ = std::move(rotated);
}

void TDesignLines::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) throw EListError(index);
}

int TDesignLines::NextStart(int index) const {
  return index + 1 < Count() ? starts_[index + 1] : textEnd_;
}

int TDesignLines::EndOf(int index) const {
  // Lines hold no CR or LF, so whatever of them stands before the next start
  // is this line's break.
  const char* text = text_.constData();
  const int start = starts_[index];
  int end = NextStart(index);
  if (end > start && (text[end - 1] == '\n' || text[end - 1] == '\r')) {
    --end;
    if (text[end] == '\n' && end > start && text[end - 1] == '\r') --end;
  }
  return end;
}

QString TDesignLines::Line(int index) const {
  return DecodeWindows1252(Bytes(index));
}

// The view points into text_ and copies nothing, so it must not outlive this object or a change of
// its buffer.
QByteArrayView TDesignLines::Bytes(int index) const {
  CheckIndex(index);
  return QByteArrayView(text_.constData() + starts_[index], EndOf(index) - starts_[index]);
}

QByteArrayView TDesignLines::Break(int index) const {
  CheckIndex(index);
  const int end = EndOf(index);
  return QByteArrayView(text_.constData() + end, NextStart(index) - end);
}

std::optional<QByteArrayView> LastLineStartingWith(QByteArrayView text, QByteArrayView prefix) {
  const qsizetype nul = text.indexOf('\0');
  if (nul >= 0) text = text.first(nul);
  std::optional<QByteArrayView> found;
  for (qsizetype at = text.indexOf(prefix); at >= 0; at = text.indexOf(prefix, at + 1)) {
    // A hit in the middle of a line does not count; the search goes on from the next byte.
    if (at > 0 && text[at - 1] != '\n' && text[at - 1] != '\r') continue;
    const QByteArrayView rest = text.sliced(at + prefix.size());
    qsizetype end = 0;
    while (end < rest.size() && rest[end] != '\n' && rest[end] != '\r') ++end;
    // Later hits replace earlier ones, so the last line wins. A line that is just the prefix gives
    // an empty view, which differs from no value at all.
    found = rest.first(end);
  }
  return found;
}

void UnscrambleDesign(TDesignLines& lines, int modulus) {
  lines.Rotate(TLineRotation(modulus, false));
}

void ScrambleDesign(TDesignLines& lines, int modulus) {
  lines.Rotate(TLineRotation(modulus, true));
}

// A count of zero or less gives no lines, whatever first is; otherwise both ends must exist or
// EListError is thrown. The break of the last line is left out of the copy.
TDesignLines TDesignLines::Slice(int first, int count) const {
  TDesignLines part;
  if (count <= 0) return part;
  CheckIndex(first);
  CheckIndex(first + count - 1);
  const int from = starts_[first];
  part.text_ = text_.mid(from, EndOf(first + count - 1) - from);
  part.starts_.reserve(count);
  // Offsets are counted from the new buffer's start: lines at 10 and 14 become 0 and 4.
  for (int i = first; i < first + count; ++i) part.starts_.push_back(starts_[i] - from);
  part.textEnd_ = int(part.text_.size());
  return part;
}

// A line without "=" has an empty key and is all value in ValueOf; "a=b=c" splits into "a" and
// "b=c".
QString KeyOf(const QString& line) {
  const qsizetype eq = line.indexOf(QLatin1Char('='));
  return eq < 0 ? QString() : line.left(eq);
}

QString ValueOf(const QString& line) {
  const qsizetype eq = line.indexOf(QLatin1Char('='));
  return eq < 0 ? line : line.mid(eq + 1);
}
