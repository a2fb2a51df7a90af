#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Console output plus, at the end, each measured benchmark's time as a ratio
// against the floor measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // (measured, floor) names
  explicit RatioReporter(std::vector<std::pair<std::string, std::string>> ratios)
      : ratios_(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration) times_[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [measured, floor] : ratios_)
      if (times_.count(measured) && times_.count(floor) && times_[floor] > 0)
        std::printf("ratio %s / %s = %.2f\n", measured.c_str(), floor.c_str(), times_[measured] / times_[floor]);
  }

 private:
  std::vector<std::pair<std::string, std::string>> ratios_;
  std::map<std::string, double> times_;
};
