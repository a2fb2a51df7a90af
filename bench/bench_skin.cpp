// Skin work at 1920 x 1080, each against a floor measured in the same run:
// the alpha region, the nine-slice build, the blit of the back buffer and a
// whole resize step of a sliced, alpha-shaped window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBitmap>
#include <QPainter>
#include <QTemporaryDir>
#include <cstring>

#include "RatioReporter.h"
#include "skin/KUtilities.h"
#include "skin/NineSlice.h"
#include "skin/UKelForm.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr QRgb kKey = qRgb(255, 0, 255);

// A skin with a rounded outline in the invisible colour, keyed: alpha 0
// outside the outline, 255 inside.
void DrawSkin(QImage& image, bool keyed) {
  image.fill(keyed ? qRgba(255, 0, 255, 0) : kKey);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(40, 90, 140));
  const int r = image.height() / 8;
  painter.drawRoundedRect(QRect(QPoint(0, 0), image.size()).adjusted(4, 4, -4, -4), r, r);
}

TBitmap32& Frame() {
  static TBitmap32 frame;
  if (frame.Empty()) {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    DrawSkin(image, true);
    frame.Assign(image);
  }
  return frame;
}

// The floors.
void MemcpyFrame(benchmark::State& state) {
  const TBitmap32& frame = Frame();
  std::vector<QRgb> copy(size_t(kWidth) * kHeight);
  for (auto _ : state) {
    std::memcpy(copy.data(), frame.ScanLine(0), copy.size() * sizeof(QRgb));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(MemcpyFrame)->Unit(benchmark::kMicrosecond);

void ReadPass(benchmark::State& state) {
  const TBitmap32& frame = Frame();
  const QRgb* pixels = frame.ScanLine(0);
  const size_t count = size_t(kWidth) * kHeight;
  for (auto _ : state) {
#if defined(__SSE2__) || defined(_M_X64)
    // Four independent chains, 64 bytes a step: as fast as the loads go.
    const auto at = [&](size_t i) {
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
    };
    __m128i a0 = _mm_setzero_si128(), a1 = a0, a2 = a0, a3 = a0;
    for (size_t i = 0; i < count; i += 16) {
      a0 = _mm_or_si128(a0, at(i));
      a1 = _mm_or_si128(a1, at(i + 4));
      a2 = _mm_or_si128(a2, at(i + 8));
      a3 = _mm_or_si128(a3, at(i + 12));
    }
    __m128i all = _mm_or_si128(_mm_or_si128(a0, a1), _mm_or_si128(a2, a3));
    benchmark::DoNotOptimize(all);
#else
    QRgb acc = 0;
    for (size_t i = 0; i < count; ++i) acc |= pixels[i];
    benchmark::DoNotOptimize(acc);
#endif
  }
}
BENCHMARK(ReadPass)->Unit(benchmark::kMicrosecond);

void AlphaRegion(benchmark::State& state) {
  const TBitmap32& frame = Frame();
  for (auto _ : state) benchmark::DoNotOptimize(RegionFromAlpha(frame, 100));
}
BENCHMARK(AlphaRegion)->Unit(benchmark::kMicrosecond);

void QtAlphaMaskRegion(benchmark::State& state) {
  const QImage& image = Frame().Image();
  for (auto _ : state)
    benchmark::DoNotOptimize(QRegion(QBitmap::fromImage(image.createAlphaMask())));
}
BENCHMARK(QtAlphaMaskRegion)->Unit(benchmark::kMicrosecond);

void NineSliceBuild(benchmark::State& state) {
  QImage skin(400, 300, QImage::Format_ARGB32);
  DrawSkin(skin, true);
  TBitmap32 src, dst;
  src.Assign(skin);
  for (auto _ : state) {
    BuildNineSlice(dst, src, TRect{60, 60, 340, 240}, kWidth, kHeight);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(NineSliceBuild)->Unit(benchmark::kMicrosecond);

// The back buffer drawn as the surface draws it into the window's backing store.
void BlitBuffer(benchmark::State& state) {
  const QImage& buffer = Frame().Image();
  QImage backingStore(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    const QImage view(buffer.constBits(), buffer.width(), buffer.height(), buffer.bytesPerLine(),
                      QImage::Format_RGB32);
    QPainter painter(&backingStore);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), view, QRect(0, 0, kWidth, kHeight));
    painter.end();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BlitBuffer)->Unit(benchmark::kMicrosecond);

// One step of an interactive resize of a sliced, alpha-shaped window:
// rebuild the skin, cut the region and hand it to the window.
void ResizeStep(benchmark::State& state) {
  QTemporaryDir dir;
  QImage skin(400, 300, QImage::Format_RGB32);
  DrawSkin(skin, false);
  const QString file = dir.filePath(QStringLiteral("skin.png"));
  skin.save(file);
  TKelForm form;
  // The offscreen screen is smaller than the frame measured, and a window
  // is held to its screens: this one may take the frame's size.
  form.setMaximumSize(kWidth, kHeight);
  form.resize(kWidth, kHeight);
  form.Graphic->SetSliced(true);
  form.Graphic->SliceRect = TRect{60, 60, 340, 240};
  form.Graphic->SetTransparency(trColorKey);
  form.Graphic->SetTransparentColor(0xFF00FF);
  form.SetRegionThreshold(100);
  form.SetShape(skAlpha);
  form.Graphic->SetFileName(file);
  int step = 0;
  for (auto _ : state) {
    form.resize(kWidth - (step++ & 1), kHeight);  // a new size each step, as the user drags
    form.Resize();
  }
}
BENCHMARK(ResizeStep)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter(
      std::vector<std::pair<std::string, std::string>>{{"AlphaRegion", "ReadPass"},
                                                       {"QtAlphaMaskRegion", "AlphaRegion"},
                                                       {"NineSliceBuild", "MemcpyFrame"},
                                                       {"BlitBuffer", "MemcpyFrame"},
                                                       {"ResizeStep", "MemcpyFrame"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
