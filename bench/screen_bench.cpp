// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing speed of the text and sketch primitives on the emulated VGA.
#include <benchmark/benchmark.h>

#include "bench/bench_host.h"

#include <string>

#include "pc/bios_video.h"
#include "pc/host.h"
#include "pc/vga.h"
#include "screen/draw.h"
#include "screen/text.h"

namespace {

// Times the drawing primitives one at a time on a freshly reset screen in mode 0x12. Each
// benchmark calls GraphicsScreen before its timed loop, so the reset and font loading are not
// measured. The colour is passed through the global TextColour, which the benchmarks with an
// argument set after that reset. Later passes draw over the same cells or pixels, since nothing
// clears the screen between them.
void GraphicsScreen() {
  PcReset(PcConfig{}, BenchHost());
  ResetText();
  LoadFont();
  BiosSetVideoMode(0x12);
}

const std::string& FullRow() {
  // Built on the first call and then reused, so later passes fetch only a reference.
  static const std::string row = [] {
    std::string s;
    // The codes run from 33 ('!') to 112 ('p'), so no cell is blank; i stays below 90, so the
    // remainder never wraps.
    for (int i = 0; i < 80; ++i) s += static_cast<char>(' ' + 1 + i % 90);
    return s;
  }();
  return row;
}

void BM_DrawTextScreen(benchmark::State& state) {
  GraphicsScreen();
  for (auto _ : state) {
    for (int16_t row = 0; row < 30; ++row) DrawText(0, row, FullRow());
  }
  benchmark::DoNotOptimize(Vga.planes[0][0]);
  // One pass draws 30 rows of 80 characters, so it counts as 2400 items.
  state.SetItemsProcessed(state.iterations() * 30 * 80);
}
BENCHMARK(BM_DrawTextScreen);

void BM_WriteTextScreen(benchmark::State& state) {
  GraphicsScreen();
  TextColour = static_cast<uint8_t>(state.range(0));
  for (auto _ : state) {
    for (uint8_t row = 0; row < 30; ++row) WriteText(0, row, FullRow());
  }
  benchmark::DoNotOptimize(Vga.planes[0][0]);
  state.SetItemsProcessed(state.iterations() * 30 * 80);
}
BENCHMARK(BM_WriteTextScreen)->Arg(0x0F)->Arg(0x9C);

void BM_DrawLineVertical(benchmark::State& state) {
  GraphicsScreen();
  for (auto _ : state) DrawLine(320, 0, 479, 0x01);
  benchmark::DoNotOptimize(Vga.planes[0][0]);
}
BENCHMARK(BM_DrawLineVertical);

void BM_DrawLineHorizontal(benchmark::State& state) {
  GraphicsScreen();
  for (auto _ : state) DrawLine(0, 240, 79, 0xFF);
  benchmark::DoNotOptimize(Vga.planes[0][0]);
}
BENCHMARK(BM_DrawLineHorizontal);

void BM_DrawCircle100(benchmark::State& state) {
  GraphicsScreen();
  TextColour = static_cast<uint8_t>(state.range(0));
  for (auto _ : state) DrawCircle(320, 240, 100);
  benchmark::DoNotOptimize(Vga.planes[0][0]);
}
BENCHMARK(BM_DrawCircle100)->Arg(15)->Arg(12);

void BM_PutPixel1000(benchmark::State& state) {
  GraphicsScreen();
  TextColour = static_cast<uint8_t>(state.range(0));
  for (auto _ : state) {
    // Row and column wrap separately: i = 700 gives column 60, row 220. The pair would first
    // repeat after 1920 steps, so the 1000 points are all different.
    for (int16_t i = 0; i < 1000; ++i)
      PutPixel(static_cast<int16_t>(i % 640), static_cast<int16_t>(i % 480));
  }
  benchmark::DoNotOptimize(Vga.planes[0][0]);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PutPixel1000)->Arg(15)->Arg(12);

}  // namespace
