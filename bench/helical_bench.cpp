// SPDX-License-Identifier: GPL-2.0-or-later
// Speed of the helix calculation, chiefly the gain-mode search for the number of turns.
#include <benchmark/benchmark.h>

#include "bench/bench_host.h"
#include "bench/bench_pages.h"

#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "calculators/helical.h"

namespace {

// The helix page after its first drawing, at the default frequency, with the cursor on the
// gain row (gain mode) or on the frequency row (turns mode).
void HelicalPage(int16_t row) {
  SelectCalculatorPage(BenchHost(), HelicalCalculator);
  CurrentRow = row;
  FirstDraw = false;
  WavelengthM =
      static_cast<float>(static_cast<long double>(0.299793f) / ParamValue[HelixFrequencyParam]);
  WavelengthMm = static_cast<float>(static_cast<long double>(WavelengthM) * 1000.0f);
}

// One gain (dBi x 100) per run.
void BM_HelicalGainMode(benchmark::State& state) {
  HelicalPage(26);
  const float gain = static_cast<float>(state.range(0)) / 100.0f;
  for (auto _ : state) {
    ParamValue[HelixGainParam] = gain;
    CalcHelical();
    benchmark::DoNotOptimize(ParamValue[HelixTurnsParam]);
  }
}
BENCHMARK(BM_HelicalGainMode)->Arg(1100)->Arg(1455)->Arg(1783);

// Every gain from 11.00 to 17.83 dBi in steps of 0.01 dB.
void BM_HelicalGainSweep(benchmark::State& state) {
  HelicalPage(26);
  for (auto _ : state) {
    for (int centi = 1100; centi <= 1783; ++centi) {
      ParamValue[HelixGainParam] = static_cast<float>(centi) / 100.0f;
      CalcHelical();
    }
    benchmark::DoNotOptimize(ParamValue[HelixTurnsParam]);
  }
  state.SetItemsProcessed(state.iterations() * (1783 - 1100 + 1));
}
BENCHMARK(BM_HelicalGainSweep);

void BM_HelicalTurnsMode(benchmark::State& state) {
  HelicalPage(23);
  for (auto _ : state) {
    CalcHelical();
    benchmark::DoNotOptimize(ParamValue[HelixGainParam]);
  }
}
BENCHMARK(BM_HelicalTurnsMode);

}  // namespace
