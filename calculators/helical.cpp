// SPDX-License-Identifier: GPL-2.0-or-later
// The axial-mode helix: the gain from a number of turns, or the number of turns for a wanted
// gain, then its construction and performance figures.
#include "calculators/helical.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "calc/format.h"
#include "calc/maths.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/helical_sketch.h"
#include "calculators/result_list.h"
#include "pc/fault.h"
#include "screen/text.h"

namespace {

constexpr Real TurnLength = 3.2216530f;    // wire length of one turn per unit of mean diameter
constexpr Real PitchTangent = 0.2271944f;  // tan 12.8 degrees
constexpr float GainTurnFactor = 0.975793f;
constexpr float BeamTurnFactor = 1.024808f;
constexpr Real DecibelsPerNeper = TenOverLn10Extended;
constexpr int16_t GainRow = 26;

// Circumference C and turn spacing S in wavelengths, and r = sqrt N, for N turns.
struct HelixShape {
  float r, c, s;
};

HelixShape ShapeFor(float n) {
  HelixShape h;
  h.r = static_cast<float>(std::sqrt(static_cast<Real>(n)));
  h.c = static_cast<float>(1.165L - (n - 5.0L) * 0.00314L);
  h.s = static_cast<float>(PitchTangent * h.c);
  return h;
}

float PredictedGain(const HelixShape& h, float n) {
  const float product =
      static_cast<float>(8.3L * Power(h.c, static_cast<float>(std::sqrt(n + 2.0L) - 1.0L)) *
                         Power(static_cast<float>(static_cast<Real>(n) * h.s), 0.8f) *
                         Power(GainTurnFactor, static_cast<float>(h.r / 2.0L)));
  return static_cast<float>(std::log(static_cast<Real>(product)) * DecibelsPerNeper);
}

struct ResultLine {
  const char* label;
  NumberFormat format;
};

// Rows 18..27: the label at one column, the value at the other.
constexpr uint8_t LabelColumn = 9, ResultColumn = 26;
// clang-format off
const ResultLine ResultLines[10] = {
    {"Inside diameter ", MmFormat},          {"Turn c-c spacing", MmFormat},
    {"Ground plane dia", MmFormat},          {"G.P. Spacing GS ", MmFormat},
    {"Length A to B   ", MmFormat},          {"Conductor length", MmFormat},
    {"-3 dB beamwidth ", Coarse(DegreesFormat)}, {"Low -1dB gain   ", GhzFormat},
    {"High -1dB gain  ", GhzFormat},         {"Approx feed Zo  ", Coarse(OhmFormat)}};
// clang-format on

HelicalResults Results;
bool RightHanded = true;

// King and Wong's fits to measured uniform helices ("Characteristics of 1 to 8 wavelength
// uniform helical antennas", IEEE Trans. Antennas Propag. AP-28, 1980, as Kraus's Antennas
// quotes them): the half-power beamwidth
//   61.5 (2N / (N + 5))^0.6 / (C^(sqrt(N)/4) (N S)^0.7), times the pitch's BeamTurnFactor,
// and the band over which the gain stays within G/Gp of its peak,
//   f_high / f_low = 1.07 (0.91 / (G/Gp))^(4 / (3 sqrt N));
// at 1 dB, G/Gp = 10^-0.1 and G/Gp / 0.91 = 0.8729. The page puts the band's ends about the
// design frequency as 1.04 below and 1.03 above (1.04 x 1.03 = 1.07) and shares the exponent
// 3 : 1 between them: that split is the page's own, with no published source.
constexpr Real KingWongBeamwidthDeg = 61.5L;
constexpr float OneDbGainBand = 0.8729f;
constexpr Real BandBelow = 1.04L, BandAbove = 1.03L;
// Kraus's terminal resistance of the axial-mode helix fed at its end, 140 C ohms for
// 0.8 < C < 1.2 (Kraus, Antennas, from his measurements).
constexpr Real KrausOhmsPerWavelength = 140.0L;

void ComputeResults(const HelixShape& h, float n) {
  const Real lambda = WavelengthMm;
  const Real conductor = ParamValue[HelixConductorParam];
  const Real f = ParamValue[HelixFrequencyParam];
  const float inside = static_cast<float>(h.c * lambda / Pi - conductor);
  const float spacing = static_cast<float>(h.s * lambda);
  const float beamwidth = static_cast<float>(
      KingWongBeamwidthDeg * Power(static_cast<float>(2.0L * n / (n + 5.0L)), 0.6f) /
      (Power(h.c, static_cast<float>(h.r / 4.0L)) *
       Power(static_cast<float>(n * static_cast<Real>(spacing) / lambda), 0.7f)) *
      Power(BeamTurnFactor, static_cast<float>(h.r / 4.0L)));
  HelicalResults& r = Results;
  r.frequencyGhz = ParamValue[HelixFrequencyParam];
  r.turns = n;
  r.gainDbi = ParamValue[HelixGainParam];
  r.conductorDiameterMm = ParamValue[HelixConductorParam];
  r.insideDiameterMm = inside;
  r.turnSpacingMm = spacing;
  r.groundPlaneDiameterMm = static_cast<float>(lambda);
  r.groundPlaneSpacingMm = static_cast<float>(lambda / 8.0L);
  r.lengthMm = static_cast<float>(static_cast<Real>(spacing) * n);
  r.conductorLengthMm = static_cast<float>((inside + conductor) * TurnLength * n + lambda / 8.0L);
  r.beamwidthDeg = beamwidth;
  r.lowFrequencyGhz =
      static_cast<float>(Power(OneDbGainBand, static_cast<float>(1.0L / h.r)) * f / BandBelow);
  r.highFrequencyGhz = static_cast<float>(
      Power(OneDbGainBand, static_cast<float>(1.0L / (-3.0L * h.r))) * f * BandAbove);
  r.feedImpedanceOhm = static_cast<float>(KrausOhmsPerWavelength * h.c);
  r.rightHanded = RightHanded;
}

using ResultRows = std::array<float, 10>;

ResultRows Rows(const HelicalResults& r) {
  return {r.insideDiameterMm, r.turnSpacingMm,     r.groundPlaneDiameterMm, r.groundPlaneSpacingMm,
          r.lengthMm,         r.conductorLengthMm, r.beamwidthDeg,          r.lowFrequencyGhz,
          r.highFrequencyGhz, r.feedImpedanceOhm};
}

}  // namespace

const HelicalResults& LastHelicalResults() { return Results; }

std::vector<std::string> HelicalResultList(const HelicalResults& results) {
  std::vector<std::string> lines = {
      ResultListLine(LabelColumn, {{HelicalDataHeading.col, HelicalDataHeading.text}})};
  const ResultRows rows = Rows(results);
  for (int i = 0; i < 10; ++i) {
    lines.push_back(
        ResultListLine(LabelColumn, {{LabelColumn, ResultLines[i].label},
                                     {ResultColumn, FormatValue(rows[i], ResultLines[i].format)}}));
  }
  return lines;
}

void ResetHelical() {
  Results = {};
  RightHanded = true;
}

bool HelixRightHanded() { return RightHanded; }

// H winds the helix the other hand: the sketch, the results and every output follow.
void ActOnHelicalKey(uint8_t ch, uint8_t) {
  if (ch != 'H') return;
  RightHanded = !RightHanded;
  FirstDraw = true;
}

float HelixGainDbi(float turns) { return PredictedGain(ShapeFor(turns), turns); }

void CalcHelical() {
  const Real lambda = WavelengthMm;
  SetFieldLimits(25, static_cast<float>(lambda * 0.004L), static_cast<float>(lambda / 50.0L));

  const bool gainMode = CurrentRow == GainRow;
  const Real target = ParamValue[HelixGainParam];
  if (gainMode) {
    ParamValue[HelixTurnsParam] =
        static_cast<float>(Power(static_cast<float>(target / 15.0L), 4.0f) * 15.0L);
  }

  // The wanted gain is reached by scaling the turns by the square of the gain shortfall. The
  // predicted gain peaks near 18.03 dBi (about 44 turns), above any gain the page can hold,
  // so the search always settles: within 26 rounds from 10 to 17.9 dBi.
  HelixShape shape;
  for (;;) {
    const float n = ParamValue[HelixTurnsParam];
    shape = ShapeFor(n);
    const float g = PredictedGain(shape, n);
    // A fault ends the run here: a NaN gain never settles the search.
    const float searched[2] = {n, g};
    PcCheckValues(searched, 2);
    if (!gainMode) {
      ParamValue[HelixGainParam] = g;
      break;
    }
    const Real ratio = g / target;
    ParamValue[HelixTurnsParam] = static_cast<float>((target / g) * (target / g) * n);
    if (ratio > 0.9998L && ratio < 1.0002L) break;
  }

  ComputeResults(shape, ParamValue[HelixTurnsParam]);
  const HelicalResults& r = Results;
  const float rows[10] = {r.insideDiameterMm,     r.turnSpacingMm,   r.groundPlaneDiameterMm,
                          r.groundPlaneSpacingMm, r.lengthMm,        r.conductorLengthMm,
                          r.beamwidthDeg,         r.lowFrequencyGhz, r.highFrequencyGhz,
                          r.feedImpedanceOhm};
  for (int i = 0; i < 10; ++i) {
    const int16_t row = static_cast<int16_t>(18 + i);
    DrawText(26, row, FormatValue(rows[i], ResultLines[i].format));
    if (FirstDraw) DrawText(9, row, ResultLines[i].label);
  }
}
