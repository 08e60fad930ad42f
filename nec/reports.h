// SPDX-License-Identifier: GPL-2.0-or-later
// What a simulation of each page's antenna says, from nec2c's output of the run its model
// asked for: the planes to plot, the gain, the feed impedance and the standing-wave ratios.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "nec/designs.h"
#include "nec/output.h"

// The line the feed's standing-wave ratio is given against.
constexpr float NecReferenceOhm = 50.0f;

// Gain in dBi at angles in degrees, the angles rising.
struct NecPlane {
  std::string name;
  std::vector<float> angleDeg, gainDbi;
  bool crossPolar = false;  // the helix's circular sense that it does not radiate
};

struct NecReport {
  float gainDbi;  // the peak of the planes (the helix: of its own hand's circular part)
  float resistanceOhm, reactanceOhm;       // at the design frequency
  std::vector<float> sweepGhz, sweepVswr;  // against NecReferenceOhm; the design frequency alone
                                           // but for the discone
  std::optional<float> ownResistanceVswr;  // the helix: on a line of its own resistance
  std::optional<float> axialRatioDb;       // the helix, on its axis
  std::optional<float> bandLowGhz, bandHighGhz;  // the discone: its 2:1 band, where it has one
  std::vector<NecPlane> planes;
};

// A failure when the output is not that of the design's run (ParseNecOutput says why).
Expected<NecReport> HelixReport(const HelixDesign& design, const std::string& output);
Expected<NecReport> DisconeReport(const DisconeDesign& design, const std::string& output);
Expected<NecReport> CornerReport(const CornerDesign& design, const std::string& output);
