// SPDX-License-Identifier: GPL-2.0-or-later
// The discone antenna.
#pragma once

#include <cstdint>
#include <string>

void DrawDisconeSketch();
void CalcDiscone();
// What the last computation gave: the dimensions of the sketch, shown in rows 21..26.
struct DisconeResults {
  float frequencyGhz;
  float heightHMm;  // H, the cone's height
  float gapSMm;     // S, between the disc and the cone's apex
  float slantLMm;   // L, the cone's slant length
  float widthWMm;   // W, across the top of the cone at the feed
  float discDiameterAMm;
  float coneDiameterBMm;  // of the cone's base
  bool operator==(const DisconeResults&) const = default;
};
const DisconeResults& LastDisconeResults();
// The value text of row 21..26 in the input box.
std::string DisconeRowText(int16_t row);
void ResetDiscone();
