// SPDX-License-Identifier: GPL-2.0-or-later
// The wire antennas as their pages dimension them, and their models. Every length in
// metres; the design frequency in GHz.
#pragma once

#include <vector>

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

// The runs: the input impedance over a sweep round the design frequency (from Lowest to
// Highest times it in steps of Step), then the impedance and the pattern cuts at the design
// frequency (listed with the models) with the power gain averaged over the whole sphere.
constexpr long double HelixSweepLowest = 0.75L, HelixSweepHighest = 1.3L, HelixSweepStep = 0.05L;
constexpr long double DisconeSweepLowest = 0.8L, DisconeSweepHighest = 10.0L,
                      DisconeSweepStep = 0.2L;
constexpr long double CornerSweepLowest = 0.9L, CornerSweepHighest = 1.1L, CornerSweepStep = 0.02L;
NecRun HelixRun(const HelixDesign& design);
NecRun DisconeRun(const DisconeDesign& design);
NecRun CornerRun(const CornerDesign& design);

// The models, cut for the highest frequency of their sweep: the helix and the corner one
// model for the whole run; the discone, whose sweep spans more than a decade, one for each
// part of it, cut for the part's highest frequency (topGhz).
NecModel HelixModel(const HelixDesign& design,
                    long double maxSegmentWavelengths = NecMaxSegmentWavelengths);
NecModel DisconeModel(const DisconeDesign& design, long double topGhz,
                      long double maxSegmentWavelengths = NecMaxSegmentWavelengths);
NecModel CornerModel(const CornerDesign& design,
                     long double maxSegmentWavelengths = NecMaxSegmentWavelengths);

// The run split into decks of a few frequencies each that nec2c can run side by side: the
// sweep's parts in order, then the design frequency with the patterns. Their outputs joined
// in order read as the whole run's (ParseNecOutput).
std::vector<NecJob> HelixJobs(const HelixDesign& design);
std::vector<NecJob> DisconeJobs(const DisconeDesign& design);
std::vector<NecJob> CornerJobs(const CornerDesign& design);
// The whole run as one deck, as the user gets it to run himself.
NecJob HelixJob(const HelixDesign& design);
NecJob DisconeJob(const DisconeDesign& design);
NecJob CornerJob(const CornerDesign& design);
// The corner's dipole for its resonance: the design's (step 0), or a trial shorter (-1) or
// longer (1) by CornerTrialStep of it. CornerJobs runs the CornerTrials after the design:
// their output is read with CornerRun's run and its trials set to CornerTrials.
constexpr long double CornerTrialStep = 0.04L;
constexpr int CornerTrials = 2;
long double CornerTrialDipoleM(const CornerDesign& design, int step);
