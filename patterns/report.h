// SPDX-License-Identifier: GPL-2.0-or-later
// What a page's antenna radiates: the report the pattern screen shows and the pattern file
// holds, built from the page's results (page_pattern.h).
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculators/offset_dish.h"

// One cut through the pattern: gain in dBi at angles in degrees, the angles rising. Horns,
// dish and corner reflector have "E" and "H" (theta from the main beam's axis, 0..180); a
// helix "RHCP" and "LHCP" in one plane through its axis; a discone "elevation" (-90 straight
// down .. 90, 0 on the horizon).
struct PatternPlane {
  std::string name;
  std::vector<float> thetaDeg, gainDbi;
  bool crossPolar = false;  // the polarisation the antenna does not radiate: no beam figures
  // The co-polar field's phase about the report's phase reference, unwrapped, 0 on the axis;
  // empty where the method gives none.
  std::vector<float> phaseDeg;
};

// The figures of one plane, by the plane's name.
struct PlaneFigures {
  std::string plane;
  std::optional<float> beamwidth3Db, beamwidth10Db;  // degrees, full width
  std::optional<float> firstSidelobeDb;              // relative to the peak; none above -60 dB
};

// The antenna as the feed of a prime-focus dish, its phase centre at the focus.
struct FeedEfficiencyRow {
  float fOverD, spillover, illumination, total;
};
// The figures of the feed on a dish of one F/D.
struct FeedOnDish {
  float fOverD;
  float edgeTaperEDb, edgeTaperHDb;
  float total;
};
// The total efficiency with the feed's mean phase centre offsetMm from the focus (positive:
// towards the dish).
struct DefocusRow {
  float offsetMm, total;
};
struct PhaseCentreBlock {
  float eMm, hMm, meanMm;  // from the reference point, positive towards the beam
  float totalCentreAtFocus, totalReferenceAtFocus;  // with the feed's phase, at the dish's F/D
  std::vector<DefocusRow> defocus;
};
struct FeedBlock {
  FeedOnDish dishPage;                        // at the dish page's F/D
  std::optional<FeedOnDish> design;           // at the F/D the feed was designed for (W2IMU)
  std::vector<FeedEfficiencyRow> efficiency;  // F/D 0.25..1.00 and on past the maximum
  float bestFOverD = 0, bestTotal = 0;
  bool stillRising = false;  // the sweep ends at 3.00 with the total still rising
  std::optional<PhaseCentreBlock> phaseCentre;
};

// One feed that the program's pages hold, on the dish page's dish.
struct DishFeed {
  std::string feed;    // "W2IMU", "pyramidal", "conical"
  float frequencyGhz;  // that the feed's page designed it for
  bool scaled;         // designed for another frequency: taken in wavelengths
  float spillover, total, gainDbi;
  float edgeTaperEDb, edgeTaperHDb;
  float phaseCentreEMm, phaseCentreHMm, phaseCentreMeanMm;  // scaled to the dish's wavelength
};

// The dish with the feed that suits it.
struct DishBlock {
  std::string feed;  // "W2IMU"
  // The F/D its W2IMU was designed for where the page's own lies outside what the W2IMU
  // page takes.
  std::optional<float> feedDesignFOverD;
  float spillover, illumination, total;
  // The total without the centre of the dish that the feed's mouth (its diameter) shadows.
  float totalWithBlockage, blockageDiameterMm;
  float gainDbi;                         // 10 log10(total (pi D / lambda)^2)
  std::optional<float> firstSidelobeDb;  // of the dish's own pattern
  std::vector<DishFeed> feeds;           // every feed the pages hold, on this dish
};

// A frequency sweep of the standing-wave ratio against a reference resistance.
struct VswrSweep {
  float referenceOhm;
  std::vector<float> frequencyGhz, vswr;
  // Every band where it is 2:1 or better, low and high edge in GHz, which the screen marks;
  // in the file where bandsInFile.
  std::vector<std::pair<float, float>> bands;
  bool bandsInFile = false;
};

struct PatternReport {
  std::string calculator;  // "dish", "w2imu", "pyramidal", "conical", "helix", ...
  std::string title;       // for the screen: "Pyramidal horn"
  float frequencyGhz = 0;
  std::string method;            // "aperture integration", ...
  float gainDbi = 0;             // the pattern's peak
  const char* gainUnit = "dBi";  // "dBic" for a circular gain
  std::vector<PatternPlane> planes;
  // The angles the screen's plot spans from the planes' first: 0 for all of them. A dish's
  // beam is a degree or two wide and would be lost in 180.
  float plotSpanDeg = 0;
  // Beamwidths, sidelobes and front-to-back: for every page but the discone's.
  bool principalFigures = true;
  std::vector<PlaneFigures> figures;
  std::optional<float> frontToBackDb;  // peak minus the back gain
  // The gain straight back where the first plane's last angle does not give it all (the
  // helix's two circular senses together).
  std::optional<float> backGainDbi;
  // False where the method cannot predict the back lobe: aperture theory's Huygens factor
  // is zero behind the mouth, and the floor there would read as a front-to-back ratio.
  bool backLobePredicted = true;
  std::string phaseReference;  // "mouth" where the planes carry phases
  std::optional<FeedBlock> feed;
  std::optional<DishBlock> dish;
  std::optional<float> impedanceRealOhm, impedanceImaginaryOhm;
  std::optional<VswrSweep> vswr;
  std::optional<float> axialRatioDb;
  std::optional<float> powerBalance;         // a simulation's radiated over input power
  std::optional<float> quarterWaveMatchOhm;  // the line that matches the feed to 50 ohm
  // The dipole length (mm) that makes the feed's reactance zero, its resistance, and its
  // ratio on 50 ohm.
  std::optional<float> resonantDipoleMm, resonantResistanceOhm, resonantVswr;
  // The offset dish's geometry and its feeds, with the aim sweep of the best.
  std::optional<OffsetDishResults> offsetDish;
  // Lines the screen adds under the figures (not in the file).
  std::vector<std::string> notes;
  // The page's own figures for what was simulated, shown beside the simulated ones (not in
  // the file): a label and a value with its unit.
  std::vector<std::pair<std::string, std::string>> pageFigures;
};

// Fills in figures and frontToBackDb from the planes (for reports with principalFigures).
void AddPlaneFigures(PatternReport* report);
