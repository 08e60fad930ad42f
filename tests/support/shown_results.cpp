// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/shown_results.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>

#include "calculators/calculator.h"
#include "tests/support/headless_run.h"

namespace {

// The widest value text: six characters of number and a four-character unit.
constexpr int ValueCells = 10;

// Rows firstRow.. of one column, one name per row.
void Column(std::vector<ShownPlace>* places, int firstRow, int col,
            std::initializer_list<const char*> names) {
  // Order in the list fixes the row: with firstRow 23, the fourth name lands on row 26. Inserting
  // a name shifts every one after it.
  int row = firstRow;
  for (const char* name : names) places->push_back({name, row++, col});
}

// Builds the table in two ways: places scattered over a page are spelled out one by one, while
// unbroken runs down a page go through Column. Rows and columns must follow the page layouts, so
// moving a value on a page means changing it here as well.
std::map<int16_t, std::vector<ShownPlace>> MakePlaces() {
  std::map<int16_t, std::vector<ShownPlace>> places;
  // The dish's list at column 67 on every other row, its shape in the input box, and the
  // curve table's first rows: radius, arc, height and depth eight cells apart.
  auto& dish = places[DishCalculator];
  dish = {{"diameterM", 4, 67},      {"feedBeamwidthDeg", 6, 67}, {"rimTaperDb", 8, 67},
          {"frequencyGhz", 10, 67},  {"gainDbi", 12, 67},         {"beamwidthDeg", 14, 67},
          {"meshHoleMaxMm", 16, 67}, {"focalDistanceM", 23, 68},  {"fdRatio", 24, 68},
          {"depthM", 25, 68},        {"curveStepMm", 26, 68}};
  for (int i = 0; i < 4; ++i) {
    const std::string point = "curve[" + std::to_string(i) + "].";
    // The four members fall at columns 10, 18, 26 and 34, so curve[2].heightMm is at row 9, column
    // 26.
    int col = 10;
    for (const char* member : {"radiusMm", "arcMm", "heightMm", "depthMm"}) {
      dish.push_back({point + member, 7 + i, col});
      col += 8;
    }
  }
  places[W2imuHornCalculator] = {{"flareAngleDeg", 4, 43},   {"diameterBMm", 12, 13},
                                 {"lengthBMm", 21, 17},      {"diameterAMm", 12, 51},
                                 {"lengthAMm", 17, 58},      {"probeLengthMm", 9, 70},
                                 {"probePositionMm", 4, 61}, {"fdRatio", 25, 28}};
  places[MeshLeakageCalculator] = {
      {"leakageDb", 15, 70}, {"gainLossDb", 17, 70}, {"groundNoiseK", 19, 70}};
  Column(&places[PyramidalHornCalculator], 18, 20,
         {"axialLengthMm", "apertureWidthMm", "apertureHeightMm", "cornerLengthMm", "slantS1Mm",
          "slantS2Mm", "hPlaneBeamwidthDeg", "ePlaneBeamwidthDeg", "gainDbi", "phaseErrorDeg"});
  // Appends to the list the call above began; operator[] creates an empty list only the first time
  // a calculator is named.
  Column(&places[PyramidalHornCalculator], 23, 68,
         {"frequencyGhz", "requiredGainDbi", "guideWidthMm", "guideHeightMm"});
  Column(&places[ConicalHornCalculator], 18, 20,
         {"axialLengthMm", "apexLengthMm", "diameterMm", "developedAngleDeg", "slantS1Mm",
          "slantS2Mm", "hPlaneBeamwidthDeg", "ePlaneBeamwidthDeg", "gainDbi", "flareAngleDeg"});
  Column(&places[ConicalHornCalculator], 24, 68,
         {"guideDiameterMm", "frequencyGhz", "requiredGainDbi"});
  Column(&places[HelicalCalculator], 18, 26,
         {"insideDiameterMm", "turnSpacingMm", "groundPlaneDiameterMm", "groundPlaneSpacingMm",
          "lengthMm", "conductorLengthMm", "beamwidthDeg", "lowFrequencyGhz", "highFrequencyGhz",
          "feedImpedanceOhm"});
  Column(&places[HelicalCalculator], 23, 68,
         {"frequencyGhz", "turns", "conductorDiameterMm", "gainDbi"});
  Column(&places[DisconeCalculator], 20, 68,
         {"frequencyGhz", "heightHMm", "gapSMm", "slantLMm", "widthWMm", "discDiameterAMm",
          "coneDiameterBMm"});
  Column(&places[CornerReflectorCalculator], 16, 68,
         {"frequencyGhz", "dipoleLengthDMm", "heightHMm", "spacingSMm", "lengthLMm", "widthWMm",
          "minimumSMm", "maximumSMm", "veeAngleDeg", "gainDbi"});
  Column(&places[NoiseFigureCalculator], 21, 30,
         {"cableLossDb", "cableTempK", "systemTempK", "systemNoiseFigureDb", "lnaTempK",
          "lnaNoiseFigureDb", "receiverTempK"});
  return places;
}

}  // namespace

const std::vector<ShownPlace>& ShownPlaces(int16_t calc) {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // returned reference.
  static const std::map<int16_t, std::vector<ShownPlace>> places = MakePlaces();
  static const std::vector<ShownPlace> none;
  const auto found = places.find(calc);
  // A calculator with no entry gets the shared empty list, and a loop over its places simply does
  // nothing.
  return found == places.end() ? none : found->second;
}

ShownNumber ShownAt(const std::string& dump, const ShownPlace& place) {
  // Ten cells can reach into a neighbouring value, as the curve columns are only eight apart; the
  // anchored pattern below takes just the first number.
  const std::string cells = DumpCells(dump, place.row, place.col, ValueCells);
  // Only blanks may come before the number, so a cell that starts with other text counts as not
  // found. A point counts only with a digit after it, and a number needs a digit before its point.
  static const std::regex number(R"(^ *(-?[0-9]+)(\.([0-9]+))?)");
  std::smatch m;
  // With NaN in both fields, a comparison made without looking at found fails instead of passing
  // by chance.
  if (!std::regex_search(cells, m, number)) return {false, NAN, NAN};
  // Trailing zeros count as shown digits: "12.50" has two decimals and a half unit of 0.005, while
  // "485" has none and a half unit of 0.5.
  const int decimals = m[3].matched ? static_cast<int>(m[3].length()) : 0;
  // The whole match may still begin with blanks, which strtod skips.
  return {true, std::strtod(m[0].str().c_str(), nullptr), 0.5 * std::pow(10.0, -decimals)};
}
