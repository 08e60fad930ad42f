// SPDX-License-Identifier: GPL-2.0-or-later
// A receiving station's G/T and its sun and moon noise against hand calculations from the
// textbook formulas, and a measured sun noise read back into G/T and efficiency.
#include <gtest/gtest.h>

#include <cmath>

#include "radiation/receive_system.h"

namespace {

// A station of three typical sizes: feed efficiency 60 %, spillover 90 %, a -3 dB beamwidth
// of 70 lambda / D, a 290 K ground, no surface error, loss or mesh; the receiver's noise
// temperature 290 (10^(NF/10) - 1).
ReceiveSystemInputs Station(Real ghz, Real diameterM, Real noiseFigureDb, Real sfu, Real skyK) {
  ReceiveSystemInputs in{};
  in.frequencyGhz = ghz;
  in.diameterM = diameterM;
  in.beamwidth3DbDeg = 70.0L * (0.299792458L / ghz) / diameterM;
  in.apertureEfficiency = 0.6L;
  in.spillover = 0.9L;
  in.receiverTempK = 290.0L * (std::pow(10.0L, noiseFigureDb / 10) - 1);
  in.solarFluxSfu = sfu;
  in.groundK = 290.0L;
  in.skyK = skyK;
  return in;
}

// Worked by hand, e.g. the 1.2 m dish at 10.368 GHz: lambda = 28.915 mm, (pi D / lambda)^2 =
// 16998, G = 0.6 x that = 10199 (40.086 dBi); T_rx = 290 (10^0.08 - 1) = 58.66 K, T_ant =
// 0.9 x 6 + 0.1 x 290 = 34.40 K, T_sys = 93.06 K, G/T = 20.398 dB/K. Beam 1.687 deg: x = ln 2
// (0.53 / 1.687)^2 = 0.06843, K = (1 - e^-x) / x = 0.96655; the sun's rise S 1e-22 G lambda^2
// / (8 pi k) K = 100 x 1e-22 x 10199 x 8.3608e-4 / 3.4699e-22 x 0.96655 = 237.5 K, 5.505 dB
// over T_sys; the moon's 210 (1 - e^-(ln 2 (0.52 / 1.687)^2)) = 13.39 K, 0.584 dB.
struct HandWorked {
  Real ghz, diameterM, noiseFigureDb, sfu, skyK;
  Real gainDbi, systemK, gOverT, sunDb, moonDb;
};
const HandWorked Stations[] = {
    {10.368L, 1.2L, 0.8L, 100, 6, 40.086L, 93.057L, 20.398L, 5.505L, 0.584L},
    {1.296L, 3.0L, 0.3L, 80, 5, 29.983L, 54.241L, 12.639L, 13.725L, 0.107L},
    {1.296L, 10.0L, 0.25L, 150, 5, 40.440L, 50.684L, 23.392L, 26.882L, 1.092L},
};

TEST(ReceiveSystem, GainNoiseAndSunAsWorkedByHand) {
  for (const HandWorked& s : Stations) {
    SCOPED_TRACE(testing::Message() << s.diameterM << " m at " << s.ghz << " GHz");
    const ReceiveSystemFigures f =
        ReceiveSystemOf(Station(s.ghz, s.diameterM, s.noiseFigureDb, s.sfu, s.skyK));
    EXPECT_NEAR(f.gainDbi, s.gainDbi, 0.005L);
    EXPECT_NEAR(f.systemTempK, s.systemK, 0.01L);
    EXPECT_NEAR(f.gOverTDbPerK, s.gOverT, 0.05L);
    EXPECT_NEAR(f.sunNoiseDb, s.sunDb, 0.05L);
    EXPECT_NEAR(f.moonNoiseDb, s.moonDb, 0.05L);
    EXPECT_FALSE(f.gOverTFromSunDbPerK.has_value());
  }
}

// A measured 10 dB on the 3 m dish: G/T = (10 - 1) 8 pi k / (S 1e-22 lambda^2 K) with
// lambda = 0.23132 m and K = 0.99667 gives 7.3158 (8.645 dB/K), and times T_sys over
// (pi D / lambda)^2 an efficiency of 23.9 %. The sun the station should show gives back its
// own G/T and efficiency.
TEST(ReceiveSystem, MeasuredSunNoiseGivesGOverTAndEfficiency) {
  ReceiveSystemInputs in = Station(1.296L, 3.0L, 0.3L, 80, 5);
  in.measuredSunNoiseDb = 10.0L;
  const ReceiveSystemFigures measured = ReceiveSystemOf(in);
  ASSERT_TRUE(measured.gOverTFromSunDbPerK.has_value());
  EXPECT_NEAR(*measured.gOverTFromSunDbPerK, 8.645L, 0.05L);
  EXPECT_NEAR(*measured.efficiencyFromSun, 0.2392L, 0.0005L);

  in.measuredSunNoiseDb = measured.sunNoiseDb;
  const ReceiveSystemFigures same = ReceiveSystemOf(in);
  EXPECT_NEAR(*same.gOverTFromSunDbPerK, same.gOverTDbPerK, 1e-9L);
  EXPECT_NEAR(*same.efficiencyFromSun, 0.6L, 1e-9L);
}

// Ruze: a surface of lambda / 16 RMS loses exp(-(4 pi / 16)^2) = exp(-0.617), 2.68 dB; the mesh's
// loss adds in dB; the feed loss L refers the receiver to the feed as (L - 1) 290 + L T_rx;
// the mesh's ground noise, given for 290 K, scales with the ground's temperature.
TEST(ReceiveSystem, SurfaceMeshAndFeedLossesAsTheLawsGive) {
  ReceiveSystemInputs in = Station(10.0L, 1.0L, 1.0L, 100, 6);
  const ReceiveSystemFigures ideal = ReceiveSystemOf(in);
  in.surfaceRmsMm = 0.299792458L / 10.0L * 1000.0L / 16.0L;
  in.meshGainLossDb = 0.5L;
  in.feedLossDb = 3.0103L;  // a ratio of 2
  in.meshGroundNoiseK = 2.9L;
  in.groundK = 145.0L;
  const ReceiveSystemFigures lossy = ReceiveSystemOf(in);
  EXPECT_NEAR(lossy.ruzeLossDb, 2.679L, 0.001L);
  EXPECT_NEAR(ideal.gainDbi - lossy.gainDbi, 2.679L + 0.5L, 0.001L);
  const Real receiverK = 290.0L * (std::pow(10.0L, 0.1L) - 1);
  EXPECT_NEAR(lossy.receiverAtFeedK, 290.0L + 2 * receiverK, 0.01L);
  EXPECT_NEAR(lossy.antennaTempK, 0.9L * 6 + 0.1L * 145 + 1.45L, 1e-9L);
}

// A beam much wider than the sun takes in all of its flux; one as wide as the disc about 72 %
// (x = ln 2: (1 - 1/2) / ln 2); a beam narrower than the moon sees its whole 210 K.
TEST(ReceiveSystem, BeamCorrectionsAtTheirLimits) {
  ReceiveSystemInputs in = Station(1.296L, 1.0L, 0.5L, 100, 5);
  in.beamwidth3DbDeg = 60.0L;
  EXPECT_NEAR(ReceiveSystemOf(in).sunBeamFactor, 1.0L, 1e-4L);
  in.beamwidth3DbDeg = SunDiscDeg;
  EXPECT_NEAR(ReceiveSystemOf(in).sunBeamFactor, 0.5L / std::log(2.0L), 1e-9L);
  in.beamwidth3DbDeg = 0.01L;
  EXPECT_NEAR(ReceiveSystemOf(in).moonRiseK, MoonBrightnessK, 1e-6L);
}

// The zenith sky lies between the cosmic background and the published clear-sky curves:
// about 5 to 7 K from 1 to 10 GHz, the galaxy's share falling and the air's rising.
TEST(ReceiveSystem, ZenithSkyAcrossTheMicrowaveBands) {
  for (const Real ghz : {1.296L, 2.32L, 3.4L, 5.76L, 10.368L}) {
    SCOPED_TRACE(ghz);
    EXPECT_GT(ZenithSkyTempK(ghz), 5.0L);
    EXPECT_LT(ZenithSkyTempK(ghz), 7.0L);
  }
  EXPECT_GT(ZenithSkyTempK(0.432L), 15.0L);                         // the galaxy dominates at UHF
  EXPECT_GT(ZenithSkyTempK(24.048L), ZenithSkyTempK(10.368L) + 3);  // water vapour
}

}  // namespace
