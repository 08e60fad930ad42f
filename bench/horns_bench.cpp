// SPDX-License-Identifier: GPL-2.0-or-later
// One recalculation of each horn page (computation and the ten results drawn), at the lowest
// and the highest gain, where the iterations for the length to the apex take the most and the
// fewest passes.
#include <benchmark/benchmark.h>

#include "bench/bench_host.h"

#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "calculators/horns.h"
#include "pc/bios_video.h"
#include "pc/host.h"
#include "pc/vga.h"
#include "screen/text.h"
#include "shell/startup.h"

namespace {

// A horn page at 10 GHz with the given gain, its sketch already drawn.
void HornPage(int16_t calc, float gain) {
  PcReset(PcConfig{}, BenchHost());
  ResetProgram();
  LoadFont();
  BiosSetVideoMode(0x12);
  SelectCalculator(calc);
  ParamValue[calc == PyramidalHornCalculator ? PyramidalGainParam : ConicalGainParam] = gain;
  WavelengthM = 0.299793f / static_cast<long double>(ParamValue[CalculatorOf(calc).frequencyIndex]);
  WavelengthMm = static_cast<long double>(WavelengthM) * 1000.0f;
  FirstDraw = true;
  TextColour = 15;
  CalculatorOf(calc).sketch();
  CalculatorOf(calc).compute();
  FirstDraw = false;
}

void BM_DesignOptimumHorn(benchmark::State& state) {
  const auto calc = static_cast<int16_t>(state.range(0));
  const auto gain = static_cast<float>(state.range(1));
  HornPage(calc, gain);
  const Calculator& page = CalculatorOf(calc);
  for (auto _ : state) page.compute();
  const bool pyramidal = calc == PyramidalHornCalculator;
  benchmark::DoNotOptimize(pyramidal ? LastPyramidalHornResults().gainDbi
                                     : LastConicalHornResults().gainDbi);
  const HornApex apex =
      pyramidal ? PyramidalApex(gain, LastPyramidalHornResults().apertureHeightMm, WavelengthMm)
                : ConicalApex(LastConicalHornResults().diameterMm, WavelengthMm);
  state.counters["passes"] = apex.Passes;
}
BENCHMARK(BM_DesignOptimumHorn)
    ->ArgNames({"calc", "dBi"})
    ->Args({4, 9})
    ->Args({4, 30})
    ->Args({5, 9})
    ->Args({5, 30});

}  // namespace
