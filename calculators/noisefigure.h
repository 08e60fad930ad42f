// SPDX-License-Identifier: GPL-2.0-or-later
// Noise figure from a hot/cold Y-factor measurement.
#pragma once

#include <string>
#include <vector>

#include "calc/maths.h"

// What the last computation gave for the measurement of the page, in the order of rows 21..27.
struct NoiseFigureResults {
  float cableLossDb;  // C1's effective loss, as a noise figure
  float cableTempK;   // C1's effective loss temperature
  float systemTempK;  // at the input of cable C1
  float systemNoiseFigureDb;
  float lnaTempK;
  float lnaNoiseFigureDb;
  float receiverTempK;  // the receiver's contribution, referred to the amplifier's input
  bool operator==(const NoiseFigureResults&) const = default;
};
const NoiseFigureResults& LastNoiseFigureResults();
// The heading and rows 21..27 of the page's result list, as the design-data file holds them.
std::vector<std::string> NoiseFigureResultList(const NoiseFigureResults& results);

void CalcNoiseFigure();
void ResetNoiseFigure();
Real TempToNoiseFigure(Real kelvin);
