#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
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
    // With repetitions the median stands for the benchmark, else its one run.
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (median ||
          (run.run_type == Run::RT_Iteration && !medians_.count(run.run_name.function_name)))
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
      if (median) medians_.insert(run.run_name.function_name);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [measured, floor] : ratios_)
      if (times_.count(measured) && times_.count(floor) && times_[floor] > 0)
        std::printf("ratio %s / %s = %.2f\n", measured.c_str(), floor.c_str(),
                    times_[measured] / times_[floor]);
  }

 private:
  std::vector<std::pair<std::string, std::string>> ratios_;
  std::map<std::string, double> times_;
  std::set<std::string> medians_;
};
