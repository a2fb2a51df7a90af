#include "SizingHeap.h"

#include <QCoreApplication>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// No size change for this long: the sizing is over.
constexpr int kSettleMs = 300;

#ifdef __GLIBC__
// Past this a buffer is mapped on its own and unmapped when freed.
constexpr int kMappedBytes = 256 * 1024;
// Free memory at the heap's end past this goes back to the system (the
// allocator's own default).
constexpr int kTrimBytes = 128 * 1024;
// While sizing: every window-sized buffer comes from the heap and stays in
// it (the largest threshold the allocator takes), and the heap keeps up to
// a few dozen such buffers free at its end.
constexpr int kSizingMappedBytes = 32 * 1024 * 1024;
constexpr int kSizingTrimBytes = 256 * 1024 * 1024;
#endif

void SizingOver() {
  ReturnFreedBuffers();
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

void ReturnFreedBuffers() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kMappedBytes);
  mallopt(M_TRIM_THRESHOLD, kTrimBytes);
#endif
}

void KeepFreedBuffersWhileSizing() {
  static QTimer* settle = nullptr;
  if (!settle) {
    if (!QCoreApplication::instance()) return;
    settle = new QTimer(QCoreApplication::instance());
    settle->setSingleShot(true);
    settle->setInterval(kSettleMs);
    QObject::connect(settle, &QTimer::timeout, &SizingOver);
  }
#ifdef __GLIBC__
  if (!settle->isActive()) {
    mallopt(M_MMAP_THRESHOLD, kSizingMappedBytes);
    mallopt(M_TRIM_THRESHOLD, kSizingTrimBytes);
  }
#endif
  settle->start();
}
