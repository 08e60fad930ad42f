// SPDX-License-Identifier: GPL-2.0-or-later
// One screen as a PNG picture (rendered, then encoded), as a headless dump or a window
// screenshot makes it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/headless/runner.h"
#include "hosts/picture/screen_picture.h"
#include "pc/vga.h"

namespace {

// The dish page: text, boxes and a sketch, the richest of the program's screens.
bool OpenDishPage(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "veldran-bench-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) {
    state.SkipWithError("no temporary directory");
    return false;
  }
  std::ostringstream out, err;
  HeadlessMain({"--out", dir, "--dir", dir, "--clock", "2011-07-07T12:00:00", "1"}, out, err);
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
