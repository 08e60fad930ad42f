// SPDX-License-Identifier: GPL-2.0-or-later
#include "calculators/noisefigure.h"

#include <cmath>
#include <cstdint>

#include "calc/format.h"
#include "calc/maths.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/noisefigure_diagram.h"
#include "screen/text.h"

namespace {

// Turns a measured ratio of hot to cold noise power into the noise temperatures and noise figures
// of the system and its amplifier. CalcNoiseFigure works from the system back to the amplifier,
// taking off the cable's and the receiver's shares, and narrows the limits of the input fields on
// the way. It keeps its figures in Results, from which the page is drawn; the file's list is built
// from results passed in, through the same RowText, so both show values alike.
NoiseFigureResults Results;

// The value of result row 21..27 as the page shows it.
std::string RowText(const NoiseFigureResults& r, int16_t row) {
  // Same order as the label and format tables; a row outside 21..27 would read past the array.
  const float rows[7] = {r.cableLossDb, r.cableTempK,       r.systemTempK,  r.systemNoiseFigureDb,
                         r.lnaTempK,    r.lnaNoiseFigureDb, r.receiverTempK};
  return FormatValue(rows[row - 21], NoiseFigureResultFormats[row - 21]);
}

}  // namespace

// Takes 290 K as the reference: 290 K gives 10 log10(2) = 3.01 dB. Negative temperatures count as
// 0 K and give 0 dB.
Real TempToNoiseFigure(Real kelvin) {
  float t = static_cast<float>(kelvin);
  if (t < 0.0f) t = 0.0f;
  return static_cast<float>(std::log(static_cast<Real>(t) / 290.0f + 1.0f) * TenOverLn10Extended);
}

void CalcNoiseFigure() {
  float th = ParamValue[NoiseHotParam];
  // Holding the cold temperature to 80% of the hot one keeps the two apart; equal temperatures
  // would give no ratio to measure.
  SetFieldLimits(21, ParamMin[NoiseColdLimit], static_cast<float>(static_cast<Real>(0.8f) * th));
  float tc = ParamValue[NoiseColdParam];

  float g = static_cast<float>(DbToRatio(ParamValue[NoiseLnaGainParam]));
  // Dividing by the gain refers the receiver's noise to the amplifier's input: 10 dB is 2610 K,
  // which behind 20 dB of gain counts as 26.1 K.
  float trx = static_cast<float>((DbToRatio(ParamValue[NoiseReceiverNfParam]) - 1.0f) * 290.0f / g);
  // The same formula as tsys below, with 1.0232923 (0.1 dB) in place of y, less the receiver's
  // share.
  float tmax = static_cast<float>((th - 1.0232923L * tc) / 0.0232923L - trx);
  if (tmax <= 0.0f) {
    trx = 0.0f;
    ParamValue[NoiseReceiverNfParam] = 0.0f;
  }
  // 2610 K corresponds to 10 dB, the highest limit this field can get.
  if (tmax > 2610.0f) tmax = 2610.0f;
  SetFieldLimits(24, 0.0f, static_cast<float>(TempToNoiseFigure(tmax)));

  // Tsys is measured at the input of cable C1: Tsys = Tc1 + loss x (TL + Trx). The
  // amplifier and the receiver behind it are therefore referred through the cable's loss.
  float loss = static_cast<float>(DbToRatio(ParamValue[NoiseCableLossParam]));
  // Adding 273 turns the cable's temperature into kelvin. A loss of 0.5 dB at 17 degrees gives
  // 0.122 x 290 = 35.4 K.
  float tc1 = static_cast<float>((loss - 1.0f) *
                                 (static_cast<Real>(ParamValue[NoiseCableTempParam]) + 273.0f));
  float lc1 = static_cast<float>(TempToNoiseFigure(tc1));
  // The sums leave the amplifier's own noise out, so their ratio is the largest Y factor a
  // noiseless amplifier could give. It has to become the limit before y is read.
  Real hotSum = static_cast<Real>(th) + tc1 + static_cast<Real>(loss) * trx;
  Real coldSum = static_cast<Real>(tc) + tc1 + static_cast<Real>(loss) * trx;
  SetFieldLimits(22, ParamMin[NoiseYFactorLimit],
                 static_cast<float>(std::log(hotSum / coldSum) * TenOverLn10Extended));

  float y = static_cast<float>(DbToRatio(ParamValue[NoiseYFactorParam]));
  // With 290 K hot, 10 K cold and y = 5, this is (290 - 50) / 4 = 60 K. y must be above 1.
  float tsys = static_cast<float>((th - static_cast<Real>(y) * tc) / (static_cast<Real>(y) - 1.0f));
  Real atAmplifier = (static_cast<Real>(tsys) - tc1) / loss;
  // The receiver's noise figure at which it alone would account for all the noise at the
  // amplifier.
  float nmax = static_cast<float>(TempToNoiseFigure(atAmplifier * g));
  if (nmax > 30.0f) nmax = 30.0f;
  SetFieldLimits(26, 0.0f, nmax);

  float nsys = static_cast<float>(TempToNoiseFigure(tsys));
  float nl = static_cast<float>(TempToNoiseFigure(atAmplifier - trx));
  // Derived from nl rather than from the difference itself, so a negative difference that gave 0
  // dB gives 0 K here too.
  float tl = static_cast<float>((DbToRatio(nl) - 1.0f) * 290.0f);

  Results = {lc1, tc1, tsys, nsys, tl, nl, trx};
  for (int16_t row = 21; row <= 27; ++row)
    DrawText(NoiseFigureValueColumn, row, RowText(Results, row));
}

const NoiseFigureResults& LastNoiseFigureResults() { return Results; }

std::vector<std::string> NoiseFigureResultList(const NoiseFigureResults& results) {
  std::vector<std::string> lines = {
      ResultListLine(NoiseFigureLabelColumn, {{SystemDataHeading.col, SystemDataHeading.text}})};
  for (int16_t row = 21; row <= 27; ++row) {
    lines.push_back(ResultListLine(NoiseFigureLabelColumn,
                                   {{NoiseFigureLabelColumn, NoiseFigureLabels[row - 21]},
                                    {NoiseFigureValueColumn, RowText(results, row)}}));
  }
  return lines;
}

void ResetNoiseFigure() { Results = {}; }
