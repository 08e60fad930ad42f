// SPDX-License-Identifier: GPL-2.0-or-later
// The radiation pattern of each page with an antenna, at its defaults and for the largest
// design its limits allow: from F4 to the drawn pattern screen (the report computed, the
// screen drawn), and the pattern file written as pattern:NAME writes it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/common/pattern_writer.h"
#include "hosts/headless/runner.h"
#include "patterns/pattern_kinds.h"
#include "patterns/pattern_screen.h"

namespace {

// Home, the text right-aligned over the field's six cells, Enter.
std::vector<std::string> Enter(const std::string& text) {
  std::vector<std::string> keys = {"Home"};
  for (size_t i = text.size(); i < 6; ++i) keys.push_back("Space");
  keys.push_back("type:" + text);
  keys.push_back("Enter");
  return keys;
}

struct Design {
  const char* name;
  std::vector<std::vector<std::string>> keys;
};

const std::vector<Design>& Designs() {
  static const std::vector<Design> designs = {
      {"dish defaults", {{"1"}}},
      {"dish 100 m at 50 GHz", {{"1"}, Enter("50.000"), {"Down"}, Enter("100.0")}},
      {"W2IMU defaults", {{"2"}}},
      {"W2IMU formulas F/D 0.77", {{"2", "S", "Up"}, Enter("0.77")}},
      {"pyramidal defaults", {{"4"}}},
      {"pyramidal 30 dBi", {{"4", "Down"}, Enter("30")}},
      {"conical defaults", {{"5"}}},
      {"conical 30 dBi", {{"5", "Down"}, Enter("30")}},
  };
  return designs;
}

// Opens the design's page in a headless run that stays on it; false if it did not.
bool OpenDesign(benchmark::State& state, const std::string& dir) {
  const Design& design = Designs()[static_cast<size_t>(state.range(0))];
  state.SetLabel(design.name);
  std::vector<std::string> args = {"--out", dir, "--dir", dir, "--clock", "2011-07-07T12:00:00"};
  for (const auto& keys : design.keys) args.insert(args.end(), keys.begin(), keys.end());
  std::ostringstream out, err;
  HeadlessMain(args, out, err);
  PatternReport report;
  std::string message;
  if (CurrentPattern(&report, &message) != PatternStatus::Made) {
    state.SkipWithError(message.c_str());
    return false;
  }
  return true;
}

std::string TempDir() {
  std::string dir = (std::filesystem::temp_directory_path() / "veldran-bench-XXXXXX").string();
  return mkdtemp(dir.data()) == nullptr ? std::string() : dir;
}

void BM_PatternScreen(benchmark::State& state) {
  const std::string dir = TempDir();
  if (dir.empty() || !OpenDesign(state, dir)) return;
  for (auto _ : state) {
    PatternReport report;
    std::string message;
    CurrentPattern(&report, &message);
    DrawPatternScreen(report);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PatternScreen)->ArgName("design")->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_PatternFile(benchmark::State& state) {
  const std::string dir = TempDir();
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
