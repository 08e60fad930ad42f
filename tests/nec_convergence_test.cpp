// SPDX-License-Identifier: GPL-2.0-or-later
// The corner reflector's model has settled: halving every segment moves the gain by less
// than 0.1 dB and the feed's resistance and reactance by less than 3 % (of the impedance's
// magnitude, where the reactance is near zero), and the power balance is within 2 %, at its
// smallest, default and largest designs. Each runs nec2c, the models side by side.
#include <gtest/gtest.h>

#include <complex>
#include <future>
#include <string>
#include <variant>
#include <vector>

#include "calc/format.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "nec/designs.h"
#include "patterns/wire_designs.h"
#include "pc/host.h"
#include "screen/text.h"
#include "tests/support/fake_host.h"
#include "tests/support/nec_run.h"

namespace {

constexpr double GainSettledDb = 0.1, ImpedanceSettled = 0.03, PowerBalanceWithin = 0.02;

struct Settling {
  std::string name;
  NecModel coarse, fine;
  NecRun run;  // at one frequency
};

// The run at one frequency alone, with its patterns.
NecRun AtDesign(NecRun run, float mhz) {
  run.designMhz = mhz;
  run.sweepCount = 0;
  return run;
}

void ExpectSettled(const std::vector<Settling>& cases) {
  std::vector<std::future<std::pair<NecOutput, NecOutput>>> runs;
  for (const Settling& c : cases) {
    runs.push_back(std::async(std::launch::async, [&c] {
      return std::make_pair(RunNec(c.coarse, c.run), RunNec(c.fine, c.run));
    }));
  }
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const auto [coarse, fine] = runs[i].get();
    ASSERT_FALSE(coarse.impedances.empty());
    ASSERT_FALSE(fine.impedances.empty());
    EXPECT_NEAR(PeakGainDbi(coarse), PeakGainDbi(fine), GainSettledDb);
    const NecImpedance &a = coarse.impedances.back(), &b = fine.impedances.back();
    const double size = std::abs(std::complex<double>(b.resistanceOhm, b.reactanceOhm));
    EXPECT_NEAR(a.resistanceOhm, b.resistanceOhm, ImpedanceSettled * b.resistanceOhm)
        << "X " << a.reactanceOhm << " against " << b.reactanceOhm;
    EXPECT_NEAR(a.reactanceOhm, b.reactanceOhm,
                ImpedanceSettled * std::max<double>(std::fabs(b.reactanceOhm), size))
        << "R " << a.resistanceOhm << " against " << b.resistanceOhm;
    EXPECT_NEAR(coarse.averagePowerGain, 1.0, PowerBalanceWithin);
  }
}

// The corner reflector page's design of the angle and length chosen, as its results give it.
CornerDesign PageCorner(int vee, int length) {
  static FakeHost host;
  PcReset(PcConfig{}, &host);
  ResetText();
  ResetParams();
  ResetFormat();
  ResetPage();
  SelectCalculator(CornerReflectorCalculator);
  VeeAngleChoice = static_cast<int16_t>(vee);
  LengthChoice = static_cast<int16_t>(length);
  FirstDraw = true;
  Recalculate();
  return std::get<CornerDesign>(*WireDesignOf(CurrentPageDesign()));
}

TEST(NecConvergence, Corner) {
  SKIP_WITHOUT_NEC2C();
  // The 45 degree short (smallest), the default 90 degree short, and the 90 degree long
  // (largest).
  const struct {
    const char* name;
    int vee, length;
  } pages[] = {{"45 degrees short", 0, 0}, {"90 degrees short", 2, 0}, {"90 degrees long", 2, 1}};
  std::vector<Settling> cases;
  for (const auto& page : pages) {
    const CornerDesign d = PageCorner(page.vee, page.length);
    cases.push_back({page.name, CornerModel(d), CornerModel(d, NecMaxSegmentWavelengths / 2),
                     AtDesign(CornerRun(d), d.frequencyGhz * 1000.0f)});
  }
  ExpectSettled(cases);
}

}  // namespace
