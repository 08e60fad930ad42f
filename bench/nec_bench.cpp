// SPDX-License-Identifier: GPL-2.0-or-later
// The simulation of the wire antenna pages: from the page's results to the report the
// pattern screen draws, at the defaults and at the largest designs (the helix of 35 turns;
// the discone's sweep is the same at every frequency). Wall time, since nec2c runs as a child
// process; the nec2c share is the run alone beside the whole.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/bench_host.h"
#include "calc/format.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "hosts/common/helper_process.h"
#include "nec/request.h"
#include "patterns/wire_designs.h"
#include "pc/bios_video.h"
#include "pc/host.h"
#include "screen/text.h"

namespace {

enum Design { HelixDefault, Helix35Turns, DisconeDefault, CornerDefault, Corner45Long };

WireDesign PageDesign(Design which) {
  PcReset(PcConfig{}, BenchHost());
  ResetText();
  LoadFont();
  BiosSetVideoMode(0x12);
  ResetParams();
  ResetFormat();
  ResetPage();
  const int16_t id = which <= Helix35Turns     ? HelicalCalculator
                     : which == DisconeDefault ? DisconeCalculator
                                               : CornerReflectorCalculator;
  SelectCalculator(id);
  if (which == Helix35Turns) ParamValue[HelixTurnsParam] = 35.0f;
  if (which == Corner45Long) {
    VeeAngleChoice = 0;
    LengthChoice = 1;
  }
  FirstDraw = true;
  Recalculate();
  return *CurrentWireDesign();
}

std::string RunNec2c(const std::string& deck) {
  HelperProcess process(DefaultHelperTimeLimit);
  PcHelperResult r = process.Start(NecRequest(deck, "bench.nec"));
  while (r.state == PcHelperState::Running) r = process.Poll(std::chrono::seconds(1));
  return r.output;
}

// The deck, nec2c and the report.
void BM_NecSimulation(benchmark::State& state, Design which) {
  const WireDesign design = PageDesign(which);
  for (auto _ : state) {
    NecReport report;
    const bool made = WireReport(design, RunNec2c(WireDeck(design)), &report);
    if (!made) state.SkipWithError("nec2c's output did not parse");
    benchmark::DoNotOptimize(report.gainDbi);
  }
}

// nec2c alone, on a deck made beforehand, output not read.
void BM_Nec2cRun(benchmark::State& state, Design which) {
  const std::string deck = WireDeck(PageDesign(which));
  for (auto _ : state) benchmark::DoNotOptimize(RunNec2c(deck).size());
}

#define NEC_BENCHMARKS(design)                        \
  BENCHMARK_CAPTURE(BM_NecSimulation, design, design) \
      ->Unit(benchmark::kMillisecond)                 \
      ->UseRealTime()                                 \
      ->Iterations(3);                                \
  BENCHMARK_CAPTURE(BM_Nec2cRun, design, design)      \
      ->Unit(benchmark::kMillisecond)                 \
      ->UseRealTime()                                 \
      ->Iterations(3)

NEC_BENCHMARKS(HelixDefault);
NEC_BENCHMARKS(Helix35Turns);
NEC_BENCHMARKS(DisconeDefault);
NEC_BENCHMARKS(CornerDefault);
NEC_BENCHMARKS(Corner45Long);

}  // namespace
