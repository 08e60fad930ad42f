// SPDX-License-Identifier: GPL-2.0-or-later
// The receiving station as the pages hold it: the dish of page 1 with the feed that suits it,
// the mesh of page 3 where it is at the dish's frequency, the receiver measured on page 9,
// and the station's own inputs; and its figures.
#pragma once
#include <string>

#include "radiation/receive_system.h"

// The station's own inputs, as its screen's box holds them, and which of the dish page's
// dishes it has.
struct ReceiveSystemEntries {
  float solarFluxSfu, surfaceRmsMm, feedLossDb, groundK;
  float skyK;                // 0: the zenith sky at the dish's frequency
  float measuredSunNoiseDb;  // 0: none measured
  bool offsetDish;           // the offset dish of the dish page's F6, not its prime-focus dish
};

struct ReceiveSystemStation {
  ReceiveSystemEntries entries;
  // The prime-focus dish's diameter and F/D, or the offset dish's width (its aperture's
  // diameter), height and focal length.
  float frequencyGhz, diameterM, fdRatio, beamwidthDeg;
  float heightM, focalLengthM;
  // The best of the feeds the pages hold on this dish: "W2IMU", "pyramidal", "conical"; one
  // designed for another frequency is scaled to the dish's.
  std::string feed;
  float feedFrequencyGhz;
  bool feedScaled;
  bool meshUsed;
  std::string meshNote;  // why there is none, when there is none
  float meshFrequencyGhz;
  bool skyFromModel;
  ReceiveSystemInputs inputs;  // what the figures were computed from
  ReceiveSystemFigures figures;
};

// False, with why, when the pages give no dish to compute: the dish's results are unusable,
// or the offset dish has not been computed as a section of a paraboloid.
bool ReceiveSystemOfPages(const ReceiveSystemEntries& entries, ReceiveSystemStation* station,
                          std::string* why);

// The station as the pattern file's JSON text.
std::string ReceiveSystemJson(const ReceiveSystemStation& station);
