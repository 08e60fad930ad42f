// SPDX-License-Identifier: GPL-2.0-or-later
// The offset dish, a screen of the dish page (F6): from the rim's width, height and depth to
// the focus, the feed's aim, and how well the program's feeds light it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "calculators/horns.h"
#include "calculators/named_results.h"
#include "radiation/offset_geometry.h"

// A feed on the dish, aimed along the bisector of the rim's angles.
struct OffsetFeedFigures {
  std::string feed;    // "W2IMU", "pyramidal", "conical"
  float frequencyGhz;  // what it was designed for
  bool scaled;         // designed for another frequency: its pattern taken as it scales
  float spillover, illumination, total;
  float gainDbi;  // 10 log10(total (pi W / lambda)^2)
};
// The best feed's total efficiency against its aim: the angle between the line to the rim's
// bottom edge and the feed's axis.
struct OffsetAimPoint {
  float aimDeg, total;
};
struct OffsetFeedsOnDish {
  std::vector<OffsetFeedFigures> feeds;
  int best = -1;  // into feeds; -1 while there are none
  std::vector<OffsetAimPoint> aimCurve;
};

// The aim curve turns the feed this far either side of the bisector, in steps of a degree.
constexpr int OffsetAimSpanDeg = 15;

struct OffsetDishResults {
  float frequencyGhz, widthMm, heightMm, depthMm;
  bool section;  // a rim a paraboloid section gives (H at least W); nothing below else
  float focalLengthMm, offsetAngleDeg;
  float parentDiameterMm, parentFOverD;
  float focusFromBottomEdgeMm, focusFromTopEdgeMm;
  float feedAimDeg;           // from the line to the bottom edge to the feed's axis
  float feedAxisFromAxisDeg;  // the feed's axis against the paraboloid's
  float halfAngleVerticalDeg, halfAngleHorizontalDeg;
  float feedBeamwidthVerticalDeg, feedBeamwidthHorizontalDeg;  // -10 dB, for -10 dB at the rim
  OffsetGeometry geometry;                                     // while a section
  // The horn pages' designs the feeds are taken from (zeros: the page has designed none).
  PyramidalHornResults pyramidalHorn;
  ConicalHornResults conicalHorn;
  OffsetFeedsOnDish feeds;
};

// The feeds are known above this layer (their patterns are the pages' reports): the finder is
// handed in at start-up. Without one the screen shows the geometry alone.
using OffsetFeedsFinder = OffsetFeedsOnDish (*)(const OffsetDishResults& dish);
void SetOffsetFeedsFinder(OffsetFeedsFinder finder);
const OffsetDishResults& LastOffsetDishResults();
NamedResults OffsetDishNamedResults();

void CalcOffsetDish();
// F6 on the dish page opens the screen, F6 on the screen goes back.
void ActOnDishKey(uint8_t ch, uint8_t scan);
void ActOnOffsetDishKey(uint8_t ch, uint8_t scan);

void ResetOffsetDish();
