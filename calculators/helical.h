// SPDX-License-Identifier: GPL-2.0-or-later
// The axial-mode helical antenna.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the last computation of the helix gave; the ten values of rows 18..27 follow the turns
// and the gain (one of them typed, the other found from it).
struct HelicalResults {
  float frequencyGhz;
  float turns;
  float gainDbi;
  float conductorDiameterMm;
  float insideDiameterMm;  // of the turns
  float turnSpacingMm;     // centre to centre
  float groundPlaneDiameterMm;
  float groundPlaneSpacingMm;  // GS, the ground plane to the first turn
  float lengthMm;              // A to B, along the axis
  float conductorLengthMm;     // the wire for the turns and the lead to the ground plane
  float beamwidthDeg;          // -3 dB
  float lowFrequencyGhz, highFrequencyGhz;  // where the gain is 1 dB down
  float feedImpedanceOhm;
  // The winding's hand, and so the circular sense it radiates along its axis: right-hand
  // unless H on the page chose left.
  bool rightHanded = true;
  bool operator==(const HelicalResults&) const = default;
};
const HelicalResults& LastHelicalResults();
// The heading and rows 18..27 of the page's result list, as the design-data file holds them.
std::vector<std::string> HelicalResultList(const HelicalResults& results);

// The gain (dBi) the page predicts for a number of turns; it rises with the turns up to
// about 44 turns, beyond any the page holds.
float HelixGainDbi(float turns);

void CalcHelical();
void ResetHelical();

// The hand the page winds the helix: right as the page first shows it; H turns it over.
bool HelixRightHanded();
void ActOnHelicalKey(uint8_t ch, uint8_t scan);
