// SPDX-License-Identifier: GPL-2.0-or-later
// The wire models and the reading of nec2c's output against antennas whose figures are
// known: a half-wave dipole, the classic helix of the NEC-2 literature, a discone's band.
// Each runs nec2c.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/maths.h"
#include "nec/designs.h"
#include "nec/polarisation.h"
#include "nec/segmentation.h"
#include "tests/support/nec_run.h"

namespace {

constexpr float Ghz = 1.0f;

NecModel Dipole(long double lengthWavelengths) {
  const long double wavelength = NecWavelengthM(Ghz);
  const long double half = lengthWavelengths * wavelength / 2, radius = 0.0005L * wavelength;
  const int n = NecSegments(2 * half, radius, wavelength, NecMaxSegmentWavelengths, true);
  NecModel model{"dipole",
                 {{{0, 0, static_cast<float>(-half)},
                   {0, 0, static_cast<float>(half)},
                   static_cast<float>(radius),
                   n}},
                 1,
                 n / 2 + 1};
  return model;
}

// The E plane of a dipole along z.
const NecPatternCut DipoleEPlane = {0.0f, 2.0f, 91, 0.0f, 0.0f, 1};

TEST(NecPhysics, HalfWaveDipoleGainAndResonantResistance) {
  SKIP_WITHOUT_NEC2C();
  // A thin half-wave dipole: 2.15 dBi broadside (1.64 as a ratio). Cut to resonance, a little
  // shorter than half a wave, its input is about 73 ohm and purely resistive; at exactly half
  // a wave the thin dipole's reactance is about +42 ohm, so the sweep below crosses zero.
  const NecRun run = {1000.0f, 900.0f, 5.0f, 41, {DipoleEPlane}};
  const NecOutput out = RunNec(Dipole(0.5L), run);
  EXPECT_NEAR(PeakGainDbi(out), 2.15, 0.1);
  const NecImpedance& design = out.impedances.back();
  EXPECT_NEAR(design.reactanceOhm, 42.0, 8.0);
  bool crossed = false;
  for (size_t i = 1; i + 1 < out.impedances.size() && !crossed; ++i) {
    const NecImpedance &a = out.impedances[i - 1], &b = out.impedances[i];
    if (a.reactanceOhm < 0 && b.reactanceOhm >= 0) {
      crossed = true;
      const float t = a.reactanceOhm / (a.reactanceOhm - b.reactanceOhm);
      EXPECT_NEAR(a.resistanceOhm + t * (b.resistanceOhm - a.resistanceOhm), 73.0, 5.0);
      // Resonance a few per cent below the frequency of the half wave.
      EXPECT_GT(a.frequencyMhz, 930.0f);
      EXPECT_LT(b.frequencyMhz, 1000.0f);
    }
  }
  EXPECT_TRUE(crossed) << "no resonance between 900 and 1100 MHz";
}

HelixDesign ClassicHelix(bool rightHanded) {
  // Ten turns of one wavelength circumference, a quarter wavelength apart, of a conductor
  // an 80th of a wavelength across, on a ground plane a wavelength across; as in the
  // published models, a short feed wire (a 20th of a wavelength) leads up to the first turn.
  const float wavelength = static_cast<float>(NecWavelengthM(Ghz));
  return {Ghz,
          static_cast<float>(wavelength / Pi),
          wavelength / 4,
          10.0f,
          wavelength / 80,
          wavelength,
          wavelength / 20,
          rightHanded};
}

TEST(NecPhysics, ClassicHelixOnAGroundPlane) {
  SKIP_WITHOUT_NEC2C();
  // Published NEC-2 models of this helix give 11 to 13 dBic on the axis and a mostly
  // resistive input of 100 to 200 ohm (depending on the feed wire); wound right-handed it
  // radiates right-hand circular polarisation.
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right-handed" : "left-handed");
    const HelixDesign helix = ClassicHelix(right);
    const NecOutput out = RunNec(HelixModel(helix), HelixRun(helix));
    const NecPatternPoint& axis = out.pattern.front();
    ASSERT_EQ(axis.thetaDeg, 0.0f);
    const CircularGains gains = CircularGainsOf(axis);
    const float co = right ? gains.rightDbi : gains.leftDbi;
    const float cross = right ? gains.leftDbi : gains.rightDbi;
    EXPECT_GE(co, 11.0f);
    EXPECT_LE(co, 13.0f);
    EXPECT_LT(cross, co - 10.0f);
    EXPECT_EQ(axis.sense, right ? NecSense::Right : NecSense::Left);
    // nec2c's own axial ratio (minor over major) agrees with the one from the fields.
    EXPECT_NEAR(AxialRatioDb(axis), -20.0 * std::log10(axis.axialRatio), 0.05);
    const NecImpedance& z = out.impedances.back();
    EXPECT_GE(z.resistanceOhm, 100.0f);
    EXPECT_LE(z.resistanceOhm, 200.0f);
    EXPECT_LT(std::fabs(z.reactanceOhm), z.resistanceOhm / 2);
  }
}

DisconeDesign PageDiscone(float ghz) {
  // The proportions of the discone page, in wavelengths.
  const float w = static_cast<float>(NecWavelengthM(ghz));
  return {ghz, 0.23633f * w, 0.00336f * w, 0.26900f * w, 0.01121f * w, 0.19610f * w, 0.28019f * w};
}

TEST(NecPhysics, DisconeBandBeginsAboveTheDesignFrequency) {
  SKIP_WITHOUT_NEC2C();
  // A discone whose cone slant is about a quarter wavelength at the design frequency
  // matches 50 ohm within 2:1 from about 1.2 times that frequency upwards, over a band of
  // about 3:1.
  const DisconeDesign discone = PageDiscone(0.144f);
  const NecRun run = DisconeRun(discone);
  const NecOutput out = RunNec(DisconeJob(discone).model, run);
  float lowest = 0.0f, highest = 0.0f;
  for (int i = 0; i < run.sweepCount; ++i) {
    const NecImpedance& z = out.impedances[i];
    const float ratio = z.frequencyMhz / run.designMhz;
    if (Vswr(z.resistanceOhm, z.reactanceOhm, 50.0f) > 2.0f) continue;
    if (lowest == 0.0f) lowest = ratio;
    highest = ratio;
  }
  EXPECT_GE(lowest, 1.0f);
  EXPECT_LE(lowest, 1.3f);
  EXPECT_GE(highest / lowest, 2.0f);
}

TEST(NecPhysics, HalvingTheSegmentsLeavesTheGain) {
  SKIP_WITHOUT_NEC2C();
  // The page's default helix (0.435 GHz, 12 turns of a 10 mm conductor) and the default
  // corner reflector (90 degrees, short), cut to a tenth and to a twentieth of a wavelength.
  const float helixWave = static_cast<float>(NecWavelengthM(0.435f));
  const float c = 1.165f - 7 * 0.00314f;
  const HelixDesign helix = {0.435f,
                             c * helixWave / static_cast<float>(Pi),
                             0.2271944f * c * helixWave,
                             12.0f,
                             0.010f,
                             helixWave,
                             helixWave / 8,
                             true};
  const float cornerWave = static_cast<float>(NecWavelengthM(0.432f));
  const CornerDesign corner = {
      0.432f, 0.42f * cornerWave, 0.35f * cornerWave, 0.70f * cornerWave, 0.6f * cornerWave, 90.0f};
  struct Case {
    const char* name;
    NecModel coarse, fine;
    NecRun run;
  };
  const Case cases[] = {
      {"helix", HelixModel(helix), HelixModel(helix, NecMaxSegmentWavelengths / 2),
       HelixRun(helix)},
      {"corner", CornerModel(corner), CornerModel(corner, NecMaxSegmentWavelengths / 2),
       CornerRun(corner)},
  };
  for (Case k : cases) {
    SCOPED_TRACE(k.name);
    k.run.sweepCount = 0;  // the design frequency alone
    EXPECT_NEAR(PeakGainDbi(RunNec(k.coarse, k.run)), PeakGainDbi(RunNec(k.fine, k.run)), 0.2);
  }
}

}  // namespace
