// Applying a state on the real main window of a generated design (1,000
// buttons, 50 states of 100 button records each) against applying a state
// that holds no records, in the same run. Needs an X server and a design
// folder made by make_design.py:
//
//   python3 bench/make_design.py /tmp/scale --buttons 1000 --states 50 --records 100
//   xvfb-run -a build/bench/bench_states /tmp/scale
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "ProgramStart.h"
#include "RatioReporter.h"
#include "TKVBuilder.h"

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
  window.show();
  QCoreApplication::processEvents();
  g_window = &window;
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter(std::vector<std::pair<std::string, std::string>>{
      {"ApplyHundredButtonState", "ApplyEmptyState"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
