// SPDX-License-Identifier: GPL-2.0-or-later
// The corner reflector's gain figure against a method-of-moments simulation (nec2c) of the
// antenna the page draws. The dimensions are read off the screen: a dipole D long at S from
// the apex, and two panels meeting at the Vee angle, L from the apex to the edge and W along
// the dipole, each modelled as rods parallel to the dipole. A half-wave dipole checks the
// simulation itself.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "calc/params.h"
#include "tests/support/headless_run.h"

namespace {

constexpr long double SpeedOfLight = 299792458.0L;  // m/s
constexpr long double Pi = 3.14159265358979323846L;
// Reflector rods, in wavelengths: close enough together to act as a sheet.
constexpr long double RodSpacing = 0.05L;
constexpr long double WireRadius = 0.003L;
constexpr int RodSegments = 9;
constexpr int DipoleSegments = 11;  // odd, so the feed is the middle segment
// The radiation pattern is taken over the whole sphere in 5 degree steps.
constexpr int ThetaSteps = 37;
constexpr int PhiSteps = 73;

struct Wire {
  long double x, y, halfLength;  // parallel to z, centred on z = 0
  int segments;
};

// Free space; wire 1 is fed at its middle segment; the gain is the power gain over the
// whole sphere, vertical and horizontal parts summed.
std::string NecDeck(const std::vector<Wire>& wires, long double radius, long double megahertz) {
  std::ostringstream deck;
  deck << std::fixed << std::setprecision(6);
  deck << "CM corner reflector test\nCE\n";
  for (size_t i = 0; i < wires.size(); ++i) {
    const Wire& w = wires[i];
    deck << "GW " << i + 1 << ' ' << w.segments << ' ' << static_cast<double>(w.x) << ' '
         << static_cast<double>(w.y) << ' ' << static_cast<double>(-w.halfLength) << ' '
         << static_cast<double>(w.x) << ' ' << static_cast<double>(w.y) << ' '
         << static_cast<double>(w.halfLength) << ' ' << static_cast<double>(radius) << '\n';
  }
  deck << "GE 0\n";
  deck << "EX 0 1 " << wires[0].segments / 2 + 1 << " 0 1 0\n";
  deck << "FR 0 1 0 0 " << static_cast<double>(megahertz) << " 0\n";
  deck << "RP 0 " << ThetaSteps << ' ' << PhiSteps << " 1000 0 0 5 5\n";
  deck << "EN\n";
  return deck.str();
}

// Runs nec2c on the deck and returns the largest total gain of its radiation pattern, in dBi.
long double PeakGainDbi(const std::string& deck) {
  const std::string dir = MakeTempDir();
  std::ofstream(dir + "/deck.nec") << deck;
  const std::string command = "nec2c -i" + dir + "/deck.nec -o" + dir + "/deck.out >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream out(dir + "/deck.out");
  std::string line;
  while (std::getline(out, line) && line.find("RADIATION PATTERNS") == std::string::npos) {
  }
  long double peak = -1000.0L;
  int points = 0;
  while (std::getline(out, line)) {
    // THETA PHI VERTC HORIZ TOTAL AXIAL TILT ...: a pattern point starts with five numbers.
    std::istringstream fields(line);
    double theta, phi, vertical, horizontal, total;
    if (!(fields >> theta >> phi >> vertical >> horizontal >> total)) continue;
    ++points;
    peak = std::fmax(peak, static_cast<long double>(total));
  }
  EXPECT_EQ(points, ThetaSteps * PhiSteps) << "pattern points read from nec2c's output";
  return peak;
}

long double ShownNumber(const std::string& dump, int row) {
  return std::strtold(DumpCells(dump, row, 68, 7).c_str(), nullptr);
}

TEST(CornerSimulation, NecIsInstalled) {
  ASSERT_EQ(std::system("command -v nec2c >/dev/null 2>&1"), 0)
      << "nec2c is missing; scripts/deps.sh installs it";
}

TEST(CornerSimulation, HalfWaveDipole) {
  const long double megahertz = 432.0L;
  const long double wavelength = SpeedOfLight / (megahertz * 1e6L);
  const Wire dipole = {0.0L, 0.0L, wavelength / 4, DipoleSegments};
  const long double gain = PeakGainDbi(NecDeck({dipole}, WireRadius * wavelength, megahertz));
  EXPECT_NEAR(static_cast<double>(gain), 2.15, 0.2);
}

TEST(CornerSimulation, ShownGainIsThatOfTheDrawnDesign) {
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
    const long double megahertz = static_cast<long double>(ParamValue[40]) * 1000.0L;
    const long double wavelength = SpeedOfLight / (megahertz * 1e6L);
    // Rows 17..25: D, H, S, L, W in mm, the minimum and maximum S, the angle, the gain.
    const long double dipole = ShownNumber(page, 17) / 1000.0L;
    const long double apexToDipole = ShownNumber(page, 19) / 1000.0L;
    const long double panelLength = ShownNumber(page, 20) / 1000.0L;
    const long double panelWidth = ShownNumber(page, 21) / 1000.0L;
    const long double halfAngle = ShownNumber(page, 24) / 2.0L * Pi / 180.0L;
    const long double shownGain = ShownNumber(page, 25);

    std::vector<Wire> wires = {{apexToDipole, 0.0L, dipole / 2, DipoleSegments}};
    const int rods = static_cast<int>(std::lround(panelLength / (RodSpacing * wavelength)));
    wires.push_back({0.0L, 0.0L, panelWidth / 2, RodSegments});  // the apex
    for (int side : {1, -1}) {
      for (int i = 1; i <= rods; ++i) {
        const long double r = panelLength * i / rods;
        wires.push_back(
            {r * std::cos(halfAngle), side * r * std::sin(halfAngle), panelWidth / 2, RodSegments});
      }
    }
    const long double simulated = PeakGainDbi(NecDeck(wires, WireRadius * wavelength, megahertz));
    EXPECT_NEAR(static_cast<double>(shownGain), static_cast<double>(simulated), 1.0)
        << "page dimensions D " << dipole << " m, S " << apexToDipole << " m, L " << panelLength
        << " m, W " << panelWidth << " m";
  }
}

}  // namespace
