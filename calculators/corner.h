// SPDX-License-Identifier: GPL-2.0-or-later
// The corner reflector.
#pragma once
#include <cstdint>
#include <string>

void CalcCornerReflector();
void ActOnCornerKey(uint8_t ch, uint8_t scan);
// What the last computation gave for the design chosen, shown in rows 17..25 of the box.
struct CornerResults {
  float frequencyGhz;
  float dipoleLengthDMm;  // D
  float heightHMm;        // H, across the open side of the Vee
  float spacingSMm;       // S, the dipole to the apex
  float lengthLMm;        // L, of the panels from the apex
  float widthWMm;         // W, of the panels along the dipole
  float minimumSMm, maximumSMm;
  float veeAngleDeg;
  float gainDbi;
  bool longReflector;
  bool operator==(const CornerResults&) const = default;
};
const CornerResults& LastCornerResults();
// The value text of row 17..25 in the input box.
std::string CornerRowText(int16_t row);
void ResetCorner();
