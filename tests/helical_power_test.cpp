// SPDX-License-Identifier: GPL-2.0-or-later
// The power function of the helix formulas and the wave the helix is drawn from.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/maths.h"
#include "calculators/helical.h"
#include "calculators/helical_sketch.h"

namespace {

TEST(HelicalPower, Values) {
  const struct {
    float a, b, expected;
  } cases[] = {{2.0f, 10.0f, 1024.0f}, {16.0f, 0.25f, 2.0f},  {9.0f, 0.5f, 3.0f},
               {4.0f, -0.5f, 0.5f},    {0.8729f, 0.0f, 1.0f}, {0.975793f, 1.0f, 0.975793f},
               {1.0f, 35.0f, 1.0f}};
  for (const auto& c : cases) EXPECT_EQ(Power(c.a, c.b), c.expected) << c.a << " ^ " << c.b;
}

TEST(HelixWave, IsOneTurnOfRoundedSine) {
  for (int i = 0; i < 72; ++i) {
    const long double degrees = 5.0L * i;
    const long expected = std::lround(48.0L * std::sin(degrees * 3.14159265358979323846L / 180));
    EXPECT_EQ(HelixWave[i], expected) << i;
  }
}

}  // namespace
