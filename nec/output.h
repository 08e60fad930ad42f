// SPDX-License-Identifier: GPL-2.0-or-later
// What a run prints that the pattern screen reads: the input impedance at each frequency
// and the points of the radiation patterns, as nec2c lays its output out.
#pragma once
#include <string>
#include <vector>

#include "nec/wire_model.h"
#include "pc/result.h"

struct NecImpedance {
  float frequencyMhz;
  float resistanceOhm, reactanceOhm;
};

enum class NecSense { Linear, Right, Left };

struct NecPatternPoint {
  float thetaDeg, phiDeg;
  float totalGainDbi;
  // The polarisation ellipse: minor over major axis (0 linear, 1 circular) and its sense.
  float axialRatio;
  NecSense sense;
  // The far field's theta and phi parts (V/m at the program's range, phases in degrees).
  float eThetaVPerM, eThetaPhaseDeg, ePhiVPerM, ePhiPhaseDeg;
};

struct NecOutput {
  std::vector<NecImpedance> impedances;  // in the order computed: sweep, design, trials
  std::vector<NecPatternPoint> pattern;  // the cuts' points (not the whole sphere's)
  // The power gain averaged over the whole sphere, as a ratio: 1 for a lossless antenna
  // whose input power the method got right. 0 when the run did not ask for it.
  float averagePowerGain = 0.0f;
};

// Reads the output text (that of one deck, or of the decks of a run split into parts, joined
// in order). A failure when it holds not what the deck of `run` asks for (one
// impedance per frequency of the sweep and one at the design frequency, every point of the
// cuts and of the whole sphere, with its average, where asked, with finite numbers): its
// message says what is wrong and, for a line that cannot be read, on which line.
Expected<NecOutput> ParseNecOutput(const std::string& text, const NecRun& run);
