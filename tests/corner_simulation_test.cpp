// SPDX-License-Identifier: GPL-2.0-or-later
// The corner reflector's gain figure against a method-of-moments simulation (nec2c) of the
// antenna the page draws: the program's own wire model of the dimensions read off the
// screen, a dipole D long at S from the apex and two panels meeting at the Vee angle, L
// from the apex to the edge and W along the dipole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "calc/params.h"
#include "nec/designs.h"
#include "tests/support/headless_run.h"
#include "tests/support/nec_run.h"

namespace {

float ShownNumber(const std::string& dump, int row) {
  return std::strtof(DumpCells(dump, row, 68, 7).c_str(), nullptr);
}

TEST(CornerSimulation, ShownGainIsThatOfTheDrawnDesign) {
  SKIP_WITHOUT_NEC2C();
  // clang-format off
  const struct {
    const char* name;
    std::vector<std::string> keys;
  } cases[] = {
      {"45 degrees short", {"8", "F7"}},       {"60 degrees short", {"8", "F7", "F7"}},
      {"90 degrees short", {"8"}},             {"45 degrees long", {"8", "F7", "F8"}},
      {"60 degrees long", {"8", "F7", "F7", "F8"}}, {"90 degrees long", {"8", "F8"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessResult r = RunHeadless(c.keys);
    const std::string& page = r.dumps["final"];
    // Rows 17..25: D, H, S, L, W in mm, the minimum and maximum S, the angle, the gain.
    const CornerDesign design = {ParamValue[CornerFrequencyParam], ShownNumber(page, 17) / 1000.0f,
                                 ShownNumber(page, 19) / 1000.0f,  ShownNumber(page, 20) / 1000.0f,
                                 ShownNumber(page, 21) / 1000.0f,  ShownNumber(page, 24)};
    const float simulated = PeakGainDbi(RunNec(CornerModel(design), CornerRun(design)));
    EXPECT_NEAR(ShownNumber(page, 25), simulated, 1.0)
        << "page dimensions D " << design.dipoleLengthM << " m, S " << design.apexToDipoleM
        << " m, L " << design.panelLengthM << " m, W " << design.panelWidthM << " m";
  }
}

}  // namespace
