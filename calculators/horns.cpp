// SPDX-License-Identifier: GPL-2.0-or-later
#include "calculators/horns.h"

#include <array>
#include <cmath>

#include "calc/format.h"
#include "calc/maths.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "calculators/hornsketch.h"
#include "calculators/result_list.h"
#include "calculators/waveguides.h"
#include "pc/fault.h"
#include "screen/text.h"

namespace {

// Turns a wanted gain into the dimensions of a horn, keeps the figures, and formats them for the
// page and the design-data file. A design first sizes the aperture, then lets an apex search find
// the length that gives the intended phase error, and derives slants, angles, beamwidths and gain
// from that into Pyramidal or Conical. RowsOf puts either result into the common order of rows
// 18..27, and RowText formats those rows for screen and file alike. The lists and getters only
// read the stored results, which are zero until a design has run.
PyramidalHornResults Pyramidal;
ConicalHornResults Conical;

constexpr float ConicalLossTerms[4] = {0.8037581f, -0.9859142f, 19.893229f, -8.033082f};

constexpr int16_t FirstResultRow = 18, LastResultRow = 27;
constexpr uint8_t ResultColumn = 20;
// The formats of rows 18..27; the pyramidal horn's row 21 is a length.
constexpr NumberFormat ResultFormats[10] = {MmFormat,
                                            MmFormat,
                                            MmFormat,
                                            DegreesFormat,
                                            MmFormat,
                                            MmFormat,
                                            Coarse(DegreesFormat),
                                            Coarse(DegreesFormat),
                                            DbiFormat,
                                            DegreesFormat};

// The optimum-gain horns' mouths. An optimum horn (the flare that gives the most gain for its
// length) has an aperture efficiency of about 51 % (Balanis, Antenna Theory, the optimum
// pyramidal and conical horns): G = 10 log10(0.51 x 4 pi A B / lambda^2), 8.1 dB over
// 10 log10(A B / lambda^2), and for a round mouth of diameter d,
// G = 20 log10(d / lambda) + 10 log10(0.52 pi^2) = 20 log10(d / lambda) + 7.1.
constexpr float OptimumHornDb = 7.1f;
// The pyramidal mouth's H-plane width A takes OptimumHornDb and its E-plane height B 9.02 dB
// (together 16.12 = 2 x 8.06), so that A / B = 10^(1.92 / 20) = 1.25, near the sqrt(3 / 2) of
// an optimum horn's two flares of one length.
constexpr Real PyramidalHeightDb = 9.02L;
// Below the gain field's upper limit, the mouth turns squarer by ((Gmax - G) / 25)^2 dB on
// each side: an empirical fit of the page's own to its smaller horns, with no published
// source.
constexpr float SquarerPerDb = 25.0f;

// Every named value is kept as a Single before it is used again.
Real Single(Real x) { return static_cast<float>(x); }
Real Sq(Real x) { return x * x; }

void DesignPyramidalHorn() {
  WaveguideName(CurrentWaveguide);
  DrawText(1, 10, ScreenText);

  const Real lambda = WavelengthMm;
  const Real g = ParamValue[PyramidalGainParam], w = ParamValue[PyramidalWidthParam],
             h = ParamValue[PyramidalHeightParam];
  // The upper limit of the gain field.
  const Real q = Single(Sq(std::fabs(ParamMax[HornGainLimit] - g) / SquarerPerDb));
  const Real a = Single(std::exp((g - OptimumHornDb + q) / TwentyOverLn10));
  const Real b = Single(std::exp((g - PyramidalHeightDb - q) / TwentyOverLn10));
  const Real hw = Single(a * lambda);
  const Real eh = Single(b * lambda);
  const HornApex apex = PyramidalApex(ParamValue[PyramidalGainParam], eh, WavelengthMm);
  const Real t = apex.Length;
  const Real al = Single((1 - h / eh) * t);
  const Real al2 = Single(al * al);
  const Real lh = Single(std::sqrt(Sq((hw - w) / 2) + al2) * (hw / (hw - w)));
  const Real rh = Single(std::sqrt(lh * lh - Sq(hw / 2)));
  const Real dw = Single(Sq(hw - w) / 4);

  PyramidalHornResults& r = Pyramidal;
  r.frequencyGhz = ParamValue[PyramidalFrequencyParam];
  r.requiredGainDbi = ParamValue[PyramidalGainParam];
  r.guideWidthMm = ParamValue[PyramidalWidthParam];
  r.guideHeightMm = ParamValue[PyramidalHeightParam];
  r.axialLengthMm = al;
  r.apertureWidthMm = hw;
  r.apertureHeightMm = eh;
  r.gainDbi = (std::log(hw * eh / (lambda * lambda)) * TenOverLn10 + 9.113L) -
              (std::exp(((lh - rh) / lambda) * std::log(9.45L)) - 1.306f);
  r.phaseErrorDeg = (lh - rh) / lambda * 360;
  r.slantS1Mm = std::sqrt(Sq(eh - h) / 4 + al2);
  r.slantS2Mm = std::sqrt(al2 + dw);
  r.cornerLengthMm = std::sqrt(Sq(r.slantS1Mm) + dw);
  r.hPlaneBeamwidthDeg = 70.0f / a;
  r.ePlaneBeamwidthDeg = 51 / b;
}

void DesignConicalHorn() {
  const Real lambda = WavelengthMm;
  SetFieldLimits(24, Single(lambda / 1.706f), Single(lambda / 1.306f));
  const Real dwg = ParamValue[ConicalGuideParam], g = ParamValue[ConicalGainParam];
  const Real d = Single(lambda * std::exp((g - OptimumHornDb) / TwentyOverLn10));
  const HornApex apex = ConicalApex(d, WavelengthMm);
  const Real l = apex.Length, s = apex.Slant;
  const Real phase = Single(d * d / (8 * lambda * s));
  Real loss = 0;
  for (int i = 0; i <= 3; ++i) {
    loss = Single(std::exp(i * std::log(phase)) * ConicalLossTerms[i] + loss);
  }

  ConicalHornResults& r = Conical;
  r.frequencyGhz = ParamValue[ConicalFrequencyParam];
  r.requiredGainDbi = ParamValue[ConicalGainParam];
  r.guideDiameterMm = ParamValue[ConicalGuideParam];
  r.apexLengthMm = l;
  r.diameterMm = d;
  r.slantS2Mm = s;
  r.gainDbi = std::log(Pi * d / lambda) * TwentyOverLn10 - loss;
  r.developedAngleDeg = 180 * d / s;
  r.axialLengthMm = (1 - dwg / d) * l;
  r.slantS1Mm = r.axialLengthMm / l * s;
  r.flareAngleDeg = std::atan((d / 2) / l) * DegreesPerRadian * 2;
  r.hPlaneBeamwidthDeg = 70.0f * lambda / d;
  r.ePlaneBeamwidthDeg = 60 * lambda / d;
}

// The values of rows 18..27.
using ResultRows = std::array<float, 10>;

// The order must match HornResultLabel and ResultModes, which are looked up by the same row
// number.
ResultRows RowsOf(const PyramidalHornResults& r) {
  return {r.axialLengthMm, r.apertureWidthMm, r.apertureHeightMm,   r.cornerLengthMm,
          r.slantS1Mm,     r.slantS2Mm,       r.hPlaneBeamwidthDeg, r.ePlaneBeamwidthDeg,
          r.gainDbi,       r.phaseErrorDeg};
}

ResultRows RowsOf(const ConicalHornResults& r) {
  return {r.axialLengthMm, r.apexLengthMm, r.diameterMm,         r.developedAngleDeg,
          r.slantS1Mm,     r.slantS2Mm,    r.hPlaneBeamwidthDeg, r.ePlaneBeamwidthDeg,
          r.gainDbi,       r.flareAngleDeg};
}

// The pyramidal horn's row 21 is a length.
std::string RowText(const ResultRows& rows, int16_t row, bool conical) {
  const NumberFormat format =
      row == 21 && !conical ? MmFormat : ResultFormats[row - FirstResultRow];
  return FormatValue(rows[row - FirstResultRow], format);
}

void ShowHornResults(const ResultRows& rows, bool conical) {
  for (int16_t j = FirstResultRow; j <= LastResultRow; ++j) {
    DrawText(ResultColumn, j, RowText(rows, j, conical));
  }
}

// The heading and the rows as the page shows them, from the labels' column on.
std::vector<std::string> ResultList(const ResultRows& rows, bool conical) {
  std::vector<std::string> lines = {
      ResultListLine(HornLabelColumn, {{HornDataHeading.col, HornDataHeading.text}})};
  for (int16_t j = FirstResultRow; j <= LastResultRow; ++j) {
    lines.push_back(ResultListLine(HornLabelColumn, {{HornLabelColumn, HornResultLabel(conical, j)},
                                                     {ResultColumn, RowText(rows, j, conical)}}));
  }
  return lines;
}

// A fault inside a search ends the run here: a NaN never meets the end condition.
void EndSearchOnFault(Real a, Real b) {
  const float values[2] = {static_cast<float>(a), static_cast<float>(b)};
  PcCheckValues(values, 2);
}

}  // namespace

HornApex PyramidalApex(float g, float eh, float lambda) {
  const Real l = lambda, halfHeight = eh / 2.0L;
  Real t = Single(std::exp((g - 10.0L) / TenOverLn10) * l);
  Real s = Single(std::sqrt(t * t + Sq(halfHeight)));
  int passes = 0;
  do {
    // The correction is zero when the slant exceeds t by a quarter wavelength. Too small an excess
    // means the horn is too long, so t shrinks. For 20 dBi and an aperture height of 3.54
    // wavelengths, t starts at 10 wavelengths with an excess of 0.155, and the first pass brings
    // it to about 7.16.
    t = Single(t + (s - (l / 4 + t)) * t / l * 3);
    s = Single(std::sqrt(t * t + Sq(halfHeight)));
    EndSearchOnFault(t, s);
    // The end limit lies just under the 0.25 aimed at, because a search closing in from below
    // might never pass 0.25 itself. Only this lower side is tested.
    ++passes;
  } while (!((s - t) / l > 0.24995L));
  return {static_cast<float>(t), static_cast<float>(s), passes};
}

HornApex ConicalApex(float d, float lambda) {
  const Real l = lambda, radius = d / 2.0L;
  Real length = Single(Real(d) * d / (3 * l));
  Real s = Single(std::sqrt(length * length + Sq(radius)));
  int passes = 0;
  do {
    // The same scheme with 0.3822 as the aim and a limit slightly below it. A mouth 3 wavelengths
    // wide starts at length 3 with an excess of 0.354, and the first pass shortens it to about
    // 2.92.
    length = Single(length + length * (s - (0.3822f * l + length)) / l);
    s = Single(std::sqrt(length * length + Sq(radius)));
    EndSearchOnFault(length, s);
    ++passes;
  } while (!((s - length) / l > 0.3819f));
  return {static_cast<float>(length), static_cast<float>(s), passes};
}

void DesignOptimumPyramidalHorn() {
  // A configuration file may pair a guide with a frequency, width or height that do not
  // fit it; with a guide that fits, the aperture is always wider and higher than the guide.
  RepairPyramidalWaveguide();
  DesignPyramidalHorn();
  ShowHornResults(RowsOf(Pyramidal), false);
}

void DesignOptimumConicalHorn() {
  DesignConicalHorn();
  ShowHornResults(RowsOf(Conical), true);
}

// The reference is to the stored results themselves, so a later design or reset changes what its
// holder sees.
const PyramidalHornResults& LastPyramidalHornResults() { return Pyramidal; }
const ConicalHornResults& LastConicalHornResults() { return Conical; }

std::vector<std::string> PyramidalHornResultList(const PyramidalHornResults& results) {
  return ResultList(RowsOf(results), false);
}
std::vector<std::string> ConicalHornResultList(const ConicalHornResults& results) {
  return ResultList(RowsOf(results), true);
}

void ResetHorns() {
  Pyramidal = {};
  Conical = {};
}
