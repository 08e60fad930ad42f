// SPDX-License-Identifier: GPL-2.0-or-later
// F4 on the wire antenna pages: from the page's results to the drawn pattern screen, at the
// defaults and at the largest designs (the helix of 35 turns; the discone's sweep is the same
// at every frequency). Wall time, since nec2c runs as a child process; the nec2c share is the
// run alone beside the whole.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/bench_host.h"
#include "bench/bench_pages.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "hosts/common/helper_runs.h"
#include "nec/request.h"
#include "patterns/page_pattern.h"
#include "patterns/pattern_screen.h"
#include "patterns/wire_designs.h"
#include "pc/vga.h"

namespace {

// The benchmarks' still clock, with nec2c run as the headless runner runs it: to its end.
class SimulatingHost : public PcHost {
 public:
  uint32_t Ticks() override { return BenchHost()->Ticks(); }
  PcDateTime Now() override { return BenchHost()->Now(); }
  void Idle(bool, uint16_t) override {}
  PcHelperResult StartHelper(const PcHelperRequest& request) override {
    return helper_.Start(request);
  }
  PcHelperResult PollHelper() override { return helper_.WaitForEnd(); }
  void StopHelper() override { helper_.Stop(); }

 private:
  HelperRuns helper_{DefaultHelperTimeLimit};
};

SimulatingHost Host;

enum Design {
  HelixDefault,
  Helix35Turns,
  DisconeDefault,
  CornerDefault,
  Corner45Long,
  Corner90Long
};

WireDesign PageDesign(Design which) {
  const int16_t id = which <= Helix35Turns     ? HelicalCalculator
                     : which == DisconeDefault ? DisconeCalculator
                                               : CornerReflectorCalculator;
  SelectCalculatorPage(&Host, id);
  if (which == Helix35Turns) ParamValue[HelixTurnsParam] = 35.0f;
  if (which == Corner45Long) VeeAngleChoice = 0;
  if (which == Corner45Long || which == Corner90Long) LengthChoice = 1;
  FirstDraw = true;
  Recalculate();
  return *WireDesignOf(CurrentPageDesign());
}

// The run's parts side by side, as F4 runs them.
std::string RunNec2c(const WireDesign& design) {
  HelperRuns runs(DefaultHelperTimeLimit);
  PcHelperResult r = runs.Start(NecRequest(WireDeck(design), "bench.nec", WireDeckParts(design)));
  if (r.state == PcHelperState::Running) r = runs.WaitForEnd();
  return r.output;
}

// F4: the deck, nec2c, the report and the screen drawn.
void BM_NecPatternScreen(benchmark::State& state, Design which) {
  PageDesign(which);
  for (auto _ : state) {
    const PatternOutcome pattern = PatternOf(CurrentPageDesign());
    if (pattern.status != PatternStatus::Made) state.SkipWithError(pattern.message.c_str());
    DrawPatternScreen(pattern.report);
    benchmark::DoNotOptimize(Vga.generation);
  }
}

// nec2c alone, on decks made beforehand, output not read.
void BM_Nec2cRun(benchmark::State& state, Design which) {
  const WireDesign design = PageDesign(which);
  for (auto _ : state) benchmark::DoNotOptimize(RunNec2c(design).size());
}

#define NEC_BENCHMARKS(design)                           \
  BENCHMARK_CAPTURE(BM_NecPatternScreen, design, design) \
      ->Unit(benchmark::kMillisecond)                    \
      ->UseRealTime()                                    \
      ->Iterations(1);                                   \
  BENCHMARK_CAPTURE(BM_Nec2cRun, design, design)         \
      ->Unit(benchmark::kMillisecond)                    \
      ->UseRealTime()                                    \
      ->Iterations(1)

NEC_BENCHMARKS(HelixDefault);
NEC_BENCHMARKS(Helix35Turns);
NEC_BENCHMARKS(DisconeDefault);
NEC_BENCHMARKS(CornerDefault);
NEC_BENCHMARKS(Corner45Long);
NEC_BENCHMARKS(Corner90Long);

}  // namespace
