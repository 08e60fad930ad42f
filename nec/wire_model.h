// SPDX-License-Identifier: GPL-2.0-or-later
// A wire antenna as a method-of-moments program takes it: straight wires, each cut into
// segments, one of them fed by a voltage source, in free space. And what to ask of a run:
// the input impedance over a sweep of frequencies, and cuts of the radiation pattern at the
// design frequency.
#pragma once
#include <string>
#include <vector>

struct NecPoint {
  float xM, yM, zM;
};

struct NecWire {
  NecPoint from, to;
  float radiusM;
  int segments;
};

// Wires numbered from 1 in the order given; the source sits on one segment of one wire.
// A model of rotationSectors > 1 gives the wires of one sector, repeated that many times
// round the z axis, with a source on the fed wire of every sector (all alike, so that the
// feed is all of them in parallel).
struct NecModel {
  std::string title;
  std::vector<NecWire> wires;
  int fedWire;     // 1-based
  int fedSegment;  // 1-based along the fed wire
  int rotationSectors = 1;
};

// A grid of directions, theta from the +z axis and phi from +x towards +y, in degrees;
// one of the counts is 1 for a cut.
struct NecPatternCut {
  float thetaStartDeg, thetaStepDeg;
  int thetaCount;
  float phiStartDeg, phiStepDeg;
  int phiCount;
};

// The whole sphere in 5-degree steps, over which the power gain is averaged.
constexpr NecPatternCut NecWholeSphere = {0.0f, 5.0f, 37, 0.0f, 5.0f, 73};

// The impedance at sweepCount frequencies from sweepStartMhz in steps of sweepStepMhz (none
// when sweepCount is 0), then, when atDesign, the impedance and the pattern cuts at designMhz
// and, when asked, the power gain averaged over the whole sphere. sources: the sources in
// parallel that make the feed (a model's rotationSectors). trials: the impedances at the
// design frequency of as many other models, run after it (the corner's dipole at other
// lengths).
struct NecRun {
  float designMhz;
  float sweepStartMhz, sweepStepMhz;
  int sweepCount;
  std::vector<NecPatternCut> cuts;
  bool averageOverSphere = false;
  bool atDesign = true;
  int sources = 1;
  int trials = 0;
};

// A model with one run of it: one deck, one nec2c process.
struct NecJob {
  NecModel model;
  NecRun run;
};
