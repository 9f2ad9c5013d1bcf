#pragma once

// Runs every registered benchmark and then prints, for each pair named
// "<op>/Subject" and "<op>/Reference", the ratio of their times per
// iteration, so figures are comparable only within one run. Fixed budgets
// (a frame of 16.7 ms) are given as extra references in nanoseconds, and
// a benchmark's own counter (times real time) can be set against an aim.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bc::bench {

// An aim for a counter of one benchmark, printed as "<value><unit>".
struct CounterAim {
  std::string Benchmark;
  std::string Counter;
  std::string Unit;
  double Aim = 0;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const std::string name = run.benchmark_name();
      const auto slash = name.rfind('/');
      for (const auto& [counter, value] : run.counters) counters_[name][counter] = value;
      if (slash == std::string::npos) continue;
      times_[name.substr(0, slash)][name.substr(slash + 1)] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios(const std::vector<std::pair<std::string, double>>& budgetsNs, const std::map<std::string, double>& aims,
                   const std::vector<CounterAim>& counterAims) {
    std::printf("\nratios (subject / reference, same run):\n");
    for (const auto& [op, entry] : times_) {
      auto s = entry.find("Subject");
      auto r = entry.find("Reference");
      if (s == entry.end() || r == entry.end() || r->second <= 0) continue;
      auto aim = aims.find(op);
      std::printf("  %-28s %7.2fx", op.c_str(), s->second / r->second);
      if (aim != aims.end()) std::printf("  (aim %gx)", aim->second);
      std::printf("\n");
    }
    for (const auto& [op, budget] : budgetsNs) {
      auto it = times_.find(op);
      if (it == times_.end()) continue;
      auto s = it->second.find("Subject");
      if (s == it->second.end()) continue;
      std::printf("  %-28s %7.4f of a %.1f ms frame budget\n", op.c_str(), s->second / budget, budget / 1e6);
    }
    for (const CounterAim& aim : counterAims) {
      auto it = counters_.find(aim.Benchmark);
      if (it == counters_.end()) continue;
      auto c = it->second.find(aim.Counter);
      if (c == it->second.end()) continue;
      std::printf("  %-28s %7.2fx%s  (aim %gx%s)\n", aim.Benchmark.c_str(), c->second, aim.Unit.c_str(), aim.Aim,
                  aim.Unit.c_str());
    }
  }

 private:
  std::map<std::string, std::map<std::string, double>> times_;  // times in the run's unit (ns)
  std::map<std::string, std::map<std::string, double>> counters_;
};

inline int RunWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, double>>& budgetsNs,
                         const std::map<std::string, double>& aims, const std::vector<CounterAim>& counterAims = {}) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios(budgetsNs, aims, counterAims);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bc::bench
