// SPDX-License-Identifier: GPL-2.0-or-later
// One screen as a PNG picture (rendered, then encoded), as a headless dump or a window
// screenshot makes it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_pages.h"
#include "hosts/picture/screen_picture.h"
#include "pc/vga.h"

namespace {

// The dish page: text, boxes and a sketch, the richest of the program's screens.
bool OpenDishPage(benchmark::State& state) {
  const std::string dir = BenchTempDir();
  if (dir.empty()) {
    state.SkipWithError("no temporary directory");
    return false;
  }
  RunHeadless(dir, {"1"});
  std::filesystem::remove_all(dir);
  return true;
}

void BM_EncodeScreenPng(benchmark::State& state) {
  if (!OpenDishPage(state)) return;
  std::vector<uint8_t> png;
  for (auto _ : state) {
    if (!ScreenPicture(Vga, &png)) state.SkipWithError("no picture");
    benchmark::DoNotOptimize(png.data());
  }
  state.SetLabel(std::to_string(png.size()) + " bytes");
}
BENCHMARK(BM_EncodeScreenPng)->Unit(benchmark::kMicrosecond);

}  // namespace
