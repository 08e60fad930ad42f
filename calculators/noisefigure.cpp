// SPDX-License-Identifier: GPL-2.0-or-later
#include "calculators/noisefigure.h"

#include <cmath>
#include <cstdint>

#include "calc/format.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/mesh.h"
#include "calculators/noisefigure_diagram.h"
#include "screen/text.h"

long double TempToNoiseFigure(long double kelvin) {
  float t = (float)kelvin;
  if (t < 0.0f) t = 0.0f;
  return (float)(std::log((long double)t / 290.0f + 1.0f) * 4.342944622L);
}

void CalcNoiseFigure() {
  if (FirstDraw) DrawNoiseFigureDiagram();
  // Rows 20..26 hold ParamValue[32..38]; their limits are entries 30..36.
  float th = ParamValue[32];
  SetFieldLimits(21, ParamMin[31], (float)((long double)0.8f * th));
  float tc = ParamValue[33];

  float g = (float)DbToRatio(ParamValue[35]);
  float trx = (float)((DbToRatio(ParamValue[38]) - 1.0f) * 290.0f / g);
  float tmax = (float)((th - 1.0232923L * tc) / 0.0232923L - trx);
  if (tmax <= 0.0f) {
    trx = 0.0f;
    ParamValue[38] = 0.0f;
  }
  if (tmax > 2610.0f) tmax = 2610.0f;
  SetFieldLimits(24, 0.0f, (float)TempToNoiseFigure(tmax));

  // Tsys is measured at the input of cable C1: Tsys = Tc1 + loss x (TL + Trx). The
  // amplifier and the receiver behind it are therefore referred through the cable's loss.
  float loss = (float)DbToRatio(ParamValue[36]);
  float tc1 = (float)((loss - 1.0f) * ((long double)ParamValue[37] + 273.0f));
  float lc1 = (float)TempToNoiseFigure(tc1);
  long double hotSum = (long double)th + tc1 + (long double)loss * trx;
  long double coldSum = (long double)tc + tc1 + (long double)loss * trx;
  SetFieldLimits(22, ParamMin[32], (float)(std::log(hotSum / coldSum) * 4.342944622L));

  float y = (float)DbToRatio(ParamValue[34]);
  float tsys = (float)((th - (long double)y * tc) / ((long double)y - 1.0f));
  long double atAmplifier = ((long double)tsys - tc1) / loss;
  float nmax = (float)TempToNoiseFigure(atAmplifier * g);
  if (nmax > 30.0f) nmax = 30.0f;
  SetFieldLimits(26, 0.0f, nmax);

  float nsys = (float)TempToNoiseFigure(tsys);
  float nl = (float)TempToNoiseFigure(atAmplifier - trx);
  float tl = (float)((DbToRatio(nl) - 1.0f) * 290.0f);

  const float values[7] = {lc1, tc1, tsys, nsys, tl, nl, trx};
  for (int row = 21; row <= 27; ++row)
    DrawText(30, row, FormatValue(values[row - 21], NoiseFigureResultModes[row - 21]));
}
