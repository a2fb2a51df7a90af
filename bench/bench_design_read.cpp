// Reading a 1 MB scrambled design (read, split, unscramble) against a plain
// read of the same file.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "RatioReporter.h"
#include "base/DesignScrambling.h"
#include "design/DesignFile.h"
#include "design/DesignModulus.h"

namespace {

// main sets this before any benchmark runs, and every benchmark here opens the file by this path,
// so the temporary folder has to last until the run is over.
QString g_designPath;

// A design of many button records, scrambled as the design tool writes it.
QByteArray MakeScrambledDesign(qsizetype size) {
  QByteArray plain = QByteArray(kScrambledHeader) + "\r\nGenerated design\r\n";
  // The size is tested before each record, header included, so the text stops at the first record
  // end at or past size and is never cut inside a record.
  for (int n = 0; plain.size() < size; ++n) {
    plain += "Object=Button\r\nName=Button " + QByteArray::number(n) +
             "\r\nLeft=" + QByteArray::number(n % 800) + "\r\nTop=" + QByteArray::number(n % 600) +
             "\r\nMask=Graphics\\button_normal.bmp\r\n"
             "Touched=Graphics\\button_over.bmp\r\nPressed=Graphics\\button_down.bmp\r\n"
             "Alignment=left,top\r\nHint=Go back one page\r\nObject=Action\r\nTarget=Main Web\r\n"
             "Command=Back\r\nend\r\nend\r\n";
  }
  TDesignLines lines = TDesignLines::Split(plain);
  ScrambleDesign(lines, kScrambleModulus);
  return lines.Join();
}

void PlainRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadDesignBytes(g_designPath));
}
BENCHMARK(PlainRead)->Unit(benchmark::kMicrosecond);

void ReadScrambledDesign(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadDesignFile(g_designPath));
}
BENCHMARK(ReadScrambledDesign)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir dir;
  g_designPath = dir.filePath(QStringLiteral("Config.KEL"));
  QFile file(g_designPath);
  if (!file.open(QIODevice::WriteOnly) || file.write(MakeScrambledDesign(1 << 20)) < 0) return 1;
  // QFile buffers what is written; closing it gets the last bytes out before the benchmarks open
  // the file by its path.
  file.close();

  benchmark::Initialize(&argc, argv);
  // The names must match the benchmark functions exactly: a pair with an unknown name prints no
  // ratio.
  RatioReporter reporter(
      std::vector<std::pair<std::string, std::string>>{{"ReadScrambledDesign", "PlainRead"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
namespace {
void SplitOnly(benchmark::State& state) {
  // Read once outside the timed loop, so that only the splitting is measured.
  const QByteArray bytes = ReadDesignBytes(g_designPath);
  for (auto _ : state) benchmark::DoNotOptimize(TDesignLines::Split(bytes));
}
// Registered during static initialisation, so it runs although it stands below main; it has no
// ratio of its own.
BENCHMARK(SplitOnly)->Unit(benchmark::kMicrosecond);
void UnscrambleOnly(benchmark::State& state) {
  TDesignLines lines = TDesignLines::Split(ReadDesignBytes(g_designPath));
  for (auto _ : state) UnscrambleDesign(lines, 13);
}
BENCHMARK(UnscrambleOnly)->Unit(benchmark::kMicrosecond);
}  // namespace
