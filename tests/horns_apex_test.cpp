// SPDX-License-Identifier: GPL-2.0-or-later
// The two iterations that find a horn's length to the apex end, for every gain the pages
// accept and at any wavelength, at the phase error they aim for.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calculators/horns.h"
#include "pc/fault.h"

namespace {

constexpr long double K20 = 8.685889f;

struct Wavelength {
  float mm;
  const char* what;
};
// 0.75 GHz, 10 GHz, 55 GHz (the highest the waveguide check can set) and far beyond.
const Wavelength Wavelengths[] = {
    {399.724f, "0.75 GHz"}, {29.9793f, "10 GHz"}, {5.45078f, "55 GHz"}, {0.0299793f, "10 THz"}};

// Gains 9 to 30 dBi in steps of 0.01 dB, as typed into the field.
template <typename Check>
void ForEveryGain(Check check) {
  for (int step = 0; step <= 2100; ++step) check(9.0f + step * 0.01f);
}

TEST(HornApex, PyramidalEndsAtAQuarterWavelengthOfPhaseError) {
  for (const Wavelength& w : Wavelengths) {
    ForEveryGain([&](float g) {
      const long double q = std::pow((30.0L - g) / 25.0L, 2);
      const float eh = static_cast<float>(std::exp((g - 9.02L - q) / K20) * w.mm);
      const HornApex apex = PyramidalApex(g, eh, w.mm);
      const long double error = (static_cast<long double>(apex.Slant) - apex.Length) / w.mm;
      ASSERT_GT(apex.Length, 0) << w.what << ", " << g << " dBi";
      ASSERT_NEAR(error, 0.25L, 0.0002L) << w.what << ", " << g << " dBi";
      ASSERT_LE(apex.Passes, 20) << w.what << ", " << g << " dBi";
    });
  }
}

TEST(HornApex, ConicalEndsAt0382WavelengthsOfPhaseError) {
  for (const Wavelength& w : Wavelengths) {
    ForEveryGain([&](float g) {
      const float d = static_cast<float>(w.mm * std::exp((g - 7.1L) / K20));
      const HornApex apex = ConicalApex(d, w.mm);
      const long double error = (static_cast<long double>(apex.Slant) - apex.Length) / w.mm;
      ASSERT_GT(apex.Length, 0) << w.what << ", " << g << " dBi";
      ASSERT_NEAR(error, 0.3822L, 0.0004L) << w.what << ", " << g << " dBi";
      ASSERT_LE(apex.Passes, 40) << w.what << ", " << g << " dBi";
    });
  }
}

// A NaN never meets a search's end condition: the search ends the run with the report of an
// invalid operation instead of going round for ever.
TEST(HornApex, ASearchThatMeetsANaNEndsTheRun) {
  struct Case {
    const char* what;
    void (*body)();
  };
  static const Case Cases[] = {
      {"pyramidal", [] { PyramidalApex(std::numeric_limits<float>::quiet_NaN(), 20.0f, 30.0f); }},
      {"conical", [] { ConicalApex(std::numeric_limits<float>::quiet_NaN(), 30.0f); }},
  };
  for (const Case& c : Cases) {
    const PcRunResult r = PcRunGuarded(c.body);
    EXPECT_EQ(r.code, 207) << c.what;
  }
}

}  // namespace
