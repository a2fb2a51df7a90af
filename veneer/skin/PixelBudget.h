#pragma once

#include <QImage>
#include <QSize>
#include <atomic>

struct TPixelBlockHeader;

// One account of the memory that the pixels made from design images take:
// decoded images, their keyed copies, nine-slice and stretched skins and the
// back buffers. Every such buffer is made here, and its bytes stay counted
// for as long as any copy of the image (they share the pixels) is alive, in a
// cache, a window or a button, and come back when the last one goes. A
// buffer that would take the account past its limit is refused: the caller
// shows what it already has (the placeholder, the image unkeyed, the skin
// unstretched, no back buffer), and one `error where=memory` trace line says
// so. Thread safe; nothing else to tear down at exit.
class TPixelBudget {
 public:
  // The program's images, skins and buffers together: a design cannot take
  // it past a few hundred MB, whatever its images and sizes.
  static constexpr qint64 kDefaultBytes = qint64(320) * 1024 * 1024;

  constexpr explicit TPixelBudget(qint64 limit = kDefaultBytes) : limit_(limit) {}

  // A new ARGB32 image of this size (pixels uninitialised), or a null image
  // when the size is empty or its bytes do not fit. `what` names the caller
  // in the trace line of a refusal. A reader that fills opaque pixels may
  // ask for RGB32, the same four bytes a pixel.
  QImage Allocate(QSize size, const char* what, QImage::Format format = QImage::Format_ARGB32);
  // The pixels of any image, as a new ARGB32 image counted here; null when
  // the image and its copy together do not fit. Converted a band of rows at
  // a time, so that no third whole image is made on the way.
  QImage Copy(const QImage& image, const char* what);

  // Counts bytes that are not ours to allocate (a window's surface in the
  // window system) as if they were; false, with the trace line naming the
  // size, when they do not fit. Return() gives them back.
  bool Reserve(qint64 bytes, QSize size, const char* what);
  void Return(qint64 bytes) { used_.fetch_sub(bytes); }
  // The bytes of an ARGB32 image of this size; past the largest side, more
  // than any limit.
  static qint64 BytesOf(QSize size);

  qint64 Used() const { return used_.load(); }
  qint64 Limit() const { return limit_.load(); }
  // For tests and benchmarks: a new limit (what is already counted stays).
  void SetLimit(qint64 bytes) { limit_.store(bytes); }

 private:
  friend class TPixelBlock;
  // A block of at least bytes, with room up to roomy bytes where the
  // account has it; null, with the trace line, when even bytes do not fit.
  TPixelBlockHeader* NewBlock(qint64 bytes, qint64 roomy, QSize size, const char* what);
  // An image of this size over the block's first bytes, holding the block.
  static QImage ImageOver(TPixelBlockHeader* block, QSize size, QImage::Format format);
  static void Release(void* info);
  void Refuse(QSize size, const char* what) const;
  bool Take(qint64 bytes);

  std::atomic<qint64> limit_;
  std::atomic<qint64> used_{0};
};

extern TPixelBudget PixelBudget;

// Pixel memory that outlives the images made over it: a bitmap whose size
// changes step by step (a window's skin while the window is being sized,
// WindowSizing.h) keeps one block, made with room to grow, instead of a new
// one faulted in at every step. The block is made anew only when it is too
// small or far too large for the size asked for, or when an image made over
// it before is still alive somewhere; outside a sizing, at the size asked
// for.
class TPixelBlock {
 public:
  TPixelBlock() = default;
  TPixelBlock(const TPixelBlock&) = delete;
  TPixelBlock& operator=(const TPixelBlock&) = delete;
  ~TPixelBlock() { Release(); }

  // An ARGB32 image of this size over the block (pixels as they come); null
  // when the size is empty or does not fit in the account.
  QImage Image(QSize size, const char* what);
  void Release();

 private:
  TPixelBlockHeader* block_ = nullptr;
};

// The bytes of one window's surface, ARGB32 at the window's size, held in
// the program's account while the window is shown.
class TSurfaceReservation {
 public:
  TSurfaceReservation() = default;
  TSurfaceReservation(const TSurfaceReservation&) = delete;
  TSurfaceReservation& operator=(const TSurfaceReservation&) = delete;
  ~TSurfaceReservation() { Release(); }

  // Holds the bytes of a surface of this size instead of what it held;
  // false, holding what it held, when the new size does not fit.
  bool Hold(QSize size, const char* what);
  void Release();

 private:
  qint64 bytes_ = 0;
};
