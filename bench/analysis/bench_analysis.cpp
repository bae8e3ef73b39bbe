// Each iteration builds (or copies) one report; the scale steps through all 4096 sets, so the
// time per iteration is the time per report averaged over every scale.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/AnalysisReport.h"

namespace {

constexpr int kSets = 4096;

void BM_BuildAnalysisReport(benchmark::State& state) {
  const auto override = static_cast<Accidental>(state.range(0));
  PitchClassSet set = 0;
  for (auto _ : state) {
    std::string report = BuildAnalysisReport(set, override);
    benchmark::DoNotOptimize(report.data());
    benchmark::ClobberMemory();
    set = (set + 1) & (kSets - 1);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildAnalysisReport)->Arg(0)->Arg('#')->Arg('b');

// The floor: copying each finished report's bytes into one reused buffer.
void BM_CopyFinishedReport(benchmark::State& state) {
  const auto override = static_cast<Accidental>(state.range(0));
  std::vector<std::string> reports;
  reports.reserve(kSets);
  for (PitchClassSet set = 0; set < kSets; ++set) {
    reports.push_back(BuildAnalysisReport(set, override));
  }
  std::string buffer;
  buffer.reserve(1024);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& report = reports[i];
    buffer.assign(report.data(), report.size());
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
    i = (i + 1) & (kSets - 1);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CopyFinishedReport)->Arg(0)->Arg('#')->Arg('b');

}  // namespace

BENCHMARK_MAIN();
