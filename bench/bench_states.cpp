// Applying a state on the real main window of a generated design (1,000
// buttons, 50 states of 100 button records each, two states of a record of
// every button) against applying a state that holds no records, in the same
// run; and switching between the two states that move every button until
// the window shows the switch, against the same for the empty state. Needs an
// X server and a design folder made by make_design.py:
//
//   python3 bench/make_design.py /tmp/scale --buttons 1000 --states 50 --records 100
//       --wide-states 2
//   xvfb-run -a build/bench/bench_states /tmp/scale
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

#include "RatioReporter.h"
#include "shell/ProgramStart.h"
#include "shell/TKVBuilder.h"

namespace {

TKVBuilder* g_window = nullptr;

void ApplyEmptyState(benchmark::State& state) {
  for (auto _ : state) g_window->SetState(QStringLiteral("Empty"));
}
BENCHMARK(ApplyEmptyState)->Unit(benchmark::kMicrosecond);

void ApplyHundredButtonState(benchmark::State& state) {
  int n = 0;
  for (auto _ : state) g_window->SetState(QStringLiteral("S%1").arg(n++ % 50));
}
BENCHMARK(ApplyHundredButtonState)->Unit(benchmark::kMicrosecond);

// The state alone; what it left to paint is painted outside the timing, so
// that each switch starts from a window with nothing left to paint.
void ApplyEveryButtonState(benchmark::State& state) {
  int n = 0;
  for (auto _ : state) {
    g_window->SetState(QStringLiteral("W%1").arg(n++ % 2));
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(ApplyEveryButtonState)->Unit(benchmark::kMicrosecond);

// The state, then the paint and the copy to the screen that it calls for.
void Switch(const QString& state) {
  g_window->SetState(state);
  QCoreApplication::processEvents();
}

void ShowEmptyState(benchmark::State& state) {
  for (auto _ : state) Switch(QStringLiteral("Empty"));
}
BENCHMARK(ShowEmptyState)->Unit(benchmark::kMicrosecond);

void ShowEveryButtonState(benchmark::State& state) {
  int n = 0;
  for (auto _ : state) Switch(QStringLiteral("W%1").arg(n++ % 2));
}
BENCHMARK(ShowEveryButtonState)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const QString folder = argc < 2 ? QString() : QString::fromLocal8Bit(argv[argc - 1]);
  if (!QFileInfo(folder).isDir()) {
    std::fprintf(stderr, "usage: bench_states [benchmark options] DESIGN-FOLDER\n");
    return 2;
  }
  --argc;
  PrepareProgramStart();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  TKVBuilder window(TDesignFolders(QDir(folder).filePath(QStringLiteral("Config.KEL")), false));
  // A missing state is applied as nothing: the figures would say nothing.
  for (const char* name : {"S49", "W1", "Empty"}) {
    if (!window.States.Find(QLatin1String(name))) {
      std::fprintf(stderr,
                   "bench_states: the design has no state %s (make_design.py "
                   "--states 50 --records 100 --wide-states 2)\n",
                   name);
      return 2;
    }
  }
  window.show();
  // Until the window is on screen and its first paint is done.
  QElapsedTimer shown;
  shown.start();
  while (shown.elapsed() < 500) QCoreApplication::processEvents();
  g_window = &window;
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter(std::vector<std::pair<std::string, std::string>>{
      {"ApplyHundredButtonState", "ApplyEmptyState"},
      {"ApplyEveryButtonState", "ApplyEmptyState"},
      {"ShowEveryButtonState", "ShowEmptyState"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
