// SPDX-License-Identifier: GPL-2.0-or-later
// The offset dish's page: the rim measured, the geometry of its paraboloid, the feeds on it.
#include "calculators/offset_dish.h"

#include <cmath>
#include <string>

#include "calc/fieldedit.h"
#include "calc/format.h"
#include "calc/maths.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "calculators/offset_dish_sketch.h"
#include "screen/colours.h"
#include "screen/keys.h"
#include "screen/text.h"

namespace {

// The depth's limits keep the focal length from 0.26 of the width to twice the width:
// d = W^3 / (16 f H). At a quarter of the width the rim of the section through the vertex
// would lie level with the focus, 90 degrees off the feed's axis; no section of a shorter
// focus fits inside 88 degrees (its edges are at most W apart across the axis, so half the
// angle between them is at most 2 atan(W / (4 f))).
constexpr Real ShortestFocusWidths = 0.26L, LongestFocusWidths = 2.0L;

OffsetDishResults Results;
OffsetFeedsFinder FeedsFinder = nullptr;

float Degrees(double radians) { return static_cast<float>(radians * DegreesPerRadian); }

void Publish() {
  Results = {};
  Results.frequencyGhz = ParamValue[OffsetFrequencyParam];
  Results.widthMm = ParamValue[OffsetWidthParam];
  Results.heightMm = ParamValue[OffsetHeightParam];
  Results.depthMm = ParamValue[OffsetDepthParam];
  const OffsetRim rim{Results.widthMm, Results.heightMm, Results.depthMm};
  Results.section = IsParaboloidSection(rim);
  if (!Results.section) return;
  Results.geometry = OffsetGeometryOf(rim);
  const OffsetGeometry& g = Results.geometry;
  Results.focalLengthMm = static_cast<float>(g.focalLength);
  Results.offsetAngleDeg = Degrees(g.offsetAngle);
  Results.parentDiameterMm = static_cast<float>(g.parentDiameter);
  Results.parentFOverD = static_cast<float>(g.parentFOverD);
  Results.focusFromBottomEdgeMm = static_cast<float>(g.focusToBottom);
  Results.focusFromTopEdgeMm = static_cast<float>(g.focusToTop);
  Results.feedAimDeg = Degrees(g.halfAngleVertical);
  Results.feedAxisFromAxisDeg = Degrees(g.feedAxisAngle);
  Results.halfAngleVerticalDeg = Degrees(g.halfAngleVertical);
  Results.halfAngleHorizontalDeg = Degrees(g.halfAngleHorizontal);
  const TaperBeamwidths beam = FeedBeamwidthsForTenDbTaper(g);
  Results.feedBeamwidthVerticalDeg = Degrees(beam.vertical);
  Results.feedBeamwidthHorizontalDeg = Degrees(beam.horizontal);
  Results.pyramidalHorn = LastPyramidalHornResults();
  Results.conicalHorn = LastConicalHornResults();
  if (FeedsFinder != nullptr) Results.feeds = FeedsFinder(Results);
}

void SetDepthLimits() {
  const Real w = ParamValue[OffsetWidthParam], h = ParamValue[OffsetHeightParam];
  if (!(h >= w)) return;  // no section: the error says so, and the depth keeps its limits
  const Real cube = w * w * w;
  SetFieldLimits(26, static_cast<float>(cube / (16.0L * h * LongestFocusWidths * w)),
                 static_cast<float>(cube / (16.0L * h * ShortestFocusWidths * w)));
}

}  // namespace

void SetOffsetFeedsFinder(OffsetFeedsFinder finder) { FeedsFinder = finder; }

const OffsetDishResults& LastOffsetDishResults() { return Results; }

#define NAMED(member) \
  NamedResult { #member, Results.member }

NamedResults OffsetDishNamedResults() {
  NamedResults list = {NAMED(frequencyGhz),
                       NAMED(widthMm),
                       NAMED(heightMm),
                       NAMED(depthMm),
                       {"section", Results.section ? 1.0f : 0.0f},
                       NAMED(focalLengthMm),
                       NAMED(offsetAngleDeg),
                       NAMED(parentDiameterMm),
                       NAMED(parentFOverD),
                       NAMED(focusFromBottomEdgeMm),
                       NAMED(focusFromTopEdgeMm),
                       NAMED(feedAimDeg),
                       NAMED(feedAxisFromAxisDeg),
                       NAMED(halfAngleVerticalDeg),
                       NAMED(halfAngleHorizontalDeg),
                       NAMED(feedBeamwidthVerticalDeg),
                       NAMED(feedBeamwidthHorizontalDeg)};
  for (size_t i = 0; i < Results.feeds.feeds.size(); ++i) {
    const OffsetFeedFigures& f = Results.feeds.feeds[i];
    const std::string feed = "feeds[" + std::to_string(i) + "].";
    list.push_back({feed + "total", f.total});
    list.push_back({feed + "gainDbi", f.gainDbi});
  }
  return list;
}

#undef NAMED

void CalcOffsetDish() {
  // The depth is held to the limits of this width and height before the shape is found.
  SetDepthLimits();
  Publish();
  ShowOffsetDishResults(Results);
}

void ActOnDishKey(uint8_t ch, uint8_t scan) {
  if (ch != 0 || scan != ScanF6) return;
  if (FieldEdited) Recalculate();
  OpenPage(OffsetDishCalculator);
}

void ActOnOffsetDishKey(uint8_t ch, uint8_t scan) {
  if (ch != 0 || scan != ScanF6) return;
  if (FieldEdited) Recalculate();
  OpenPage(DishCalculator);
}

void ResetOffsetDish() { Results = {}; }
