// SPDX-License-Identifier: GPL-2.0-or-later
// Converting the emulated screen into the pixels a monitor shows, as a host does for every
// frame it presents.
#include <benchmark/benchmark.h>

#include "bench/bench_host.h"

#include <cstdint>
#include <vector>

#include "pc/bios_video.h"
#include "pc/host.h"
#include "pc/render.h"
#include "pc/vga.h"

namespace {

// Every pixel of the screen set, with all sixteen colours in varying runs, so that no
// plane byte is uniformly 0 or 0xFF.
void FillGraphicsScreen() {
  uint32_t state = 12345;
  for (int plane = 0; plane < 4; ++plane) {
    for (int i = 0; i < VgaBytesPerLine * 480; ++i) {
      state = state * 1103515245u + 12345u;
      Vga.planes[plane][i] = static_cast<uint8_t>(state >> 16);
    }
  }
  ++Vga.generation;
}

void FillTextScreen() {
  for (int i = 0; i < 80 * 25; ++i) {
    Vga.text[i] =
        static_cast<uint16_t>((i * 7) & 0xFF) | static_cast<uint16_t>(((i * 13) & 0x7F) << 8);
  }
  ++Vga.generation;
}

void RenderFrames(benchmark::State& state, uint8_t mode, void (*fill)()) {
  PcReset(PcConfig{}, BenchHost());
  BiosSetVideoMode(mode);
  fill();
  std::vector<uint32_t> pixels(static_cast<size_t>(RenderWidth()) * RenderHeight());
  for (auto _ : state) {
    RenderFrame(pixels.data());
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pixels.size()));
}

void BM_RenderGraphicsFrame(benchmark::State& state) {
  RenderFrames(state, 0x12, FillGraphicsScreen);
}
BENCHMARK(BM_RenderGraphicsFrame);

void BM_RenderTextFrame(benchmark::State& state) { RenderFrames(state, 3, FillTextScreen); }
BENCHMARK(BM_RenderTextFrame);

}  // namespace
