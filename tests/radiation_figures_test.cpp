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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<double> lobe = FirstSidelobeDb(c.gain);
    ASSERT_EQ(lobe.has_value(), c.lobe.has_value());
    if (lobe) {
      EXPECT_NEAR(*lobe, *c.lobe, 1e-6);
    }
  }
}

}  // namespace
