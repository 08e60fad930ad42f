// SPDX-License-Identifier: GPL-2.0-or-later
#include "radiation/receive_system.h"

#include <cmath>

namespace {

constexpr Real BoltzmannJPerK = 1.380649e-23L;
constexpr Real WattsPerSfu = 1e-22L;  // one solar flux unit, per m^2 and Hz
constexpr Real MetresPerGigahertz = 0.299792458L;
constexpr Real Ln2 = 0.693147180559945309417L;

// The zenith sky's parts. The cosmic background (Fixsen 2009); the galaxy's coldest regions
// at 408 MHz and their synchrotron spectrum, T proportional to f^-2.7 (the 408 MHz all-sky
// survey of Haslam et al. 1982); the air's zenith attenuation in a standard atmosphere with
// 7.5 g/m^3 of water vapour, oxygen nearly flat from 1 to 15 GHz and water vapour rising as f^2
// below its 22 GHz line, at the air's effective temperature (ITU-R P.676 and P.372).
constexpr Real CosmicBackgroundK = 2.725L;
constexpr Real GalaxyAt408MhzK = 20.0L;
constexpr Real GalaxyReferenceGhz = 0.408L;
constexpr Real GalaxySpectralIndex = 2.7L;
constexpr Real OxygenZenithDb = 0.040L;
constexpr Real WaterZenithDbAt10Ghz = 0.015L;
constexpr Real AirEffectiveTempK = 275.0L;

Real DbToPower(Real db) { return std::pow(10.0L, db / 10.0L); }
Real PowerToDb(Real ratio) { return 10.0L * std::log10(ratio); }

// The share of a uniformly bright disc of diameter discDeg that a Gaussian beam of -3 dB
// width beamDeg takes in, against a beam much wider than the disc.
Real DiscFactor(Real discDeg, Real beamDeg) {
  const Real x = Ln2 * std::pow(discDeg / beamDeg, 2);
  return x < 1e-12L ? 1.0L : (1.0L - std::exp(-x)) / x;
}

}  // namespace

Real ZenithSkyTempK(Real frequencyGhz) {
  const Real galaxy =
      GalaxyAt408MhzK * std::pow(frequencyGhz / GalaxyReferenceGhz, -GalaxySpectralIndex);
  const Real airDb = OxygenZenithDb + WaterZenithDbAt10Ghz * std::pow(frequencyGhz / 10.0L, 2);
  const Real air = AirEffectiveTempK * (1.0L - 1.0L / DbToPower(airDb));
  return CosmicBackgroundK + galaxy + air;
}

ReceiveSystemFigures ReceiveSystemOf(const ReceiveSystemInputs& in) {
  ReceiveSystemFigures out{};
  const Real lambdaM = MetresPerGigahertz / in.frequencyGhz;
  const Real uniform = std::pow(Pi * in.diameterM / lambdaM, 2);
  const Real surface = std::pow(4.0L * Pi * in.surfaceRmsMm / 1000.0L / lambdaM, 2);
  const Real ruze = std::exp(-surface);
  const Real mesh = 1.0L / DbToPower(in.meshGainLossDb);
  const Real gain = in.apertureEfficiency * uniform * ruze * mesh;
  out.gainDbi = PowerToDb(gain);
  out.ruzeLossDb = -PowerToDb(ruze);
  out.meshLossDb = in.meshGainLossDb;

  // The mesh's ground noise is given for a 290 K ground: it scales with the ground's.
  const Real meshNoise = in.meshGroundNoiseK * in.groundK / ReferenceTempK;
  out.antennaTempK = in.spillover * in.skyK + (1.0L - in.spillover) * in.groundK + meshNoise;
  const Real loss = DbToPower(in.feedLossDb);
  out.receiverAtFeedK = (loss - 1.0L) * ReferenceTempK + loss * in.receiverTempK;
  out.systemTempK = out.antennaTempK + out.receiverAtFeedK;
  out.gOverTDbPerK = PowerToDb(gain / out.systemTempK);

  // A source of flux S gives an antenna of effective area A = G lambda^2 / (4 pi) the noise
  // temperature S A / (2 k): one polarisation of the unpolarised sun.
  const Real perSfu = WattsPerSfu * lambdaM * lambdaM / (8.0L * Pi * BoltzmannJPerK);
  out.sunBeamFactor = DiscFactor(SunDiscDeg, in.beamwidth3DbDeg);
  out.sunRiseK = in.solarFluxSfu * perSfu * gain * out.sunBeamFactor;
  out.sunNoiseDb = PowerToDb(1.0L + out.sunRiseK / out.systemTempK);
  const Real moonX = Ln2 * std::pow(MoonDiscDeg / in.beamwidth3DbDeg, 2);
  out.moonRiseK = MoonBrightnessK * (1.0L - std::exp(-moonX));
  out.moonNoiseDb = PowerToDb(1.0L + out.moonRiseK / out.systemTempK);

  if (in.measuredSunNoiseDb && *in.measuredSunNoiseDb > 0) {
    const Real rise = DbToPower(*in.measuredSunNoiseDb) - 1.0L;
    const Real gOverT = rise / (in.solarFluxSfu * perSfu * out.sunBeamFactor);
    out.gOverTFromSunDbPerK = PowerToDb(gOverT);
    out.efficiencyFromSun = gOverT * out.systemTempK / (uniform * ruze * mesh);
  }
  return out;
}
