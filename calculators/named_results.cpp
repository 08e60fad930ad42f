// SPDX-License-Identifier: GPL-2.0-or-later
#include "calculators/named_results.h"

#include "calculators/corner.h"
#include "calculators/discone.h"
#include "calculators/dish.h"
#include "calculators/helical.h"
#include "calculators/horns.h"
#include "calculators/mesh.h"
#include "calculators/noisefigure.h"
#include "calculators/w2imu.h"

// A member listed under its own name.
#define NAMED(results, member) \
  { #member, results.member }

// Copies the last computed results of nine calculators into lists of name and value pairs. Each
// function takes a reference from its calculator's Last...Results() and lists members through
// NAMED, which turns the member's identifier into the published name; nothing is recomputed here.
// Renaming a member therefore also changes the name that readers look up. The lists are returned
// by value, so a later computation does not alter one already handed out. The dish is the one
// calculator whose list varies in length, because its curve table follows the fixed members.
NamedResults DishNamedResults() {
  const DishResults& r = LastDishResults();
  NamedResults list = {
      NAMED(r, frequencyGhz),   NAMED(r, diameterM),     NAMED(r, radiusM),
      NAMED(r, focalDistanceM), NAMED(r, fdRatio),       NAMED(r, depthM),
      NAMED(r, gainDbi),        NAMED(r, beamwidthDeg),  NAMED(r, feedBeamwidthDeg),
      NAMED(r, rimTaperDb),     NAMED(r, meshHoleMaxMm), NAMED(r, curveStepMm)};
  // Goes by curvePoints, the count of points in use, and adds four entries for each. With 3 points
  // the list holds 12 + 3 x 4 = 24 entries; with none it ends after curveStepMm.
  for (int i = 0; i < r.curvePoints; ++i) {
    // The index counts from zero, so the third point's entries start with "curve[2]." and the
    // first of them is "curve[2].radiusMm".
    const std::string point = "curve[" + std::to_string(i) + "].";
    const DishCurvePoint& p = r.curve[i];
    list.push_back({point + "radiusMm", p.radiusMm});
    list.push_back({point + "arcMm", p.arcMm});
    list.push_back({point + "heightMm", p.heightMm});
    list.push_back({point + "depthMm", p.depthMm});
  }
  return list;
}

// The bool member scaled is not listed. A NamedResult holds a float, and brace initialisation
// rejects a bool there unless it is cast.
NamedResults W2imuNamedResults() {
  const W2imuResults& r = LastW2imuResults();
  return {NAMED(r, frequencyGhz), NAMED(r, fdRatio),       NAMED(r, flareAngleDeg),
          NAMED(r, diameterBMm),  NAMED(r, lengthBMm),     NAMED(r, diameterAMm),
          NAMED(r, lengthAMm),    NAMED(r, probeLengthMm), NAMED(r, probePositionMm)};
}

NamedResults MeshNamedResults() {
  const MeshResults& r = LastMeshResults();
  return {NAMED(r, frequencyGhz), NAMED(r, wireDiameterMm), NAMED(r, spacingMm),
          NAMED(r, leakageDb),    NAMED(r, gainLossDb),     NAMED(r, groundNoiseK)};
}

NamedResults PyramidalHornNamedResults() {
  const PyramidalHornResults& r = LastPyramidalHornResults();
  return {NAMED(r, frequencyGhz),     NAMED(r, requiredGainDbi),    NAMED(r, guideWidthMm),
          NAMED(r, guideHeightMm),    NAMED(r, axialLengthMm),      NAMED(r, apertureWidthMm),
          NAMED(r, apertureHeightMm), NAMED(r, cornerLengthMm),     NAMED(r, slantS1Mm),
          NAMED(r, slantS2Mm),        NAMED(r, hPlaneBeamwidthDeg), NAMED(r, ePlaneBeamwidthDeg),
          NAMED(r, gainDbi),          NAMED(r, phaseErrorDeg)};
}

// Names such as gainDbi and slantS1Mm occur in the pyramidal list too. A name identifies a value
// only within one calculator's list, so a reader that merges lists must keep the calculator with
// it.
NamedResults ConicalHornNamedResults() {
  const ConicalHornResults& r = LastConicalHornResults();
  return {NAMED(r, frequencyGhz),       NAMED(r, requiredGainDbi),    NAMED(r, guideDiameterMm),
          NAMED(r, axialLengthMm),      NAMED(r, apexLengthMm),       NAMED(r, diameterMm),
          NAMED(r, developedAngleDeg),  NAMED(r, slantS1Mm),          NAMED(r, slantS2Mm),
          NAMED(r, hPlaneBeamwidthDeg), NAMED(r, ePlaneBeamwidthDeg), NAMED(r, gainDbi),
          NAMED(r, flareAngleDeg)};
}

NamedResults HelicalNamedResults() {
  const HelicalResults& r = LastHelicalResults();
  return {NAMED(r, frequencyGhz),
          NAMED(r, turns),
          NAMED(r, gainDbi),
          NAMED(r, conductorDiameterMm),
          NAMED(r, insideDiameterMm),
          NAMED(r, turnSpacingMm),
          NAMED(r, groundPlaneDiameterMm),
          NAMED(r, groundPlaneSpacingMm),
          NAMED(r, lengthMm),
          NAMED(r, conductorLengthMm),
          NAMED(r, beamwidthDeg),
          NAMED(r, lowFrequencyGhz),
          NAMED(r, highFrequencyGhz),
          NAMED(r, feedImpedanceOhm)};
}

// A member added to the results structure does not appear by itself; it needs its own NAMED entry
// here.
NamedResults DisconeNamedResults() {
  const DisconeResults& r = LastDisconeResults();
  return {NAMED(r, frequencyGhz),   NAMED(r, heightHMm), NAMED(r, gapSMm),
          NAMED(r, slantLMm),       NAMED(r, widthWMm),  NAMED(r, discDiameterAMm),
          NAMED(r, coneDiameterBMm)};
}

NamedResults CornerNamedResults() {
  const CornerResults& r = LastCornerResults();
  return {NAMED(r, frequencyGhz), NAMED(r, dipoleLengthDMm), NAMED(r, heightHMm),
          NAMED(r, spacingSMm),   NAMED(r, lengthLMm),       NAMED(r, widthWMm),
          NAMED(r, minimumSMm),   NAMED(r, maximumSMm),      NAMED(r, veeAngleDeg),
          NAMED(r, gainDbi)};
}

// Members are picked by name, so this list does not depend on their order in the structure, unlike
// the positional fill in CalcNoiseFigure. The values are the stored floats, not the formatted text
// of the page.
NamedResults NoiseFigureNamedResults() {
  const NoiseFigureResults& r = LastNoiseFigureResults();
  return {NAMED(r, cableLossDb),         NAMED(r, cableTempK), NAMED(r, systemTempK),
          NAMED(r, systemNoiseFigureDb), NAMED(r, lnaTempK),   NAMED(r, lnaNoiseFigureDb),
          NAMED(r, receiverTempK)};
}
