#include "skin/PixelBudget.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "base/Trace.h"
#include "skin/WindowSizing.h"

TPixelBudget PixelBudget;

// What the cleanup of an image's pixels needs: the budget to give its bytes
// back to, the bytes and how many hold them (the images made over the
// pixels and a TPixelBlock). It sits in front of the pixels, in one
// allocation.
struct TPixelBlockHeader {
  TPixelBudget* budget;
  qint64 bytes;
  std::atomic<int> holders;
  // Keeps the pixels after the header aligned for any access.
  alignas(16) unsigned char pixels[1];
};

namespace {

constexpr qint64 kHeaderBytes = qint64(offsetof(TPixelBlockHeader, pixels));
// The largest side an image may have: at most a few screens wide, and far
// from the integer limits in the byte count below.
constexpr int kMaxSide = 1 << 16;

// Rows converted at a time when copying an image of another format.
constexpr int kBandRows = 64;

}  // namespace

void TPixelBudget::Release(void* info) {
  auto* block = static_cast<TPixelBlockHeader*>(info);
  if (block->holders.fetch_sub(1) != 1) return;
  block->budget->used_.fetch_sub(block->bytes);
  block->~TPixelBlockHeader();
  std::free(block);
}

bool TPixelBudget::Take(qint64 bytes) {
  qint64 used = used_.load();
  do {
    if (bytes > limit_.load() - used) return false;
  } while (!used_.compare_exchange_weak(used, used + bytes));
  return true;
}

void TPixelBudget::Refuse(QSize size, const char* what) const {
  TraceError("memory", QStringLiteral("%1 of %2 x %3 refused, %4 of %5 MB in use")
                           .arg(QLatin1String(what))
                           .arg(size.width())
                           .arg(size.height())
                           .arg(Used() / (1024 * 1024))
                           .arg(Limit() / (1024 * 1024)));
}

TPixelBlockHeader* TPixelBudget::NewBlock(qint64 bytes, qint64 roomy, QSize size,
                                          const char* what) {
  // The room is a wish: without it the block takes what was asked for.
  for (const qint64 want : {roomy, bytes}) {
    if (want < bytes || !Take(want)) continue;
    if (void* memory = std::malloc(size_t(kHeaderBytes + want))) {
      auto* block = static_cast<TPixelBlockHeader*>(memory);
      block->budget = this;
      block->bytes = want;
      new (&block->holders) std::atomic<int>(1);
      return block;
    }
    used_.fetch_sub(want);
  }
  Refuse(size, what);
  return nullptr;
}

QImage TPixelBudget::ImageOver(TPixelBlockHeader* block, QSize size, QImage::Format format) {
  block->holders.fetch_add(1);
  return QImage(block->pixels, size.width(), size.height(), qsizetype(size.width()) * 4, format,
                &TPixelBudget::Release, block);
}

QImage TPixelBudget::Allocate(QSize size, const char* what, QImage::Format format) {
  Q_ASSERT(format == QImage::Format_ARGB32 || format == QImage::Format_RGB32);
  if (size.width() <= 0 || size.height() <= 0) return QImage();
  const qint64 bytes = BytesOf(size);
  TPixelBlockHeader* block = NewBlock(bytes, bytes, size, what);
  if (!block) return QImage();
  QImage image = ImageOver(block, size, format);
  Release(block);  // the image alone holds it
  return image;
}

qint64 TPixelBudget::BytesOf(QSize size) {
  if (size.width() > kMaxSide || size.height() > kMaxSide) return qint64(1) << 62;
  return qint64(std::max(size.width(), 0)) * std::max(size.height(), 0) * 4;
}

bool TPixelBudget::Reserve(qint64 bytes, QSize size, const char* what) {
  if (Take(bytes)) return true;
  Refuse(size, what);
  return false;
}

bool TSurfaceReservation::Hold(QSize size, const char* what) {
  const qint64 bytes = TPixelBudget::BytesOf(size);
  if (bytes > bytes_ && !PixelBudget.Reserve(bytes - bytes_, size, what)) return false;
  if (bytes < bytes_) PixelBudget.Return(bytes_ - bytes);
  bytes_ = bytes;
  return true;
}

QImage TPixelBlock::Image(QSize size, const char* what) {
  if (size.width() <= 0 || size.height() <= 0) return QImage();
  const qint64 bytes = TPixelBudget::BytesOf(size);
  const bool fits =
      block_ && block_->holders.load() == 1 && bytes <= block_->bytes && bytes > block_->bytes / 2;
  if (!fits) {
    // A block that held another size before, while a window is being
    // sized: the new one has room for the steps to come. The old one goes
    // first, so that a large block is never held twice.
    const bool stepping = block_ != nullptr && WindowBeingSized();
    Release();
    block_ = PixelBudget.NewBlock(bytes, stepping ? bytes + bytes / 4 : bytes, size, what);
    if (!block_) return QImage();
  }
  return TPixelBudget::ImageOver(block_, size, QImage::Format_ARGB32);
}

void TPixelBlock::Release() {
  if (block_) TPixelBudget::Release(std::exchange(block_, nullptr));
}

void TSurfaceReservation::Release() {
  PixelBudget.Return(std::exchange(bytes_, 0));
}

QImage TPixelBudget::Copy(const QImage& image, const char* what) {
  // The image is alive while it is copied: both count, so that the two
  // together never pass the limit.
  const qint64 held = image.sizeInBytes();
  if (!Take(held)) {
    Refuse(image.size(), what);
    return QImage();
  }
  QImage copy = Allocate(image.size(), what);
  used_.fetch_sub(held);
  if (copy.isNull()) return copy;
  const size_t rowBytes = size_t(image.width()) * 4;
  const bool same = image.format() == QImage::Format_ARGB32;
  for (int top = 0; top < image.height(); top += kBandRows) {
    const int rows = std::min(kBandRows, image.height() - top);
    // Another format goes through a converted band of its rows.
    const QImage band =
        same ? image
             : image.copy(0, top, image.width(), rows).convertToFormat(QImage::Format_ARGB32);
    const int from = same ? top : 0;
    for (int y = 0; y < rows; ++y)
      std::memcpy(copy.scanLine(top + y), band.constScanLine(from + y), rowBytes);
  }
  return copy;
}
