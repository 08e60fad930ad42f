// SPDX-License-Identifier: GPL-2.0-or-later
// The radiation pattern of each page with an antenna, at its defaults and for the largest
// design its limits allow: from F4 to the drawn pattern screen (the report computed, the
// screen drawn), and the pattern file written as pattern:NAME writes it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_pages.h"
#include "calculators/calculator.h"
#include "hosts/common/pattern_writer.h"
#include "patterns/page_pattern.h"
#include "patterns/pattern_screen.h"

namespace {

const std::vector<BenchDesign>& Designs() {
  static const std::vector<BenchDesign> designs = {
      {"dish defaults", {{"1"}}},
      {"dish 100 m at 50 GHz", {{"1"}, EnterKeys("50.000"), {"Down"}, EnterKeys("100.0")}},
      {"W2IMU defaults", {{"2"}}},
      {"W2IMU formulas F/D 0.77", {{"2", "S", "Up"}, EnterKeys("0.77")}},
      {"pyramidal defaults", {{"4"}}},
      {"pyramidal 30 dBi", {{"4", "Down"}, EnterKeys("30")}},
      {"conical defaults", {{"5"}}},
      {"conical 30 dBi", {{"5", "Down"}, EnterKeys("30")}},
  };
  return designs;
}

// Opens the design's page in a headless run that stays on it; false if it did not.
bool OpenDesign(benchmark::State& state, const std::string& dir) {
  const BenchDesign& design = Designs()[static_cast<size_t>(state.range(0))];
  state.SetLabel(design.name);
  RunDesign(design, dir);
  const PatternOutcome pattern = PatternOf(CurrentPageDesign());
  if (pattern.status != PatternStatus::Made) {
    state.SkipWithError(pattern.message.c_str());
    return false;
  }
  return true;
}

void BM_PatternScreen(benchmark::State& state) {
  const std::string dir = BenchTempDir();
  if (dir.empty() || !OpenDesign(state, dir)) return;
  for (auto _ : state) {
    DrawPatternScreen(PatternOf(CurrentPageDesign()).report);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PatternScreen)->ArgName("design")->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_PatternFile(benchmark::State& state) {
  const std::string dir = BenchTempDir();
  if (dir.empty() || !OpenDesign(state, dir)) return;
  for (auto _ : state) {
    if (!WritePatternAs(dir, "p").Written()) {
      state.SkipWithError("no pattern written");
      break;
    }
  }
  std::error_code error;
  state.counters["json_kB"] =
      static_cast<double>(std::filesystem::file_size(dir + "/p.json", error)) / 1000;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PatternFile)->ArgName("design")->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace
