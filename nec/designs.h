// SPDX-License-Identifier: GPL-2.0-or-later
// The wire antennas as their pages dimension them, and their models. Every length in
// metres; the design frequency in GHz.
#pragma once

#include "nec/segmentation.h"
#include "nec/wire_model.h"

// An axial-mode helix over a round ground plane, its first turn GS above the plane.
struct HelixDesign {
  float frequencyGhz;
  float meanDiameterM;  // centre of the conductor to centre
  float turnSpacingM;
  float turns;  // need not be whole
  float conductorDiameterM;
  float groundPlaneDiameterM;
  float groundGapM;  // the plane to the start of the first turn
  bool rightHanded;
};

// A disc above a cone whose narrow end, W across, is S below the disc; H from the disc to
// the cone's base, L the cone's slant side.
struct DisconeDesign {
  float frequencyGhz;
  float heightM;        // H
  float gapM;           // S
  float slantM;         // L
  float coneTopM;       // W, the diameter of the narrow end
  float discDiameterM;  // A
  float coneBaseM;      // B, the diameter of the base
};

// A half-wave dipole in front of two flat reflectors that meet at the apex.
struct CornerDesign {
  float frequencyGhz;
  float dipoleLengthM;  // D
  float apexToDipoleM;  // S
  float panelLengthM;   // L, apex to edge
  float panelWidthM;    // W, along the dipole
  float veeAngleDeg;
};

// The runs: the helix and the corner at the design frequency alone, the discone over its
// sweep from DisconeSweepLowest to DisconeSweepHighest times the design frequency, each
// with the pattern cuts its pattern screen shows (listed with the models).
constexpr long double DisconeSweepLowest = 0.8L, DisconeSweepHighest = 4.0L;
NecRun HelixRun(const HelixDesign& design);
NecRun DisconeRun(const DisconeDesign& design);
NecRun CornerRun(const CornerDesign& design);

NecModel HelixModel(const HelixDesign& design,
                    long double maxSegmentWavelengths = NecMaxSegmentWavelengths);
NecModel DisconeModel(const DisconeDesign& design,
                      long double maxSegmentWavelengths = NecMaxSegmentWavelengths);
NecModel CornerModel(const CornerDesign& design,
                     long double maxSegmentWavelengths = NecMaxSegmentWavelengths);
