// SPDX-License-Identifier: GPL-2.0-or-later
// Beamwidths and sidelobes read off sampled planes.
#include <gtest/gtest.h>

#include "radiation/figures.h"

namespace {

TEST(RadiationFigures, BeamWidthsInterpolateInDecibels) {
  struct Case {
    const char* what;
    std::vector<float> theta, gain;
    double drop;
    std::optional<double> width;
  } cases[] = {
      // From 10 dBi at the axis to 6 at 2 degrees: -3 dB at 1.5 degrees, mirrored.
      {"a half plane from the axis", {0, 2, 4}, {10, 6, 0}, 3, 3.0},
      // 0 dBi, -10 dB, is 6/8 of the way from 6 at 2 degrees to -2 at 4: 3.5 degrees.
      {"deeper", {0, 2, 4}, {10, 6, -2}, 10, 7.0},
      // A cut through the axis, peak at 0: 4 dB per degree on the right, 2 on the left.
      {"a whole cut", {-4, -2, 0, 1, 2}, {-2, 6, 10, 6, 2}, 3, 0.75 + 1.5},
      // A beam off the axis that does not fall 3 dB towards it spans both halves.
      {"a cone", {0, 10, 20}, {9, 10, 0}, 3, 2 * (10 + 10 * 0.3)},
      {"never falls that far", {0, 10, 20}, {10, 9, 8}, 3, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<double> width = BeamWidthDeg(c.theta, c.gain, c.drop);
    ASSERT_EQ(width.has_value(), c.width.has_value());
    if (width) {
      EXPECT_NEAR(*width, *c.width, 1e-5);
    }
  }
}

TEST(RadiationFigures, TheFirstSidelobeIsTheHighestBeyondTheMainLobe) {
  struct Case {
    const char* what;
    std::vector<float> gain;
    std::optional<double> lobe;
  } cases[] = {
      {"two lobes, the far one higher", {20, 10, 0, 3, -10, 5, -20}, 5 - 20},
      {"a shoulder that goes on falling is no lobe", {20, 10, 5, 4, 0, -10}, std::nullopt},
      {"only below -60 dB", {20, 0, -50, -41, -50}, std::nullopt},
      {"the plane's ends are no lobes", {-5, -30, 20, 10, 0, 3}, std::nullopt},
      {"on both sides the higher", {-30, -5, -30, 20, 10, 0, 2, -40}, 2 - 20},
      // The flat top ends at 10 dBi; the lobe beyond the minimum at 0 is 3 - 10 = -7 dB.
      {"a flat-topped lobe", {10, 10, 10, 5, 0, 3, 0}, 3 - 10},
      // A beam off the axis with its top flat and its flanks in steps, as gains to two
      // decimals give: 6.82 on the axis, 6.85 from the fourth to the sixth sample, then down.
      {"an off-axis peak",
       {6.82f, 6.82f, 6.83f, 6.85f, 6.85f, 6.85f, 6.84f, 6.84f, 6.8f, 6.7f, 5},
       std::nullopt},
      // Off the axis, flat at 10 and at 9 on the way down to the minimum at -10; beyond it
      // the lobe at -3, 13 dB down.
      {"a sidelobe beyond a stepped flank", {-20, 0, 8, 10, 10, 9, 9, 4, -10, -3, -15}, -3 - 10},
      // A flat null is still the end of the main lobe: the lobe at 0 is 20 dB down.
      {"a sidelobe beyond a flat null", {20, 10, -20, -20, -20, 0, -30}, 0 - 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<double> lobe = FirstSidelobeDb(c.gain);
    EXPECT_EQ(lobe.has_value(), c.lobe.has_value());
    if (lobe && c.lobe) {
      EXPECT_NEAR(*lobe, *c.lobe, 1e-6);
    }
  }
}

}  // namespace
