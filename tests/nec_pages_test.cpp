// SPDX-License-Identifier: GPL-2.0-or-later
// The NEC-2 model of each wire antenna page as the headless runner writes it (nec:NAME):
// a deck that nec2c runs as it is, made from the page's own dimensions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calculators/calculator.h"
#include "hosts/common/helper_process.h"
#include "hosts/common/nec_writer.h"
#include "hosts/common/template_writer.h"
#include "nec/request.h"
#include "shell/page_snapshot.h"
#include "tests/support/headless_run.h"
#include "tests/support/nec_run.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using Json = nlohmann::json;

Json PatternOf(const std::vector<std::string>& keys) {
  std::vector<std::string> args = keys;
  args.push_back("pattern:p");
  const HeadlessResult r = RunHeadless(args);
  EXPECT_EQ(r.exitStatus, 0) << r.errors;
  return Json::parse(ReadFile(r.outDir + "/p.json"));
}

// A plane's angles from first to last in steps of one degree, and its largest gain.
double CheckedPeak(const Json& plane, double first, double last) {
  const Json& angles = plane["theta_deg"];
  EXPECT_EQ(angles.size(), plane["gain_dbi"].size());
  EXPECT_EQ(angles.size(), static_cast<size_t>(last - first) + 1);
  EXPECT_EQ(angles.front(), first);
  EXPECT_EQ(angles.back(), last);
  double peak = -1e9;
  for (const Json& g : plane["gain_dbi"]) peak = std::max(peak, g.get<double>());
  return peak;
}

TEST(NecPages, HelixPatternFile) {
  SKIP_WITHOUT_NEC2C();
  // The page's 12 turns of C = 1.143 wavelengths at a 12.8 degree pitch over a ground plane:
  // an axial beam of right-hand circular polarisation, 11 to 15 dBic as NEC-2 models of
  // helices of 10 to 15 turns give, within the 1 to 2 dB that the page's gain formula reads
  // above them; near-circular on the axis (under 3 dB); fed at the periphery, a mostly
  // resistive input near 140 C = 160 ohm (between 100 and 200).
  const Json j = PatternOf({"6"});
  EXPECT_EQ(j["calculator"], "helix");
  EXPECT_EQ(j["method"], "NEC-2 (nec2c)");
  EXPECT_NEAR(j["frequency_ghz"].get<double>(), 0.435, 1e-6);
  ASSERT_EQ(j["planes"].size(), 2u);
  EXPECT_EQ(j["planes"][0]["name"], "RHCP");
  EXPECT_EQ(j["planes"][1]["name"], "LHCP");
  const double right = CheckedPeak(j["planes"][0], 0, 180);
  const double gain = j["gain_dbi"];
  EXPECT_NEAR(gain, right, 0.006);
  EXPECT_GE(gain, 11.0);
  EXPECT_LE(gain, 15.0);
  EXPECT_GT(14.55 - gain, 0.5);
  EXPECT_LT(14.55 - gain, 2.5);
  EXPECT_EQ(j["planes"][0]["gain_dbi"][0], right) << "the beam is on the axis";
  EXPECT_LT(j["planes"][1]["gain_dbi"][0].get<double>(), right - 15);
  EXPECT_LT(j["axial_ratio_db"].get<double>(), 3.0);
  const double r = j["impedance_ohm"][0], x = j["impedance_ohm"][1];
  EXPECT_GE(r, 100.0);
  EXPECT_LE(r, 200.0);
  EXPECT_LT(std::fabs(x), r / 2);
  EXPECT_EQ(j["vswr"]["reference_ohm"], 50.0);
  // The axial-mode band, 0.75 to 1.3 times the design frequency in steps of 0.05.
  ASSERT_EQ(j["vswr"]["frequency_ghz"].size(), 12u);
  EXPECT_NEAR(j["vswr"]["frequency_ghz"][5].get<double>(), 0.435, 1e-4);
  // A resistance R above the line's 50 ohm gives a ratio of at least R / 50; a reactance only
  // adds to it.
  EXPECT_GE(j["vswr"]["vswr"][5].get<double>(), r / 50 - 0.01);
  EXPECT_NEAR(j["quarter_wave_transformer_ohm"].get<double>(), std::sqrt(50 * r), 0.01);
  // Lossless: what it radiates is what goes in, within the method's error.
  EXPECT_NEAR(j["power_balance"].get<double>(), 1.0, 0.05);
  EXPECT_TRUE(j.contains("beamwidth_3db_deg"));
  EXPECT_FALSE(j["beamwidth_3db_deg"].contains("LHCP"));
}

TEST(NecPages, DisconePatternFile) {
  SKIP_WITHOUT_NEC2C();
  // An omnidirectional antenna whose beam lies near the horizon; its sweep from 0.8 to 10
  // times the design frequency, 2:1 from near 1.2 times it, and each band below 2:1 within
  // the sweep and apart from the others. No beam figures.
  const Json j = PatternOf({"7"});
  EXPECT_EQ(j["calculator"], "discone");
  EXPECT_EQ(j["method"], "NEC-2 (nec2c)");
  ASSERT_EQ(j["planes"].size(), 1u);
  EXPECT_EQ(j["planes"][0]["name"], "elevation");
  const double peak = CheckedPeak(j["planes"][0], -90, 90);
  EXPECT_NEAR(j["gain_dbi"].get<double>(), peak, 0.006);
  for (size_t i = 0; i < 181; ++i) {
    if (j["planes"][0]["gain_dbi"][i] == peak) {
      EXPECT_LE(std::fabs(j["planes"][0]["theta_deg"][i].get<double>()), 30.0);
    }
  }
  for (const char* absent : {"beamwidth_3db_deg", "beamwidth_10db_deg", "first_sidelobe_db",
                             "front_to_back_db", "axial_ratio_db"}) {
    EXPECT_FALSE(j.contains(absent)) << absent;
  }
  const Json& sweep = j["vswr"];
  EXPECT_EQ(sweep["reference_ohm"], 50.0);
  ASSERT_EQ(sweep["frequency_ghz"].size(), 47u);
  EXPECT_NEAR(sweep["frequency_ghz"].front().get<double>(), 0.8 * 0.144, 1e-4);
  EXPECT_NEAR(sweep["frequency_ghz"].back().get<double>(), 10.0 * 0.144, 1e-4);
  EXPECT_GT(sweep["vswr"][0].get<double>(), 2.0) << "below the band";
  EXPECT_LT(sweep["vswr"][2].get<double>(), 2.0) << "1.2 times the design frequency";
  const Json& bands = j["bands_below_2"];
  ASSERT_FALSE(bands.empty());
  double last = 0.8 * 0.144 - 1e-6;
  for (const Json& band : bands) {
    EXPECT_GT(band[0].get<double>(), last);
    EXPECT_GT(band[1].get<double>(), band[0].get<double>());
    EXPECT_LE(band[1].get<double>(), 10.0 * 0.144 + 1e-4);
    last = band[1];
  }
  EXPECT_LE(bands[0][0].get<double>(), 1.2 * 0.144);
  EXPECT_TRUE(j.contains("impedance_ohm"));
}

TEST(NecPages, CornerPatternFile) {
  SKIP_WITHOUT_NEC2C();
  // The default 90 degree short design: a beam along the axis, shown by the page as 9 dBi,
  // with the reflector's shadow behind (front to back over 10 dB) and a null along the
  // dipole in the E plane.
  const Json j = PatternOf({"8"});
  EXPECT_EQ(j["calculator"], "corner");
  ASSERT_EQ(j["planes"].size(), 2u);
  EXPECT_EQ(j["planes"][0]["name"], "E");
  EXPECT_EQ(j["planes"][1]["name"], "H");
  const double e = CheckedPeak(j["planes"][0], 0, 180), h = CheckedPeak(j["planes"][1], 0, 180);
  EXPECT_NEAR(j["gain_dbi"].get<double>(), std::max(e, h), 0.006);
  EXPECT_NEAR(j["gain_dbi"].get<double>(), 9.0, 1.0);
  EXPECT_NEAR(j["planes"][0]["gain_dbi"][0].get<double>(),
              j["planes"][1]["gain_dbi"][0].get<double>(), 0.01)
      << "both planes start on the beam";
  EXPECT_LT(j["planes"][0]["gain_dbi"][90].get<double>(), e - 30) << "along the dipole";
  EXPECT_GT(j["front_to_back_db"].get<double>(), 10.0);
  // 0.9 to 1.1 times the design frequency in steps of 0.02.
  ASSERT_EQ(j["vswr"]["frequency_ghz"].size(), 11u);
  EXPECT_NEAR(j["vswr"]["frequency_ghz"].front().get<double>(), 0.9 * 0.432, 1e-4);
  EXPECT_NEAR(j["power_balance"].get<double>(), 1.0, 0.02);
  // The dipole that resonates there: longer than the page's D (291.47 mm) where its reactance is
  // capacitive (a longer dipole is more inductive), and, as a dipole's resonance, a little
  // shorter than half a wavelength (347 mm); on 50 ohm, a pure resistance R has the ratio
  // R / 50 (or 50 / R).
  const double resonant = j["resonant_dipole_mm"], wave = 299.792458 / 0.432;
  const double x = j["impedance_ohm"][1];
  EXPECT_EQ(resonant > 291.47, x < 0) << resonant;
  EXPECT_GT(resonant, 0.40 * wave);
  EXPECT_LT(resonant, 0.50 * wave);
  const double rr = j["resonant_impedance_ohm"][0];
  EXPECT_EQ(j["resonant_impedance_ohm"][1], 0.0);
  EXPECT_NEAR(j["resonant_vswr"].get<double>(), std::max(rr / 50, 50 / rr), 0.01);
  EXPECT_FALSE(j.contains("axial_ratio_db"));
}

TEST(NecPages, F4ShowsTheSimulationAndGoesBackToThePage) {
  SKIP_WITHOUT_NEC2C();
  const HeadlessResult r =
      RunHeadless({"8", "dump:before", "F4", "dump:pattern", "Esc", "dump:after"});
  EXPECT_NE(DumpRow(r.dumps.at("pattern"), 3).find("E plane"), std::string::npos);
  EXPECT_NE(r.dumps.at("pattern").find("The page's own"), std::string::npos);
  EXPECT_EQ(r.dumps.at("after"), r.dumps.at("before"));
}

TEST(NecPages, TheDisconesSweepIsLabelledWholeLeftOfTheFigures) {
  SKIP_WITHOUT_NEC2C();
  // The sweep's grid lines stand at 1 to 10 times the page's 0.144 GHz, labelled at 1, 3, 6
  // and 9 times it so that the labels stand apart.
  const HeadlessResult r = RunHeadless({"7", "F4", "dump:pattern"});
  // Columns 0..52: the plot's and the box's blank margin.
  const std::string labels = DumpRow(r.dumps.at("pattern"), 28).substr(0, 53);
  for (const char* label : {"0.144", "0.432", "0.864", "1.296"})
    EXPECT_NE(labels.find(std::string(" ") + label + " "), std::string::npos) << labels;
}

TEST(NecPages, TheDeckOfEachWirePageRunsInNec2c) {
  SKIP_WITHOUT_NEC2C();
  const struct {
    const char* page;
    const char* calculator;
  } cases[] = {{"6", "helix"}, {"7", "discone"}, {"8", "corner"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.calculator);
    const HeadlessResult r = RunHeadless({c.page, "nec:model"});
    const std::string deck = ReadFile(r.outDir + "/model.nec");
    ASSERT_FALSE(deck.empty());
    // The page is still the one in use: its design tells what the deck's run must print.
    const std::optional<WireDesign> design = CurrentWireDesign();
    ASSERT_TRUE(design.has_value());
    EXPECT_STREQ(CurrentCalculator().names.pattern, c.calculator);
    HelperProcess process(DefaultHelperTimeLimit);
    PcHelperResult run = process.Start(NecRequest(deck, "test.nec"));
    if (run.state == PcHelperState::Running) run = process.WaitForEnd();
    ASSERT_EQ(run.state, PcHelperState::Finished) << run.detail;
    const Expected<NecReport> report = WireReport(*design, run.output);
    EXPECT_TRUE(report.IsOk()) << report.Message();
  }
}

TEST(NecPages, APageWithoutAWireAntennaHasNoDeck) {
  const HeadlessResult r = RunHeadless({"1", "nec:model"});
  EXPECT_FALSE(std::filesystem::exists(r.outDir + "/model.nec"));
  EXPECT_NE(r.errors.find("nec:model: no NEC-2 model: this page has no wire antenna"),
            std::string::npos)
      << r.errors;
}

TEST(NecPages, TheNumberedTemplateOfAWirePageTakesItsDeckAlong) {
  // Someone else's deck holds number 1: the drawings and the deck all take number 2.
  RunHeadless({"8"});
  const std::string dir = MakeTempDir();
  std::ofstream(dir + "/veldran_template_001.nec") << "someone else's";
  const TemplateWrite w = WriteNumberedTemplate(dir, {}, {2011, 7, 7, 4, 12, 0, 0, 0});
  ASSERT_TRUE(w.Written()) << w.message;
  EXPECT_EQ(w.pdfPath, dir + "/veldran_template_002.pdf");
  EXPECT_EQ(w.necPath, dir + "/veldran_template_002.nec");
  EXPECT_EQ(ReadFile(w.necPath), CurrentNecDeck());
  EXPECT_NE(w.message.find(w.necPath), std::string::npos) << w.message;
  EXPECT_EQ(ReadFile(dir + "/veldran_template_001.nec"), "someone else's");

  RunHeadless({"5"});
  const TemplateWrite horn = WriteNumberedTemplate(dir, {}, {2011, 7, 7, 4, 12, 0, 0, 0});
  ASSERT_TRUE(horn.Written()) << horn.message;
  EXPECT_TRUE(horn.necPath.empty());
  EXPECT_FALSE(std::filesystem::exists(dir + "/veldran_template_003.nec"));
}

}  // namespace
