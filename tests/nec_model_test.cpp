// SPDX-License-Identifier: GPL-2.0-or-later
// The pieces of the wire models that need no simulation: how wires are cut, the circular
// parts of a far field, the standing-wave ratio, and what the output reader refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "nec/designs.h"
#include "nec/output.h"
#include "nec/polarisation.h"
#include "nec/segmentation.h"
#include "tests/support/nec_run.h"

namespace {

TEST(NecModel, SegmentsAreATenthOfAWaveAndEightRadiiLong) {
  // Lengths and radii in wavelengths (lambda = 1 m).
  const struct {
    long double length, radius;
    bool odd;
    int segments;
  } cases[] = {
      {0.5L, 0.001L, true, 5},     // exactly five tenths
      {0.3L, 0.001L, false, 3},    // a whole number of tenths stays that many
      {0.7L, 0.001L, false, 7},    //
      {0.42L, 0.001L, true, 5},    // 4.2 tenths: five
      {0.6L, 0.001L, false, 6},    //
      {0.6L, 0.001L, true, 7},     // odd for a centre feed: one more
      {0.05L, 0.01L, false, 1},    // shorter than eight radii: one segment
      {0.3L, 0.01L, false, 3},     // thick: 3.75 segments of eight radii, so three
      {0.4L, 0.0125L, true, 3},    // four fit exactly; odd, five would be too short
      {0.0001L, 0.001L, true, 1},  //
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NecSegments(c.length, c.radius, 1.0L, NecMaxSegmentWavelengths, c.odd), c.segments)
        << c.length << " long, radius " << c.radius;
  }
  // A finer cut halves the segments' length.
  EXPECT_EQ(NecSegments(0.5L, 0.001L, 1.0L, NecMaxSegmentWavelengths / 2, false), 10);
}

TEST(NecModel, CircularPartsOfAField) {
  // E = theta - j phi is right-hand circular: all of the gain; + j phi left-hand. A linear
  // field halves into both (-3.01 dB each), and its axial ratio has no finite value. An
  // ellipse of axes 1 and 0.5 (E_theta 1, E_phi 0.5 at -90 degrees): right-hand share 1.5 / sqrt 2,
  // left 0.5 / sqrt 2, so an axial ratio of 2 (6.02 dB) and 2.25 / 2.5 = 0.9 of the power
  // right-handed (-0.458 dB).
  const struct {
    const char* name;
    float eTheta, ePhi, ePhiPhaseDeg;
    float rightDb, leftDb, axialRatioDb;
  } cases[] = {
      {"right circular", 1.0f, 1.0f, -90.0f, 0.0f, NecNoGainDbi, 0.0f},
      {"left circular", 1.0f, 1.0f, 90.0f, NecNoGainDbi, 0.0f, 0.0f},
      {"linear", 1.0f, 0.0f, 0.0f, -3.0103f, -3.0103f, NecLinearAxialRatioDb},
      {"right ellipse", 1.0f, 0.5f, -90.0f, -0.4576f, -10.0f, 6.0206f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const NecPatternPoint p = {0,        0,    0.0f,   0.0f,          NecSense::Linear,
                               c.eTheta, 0.0f, c.ePhi, c.ePhiPhaseDeg};
    const CircularGains g = CircularGainsOf(p);
    // Rounding leaves a trace of the part a field has none of, far below any real one.
    for (const auto& [got, wanted] : {std::pair(g.rightDbi, c.rightDb), {g.leftDbi, c.leftDb}}) {
      if (wanted == NecNoGainDbi) {
        EXPECT_LT(got, -200.0f);
      } else {
        EXPECT_NEAR(got, wanted, 1e-3);
      }
    }
    EXPECT_NEAR(AxialRatioDb(p), c.axialRatioDb, 1e-3);
  }
}

TEST(NecModel, StandingWaveRatio) {
  // |Z - Z0| / |Z + Z0|: 100 or 25 ohm on 50 give 1/3, so 2; 50 + j50 gives
  // 50 / |100 + j50| = 0.4472, so 1.4472 / 0.5528 = 2.618.
  EXPECT_FLOAT_EQ(Vswr(50.0f, 0.0f, 50.0f), 1.0f);
  EXPECT_NEAR(Vswr(100.0f, 0.0f, 50.0f), 2.0, 1e-5);
  EXPECT_NEAR(Vswr(25.0f, 0.0f, 50.0f), 2.0, 1e-5);
  EXPECT_NEAR(Vswr(50.0f, 50.0f, 50.0f), 2.618, 1e-3);
}

// A small run's output as nec2c writes it.
std::string DipoleOutput(const NecRun& run) {
  const NecModel dipole = {"dipole", {{{0, 0, -0.075f}, {0, 0, 0.075f}, 0.0003f, 5}}, 1, 3};
  return RunNecText(dipole, run);
}

TEST(NecModel, OutputThatIsNotTheRunsIsRefusedSayingWhy) {
  SKIP_WITHOUT_NEC2C();
  const NecRun run = {1000.0f, 900.0f, 100.0f, 2, {{0.0f, 10.0f, 19, 0.0f, 0.0f, 1}}};
  const std::string good = DipoleOutput(run);
  {
    const Expected<NecOutput> out = ParseNecOutput(good, run);
    ASSERT_TRUE(out.IsOk()) << out.Message();
    EXPECT_EQ(out->impedances.size(), 3u);
    EXPECT_EQ(out->pattern.size(), 19u);
  }

  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const size_t at = text.rfind(from);
    return at == std::string::npos ? std::string() : text.replace(at, from.size(), to);
  };
  // The number of the line on which the last `from` stands.
  auto lineOf = [&](const std::string& from) {
    const size_t at = good.rfind(from);
    return std::to_string(1 + std::count(good.begin(), good.begin() + at, '\n'));
  };
  const NecRun longer = {1000.0f, 900.0f, 100.0f, 3, run.cuts};
  const NecRun finer = {1000.0f, 900.0f, 100.0f, 2, {{0.0f, 5.0f, 37, 0.0f, 0.0f, 1}}};
  // The cut's points are theta 0, 10, ..., 180: theta 90 is the tenth. A line that is no
  // point ends the patterns, so a number no float holds or a field of negative strength
  // leaves them short.
  const struct {
    const char* name;
    std::string text;
    const NecRun& run;
    std::string message;  // what the failure says, or the start of it
  } cases[] = {
      {"empty", "", run, "0 input impedances where the run asks for 3"},
      {"not an output", "usage: nec2c [-i<input-file-name>]\n", run,
       "0 input impedances where the run asks for 3"},
      {"cut off in the pattern", good.substr(0, good.rfind("  90.00 ")), run,
       "the patterns end after 9 points"},
      {"cut off before the pattern", good.substr(0, good.find("RADIATION PATTERNS")), run,
       "the patterns end after 0 points"},
      {"a number that is not one", replaced("1.0000E+03 MHz", "nan MHz"), run,
       "line " + lineOf("1.0000E+03 MHz") + ": no number after FREQUENCY"},
      {"a pattern angle that is not asked for", replaced("  90.00 ", "  91.00 "), run,
       "pattern point 10 at theta 91 phi 0 where the run asks for theta 90 phi 0"},
      {"a phase that no float holds", replaced("0.0000E+00      0.00", "0.0000E+00      1e39"), run,
       "the patterns end after "},
      {"a field of negative strength", replaced("0.0000E+00      0.00", "-1.000E+00      0.00"),
       run, "the patterns end after "},
      {"a frequency fewer", good, longer, "3 input impedances where the run asks for 4"},
      {"other angles", good, finer,
       "pattern point 2 at theta 10 phi 0 where the run asks for theta 5 phi 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Expected<NecOutput> out = ParseNecOutput(c.text, c.run);
    EXPECT_TRUE(out.IsFailed());
    EXPECT_EQ(out.Message().substr(0, c.message.size()), c.message);
  }
}

}  // namespace
