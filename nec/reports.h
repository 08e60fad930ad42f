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

// A band of the sweep within 2:1, its edges interpolated between the sweep's points.
struct NecBand {
  float lowGhz, highGhz;
};

struct NecReport {
  // The peak of the planes (the helix: of its own hand's circular part). The gains are the
  // method's power gains, on the input power it computes.
  float gainDbi;
  float resistanceOhm, reactanceOhm;  // at the design frequency
  // Radiated over input power (the power gain averaged over the whole sphere): 1 for these
  // lossless models where the method is converged.
  float powerBalance;
  std::vector<float> sweepGhz;                 // the design frequency's own point not among them
  std::vector<float> sweepVswr, sweepOwnVswr;  // on NecReferenceOhm; on resistanceOhm
  std::vector<NecBand> bands, ownBands;        // every run within 2:1 of each
  std::optional<float> axialRatioDb;           // the helix, on its axis
  std::optional<float> backTotalDbi;           // the helix: both senses straight back
  // The corner: the dipole length whose reactance is zero in this design, found from the
  // design's dipole and the trials beside it, with its resistance and its ratio on 50 ohm.
  std::optional<float> resonantDipoleM, resonantResistanceOhm, resonantVswr;
  std::vector<NecPlane> planes;
};

// A failure when the output is not that of the design's run (ParseNecOutput says why).
Expected<NecReport> HelixReport(const HelixDesign& design, const std::string& output);
Expected<NecReport> DisconeReport(const DisconeDesign& design, const std::string& output);
Expected<NecReport> CornerReport(const CornerDesign& design, const std::string& output);
