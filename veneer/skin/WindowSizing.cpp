#include "skin/WindowSizing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Size changes of one window closer than this are steps of one sizing.
constexpr int kStepMs = 300;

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

struct TSizing {
  QPointer<const QWidget> last;  // the window that changed size last
  QElapsedTimer since;           // its last change
  QPointer<QTimer> settle;       // running while a window is being sized
};

TSizing& Sizing() {
  static TSizing sizing;
  return sizing;
}

void SizingOver() {
  ReturnFreedBuffers();
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void StartSizing(TSizing& sizing) {
  if (!sizing.settle) {
    sizing.settle = new QTimer(QCoreApplication::instance());
    sizing.settle->setSingleShot(true);
    sizing.settle->setInterval(kStepMs);
    QObject::connect(sizing.settle, &QTimer::timeout, &SizingOver);
  }
#ifdef __GLIBC__
  if (!sizing.settle->isActive()) {
    mallopt(M_MMAP_THRESHOLD, kSizingMappedBytes);
    mallopt(M_TRIM_THRESHOLD, kSizingTrimBytes);
  }
#endif
  sizing.settle->start();
}

}  // namespace

void ReturnFreedBuffers() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kMappedBytes);
  mallopt(M_TRIM_THRESHOLD, kTrimBytes);
#endif
}

void NoteSizeChange(const QWidget& window) {
  // The sizes a window takes before it shows (its design's) are no sizing.
  if (!window.isVisible() || !QCoreApplication::instance()) return;
  TSizing& sizing = Sizing();
  const bool step =
      sizing.last == &window && sizing.since.isValid() && sizing.since.elapsed() < kStepMs;
  sizing.last = &window;
  sizing.since.start();
  if (step) StartSizing(sizing);
}

bool WindowBeingSized() {
  const TSizing& sizing = Sizing();
  return sizing.settle && sizing.settle->isActive();
}
