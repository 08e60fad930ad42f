// SPDX-License-Identifier: GPL-2.0-or-later
// The pattern screen and the pattern file of each page, through the headless runner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/support/headless_run.h"
#include "tests/support/pdf_tools.h"

namespace {

using Json = nlohmann::json;

Json PatternOf(const std::string& page) {
  const HeadlessResult r = RunHeadless({page, "pattern:p"});
  EXPECT_EQ(r.exitStatus, 0) << r.errors;
  return Json::parse(ReadWholeFile(r.outDir + "/p.json"));
}

double Peak(const Json& plane) {
  double peak = -1e9;
  for (const Json& g : plane["gain_dbi"]) peak = std::max(peak, g.get<double>());
  return peak;
}

void ExpectPrincipalPlanes(const Json& j) {
  ASSERT_EQ(j["planes"].size(), 2u);
  EXPECT_EQ(j["planes"][0]["name"], "E");
  EXPECT_EQ(j["planes"][1]["name"], "H");
  double peak = -1e9;
  for (const Json& plane : j["planes"]) {
    const Json& theta = plane["theta_deg"];
    ASSERT_EQ(theta.size(), plane["gain_dbi"].size());
    EXPECT_EQ(theta.front(), 0.0);
    EXPECT_EQ(theta.back(), 180.0);
    for (size_t i = 1; i < theta.size(); ++i) {
      EXPECT_GT(theta[i].get<double>(), theta[i - 1].get<double>());
      EXPECT_LE(theta[i].get<double>() - theta[i - 1].get<double>(), 0.5 + 1e-9);
    }
    peak = std::max(peak, Peak(plane));
  }
  EXPECT_NEAR(j["gain_dbi"].get<double>(), peak, 0.006);
  for (const char* member : {"beamwidth_3db_deg", "beamwidth_10db_deg", "first_sidelobe_db"}) {
    EXPECT_TRUE(j[member].contains("E")) << member;
    EXPECT_TRUE(j[member].contains("H")) << member;
  }
  EXPECT_LT(j["beamwidth_3db_deg"]["E"].get<double>(), j["beamwidth_10db_deg"]["E"].get<double>());
  // Aperture theory has no back lobe: the ratio is not predicted, rather than its floor.
  EXPECT_TRUE(j["front_to_back_db"].is_null());
  for (const char* absent : {"impedance_ohm", "vswr", "axial_ratio_db"})
    EXPECT_FALSE(j.contains(absent)) << absent;
}

void ExpectFeed(const Json& j) {
  ASSERT_TRUE(j.contains("feed"));
  EXPECT_FALSE(j.contains("dish"));
  const Json& feed = j["feed"];
  EXPECT_EQ(feed["f_over_d_of_dish"], 0.5);  // the dish page's default
  const Json& rows = feed["efficiency"];
  // From 0.25 to 1.00 at least, and on past the maximum (at most to 3.00).
  ASSERT_GE(rows.size(), 76u);
  ASSERT_LE(rows.size(), 276u);
  double best = 0, bestFd = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Json& row = rows[i];
    EXPECT_NEAR(row["f_over_d"].get<double>(), 0.25 + 0.01 * static_cast<double>(i), 1e-9);
    const double spill = row["spillover"], light = row["illumination"], total = row["total"];
    EXPECT_GT(spill, 0);
    EXPECT_LE(spill, 1);
    EXPECT_LE(total, 1);
    EXPECT_NEAR(total, spill * light, 2e-4);
    if (total > best) best = total, bestFd = row["f_over_d"];
  }
  // The best F/D's total is the largest (two rows can tie in the file's four decimals).
  const size_t bestRow =
      static_cast<size_t>(std::lround((feed["best_f_over_d"].get<double>() - 0.25) / 0.01));
  ASSERT_LT(bestRow, rows.size());
  EXPECT_EQ(rows[bestRow]["total"].get<double>(), best);
  EXPECT_NEAR(feed["best_f_over_d"].get<double>(), bestFd, 0.015);
  // Past 1.00 the sweep ends once it has passed its maximum.
  if (rows.size() > 76u && rows.size() < 276u) {
    EXPECT_LE(rows.back()["total"].get<double>(), best);
    EXPECT_GT(bestFd, 0.99);
  }
  // The phases about the mouth, 0 on the axis, and the phase centres behind the mouth (a
  // flare's apex lies behind it) or near it (a W2IMU's mouth carries no phase error).
  EXPECT_EQ(j["phase_reference"], "mouth");
  for (const Json& plane : j["planes"]) {
    ASSERT_EQ(plane["phase_deg"].size(), plane["theta_deg"].size());
    EXPECT_EQ(plane["phase_deg"][0], 0.0);
  }
  const Json& centre = feed["phase_centre_mm"];
  EXPECT_NEAR(centre["mean"].get<double>(),
              (centre["E"].get<double>() + centre["H"].get<double>()) / 2, 0.006);
  // From -lambda to +lambda about the phase centre in 81 steps (lambda in mm from the page's
  // frequency).
  const double lambdaMm = 299.793 / j["frequency_ghz"].get<double>();
  const Json& defocus = feed["defocus"];
  ASSERT_GE(defocus.size(), 41u);
  EXPECT_NEAR(defocus.front()["offset_mm"].get<double>(), -lambdaMm, 0.01);
  EXPECT_NEAR(defocus.back()["offset_mm"].get<double>(), lambdaMm, 0.01);
  double defocusBest = 0;
  for (const Json& row : defocus) defocusBest = std::max(defocusBest, row["total"].get<double>());
  // The mouth at the focus is never better than the best place within a wavelength of the
  // phase centre, and with its phases the feed does no better than in phase.
  EXPECT_LE(feed["efficiency_mouth_at_focus"].get<double>(), defocusBest + 1e-4);
  EXPECT_LE(defocusBest, rows[25]["total"].get<double>() + 1e-4);  // F/D 0.50
  // A feed lights the rim less than its centre: both tapers are losses.
  EXPECT_LT(feed["edge_taper_db"]["E"].get<double>(), 0);
  EXPECT_LT(feed["edge_taper_db"]["H"].get<double>(), 0);
}

// The horn pages' own gain estimates (the page's closed forms for optimum horns: 20.00 and
// 20.08 dBi at the defaults) and the pattern's integral must agree to a few tenths of a dB.
// A reader tells the file's members by its first one.
TEST(PatternPages, EachFileFirstSaysItsFormat) {
  for (const char* page : {"1", "2", "4", "5"}) {
    SCOPED_TRACE(page);
    const HeadlessResult r = RunHeadless({page, "pattern:p"});
    const std::string text = ReadWholeFile(r.outDir + "/p.json");
    EXPECT_EQ(text.rfind("{\"format_version\":1,\"calculator\":", 0), 0u) << text.substr(0, 60);
  }
}

TEST(PatternPages, TheHornsGainsAgreeWithTheirPages) {
  struct Case {
    const char* page;
    const char* calculator;
    double pageGainDbi;
  } cases[] = {{"4", "pyramidal", 20.00}, {"5", "conical", 20.08}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calculator);
    const Json j = PatternOf(c.page);
    EXPECT_EQ(j["calculator"], c.calculator);
    EXPECT_EQ(j["frequency_ghz"], 10.0);
    EXPECT_EQ(j["method"], "aperture integration");
    EXPECT_NEAR(j["gain_dbi"].get<double>(), c.pageGainDbi, 0.3);
    ExpectPrincipalPlanes(j);
    ExpectFeed(j);
    // A flare's mouth lags at its edges: its phase centre lies behind the mouth, towards
    // the apex.
    EXPECT_LT(j["feed"]["phase_centre_mm"]["E"].get<double>(), 0);
    EXPECT_LT(j["feed"]["phase_centre_mm"]["H"].get<double>(), 0);
  }
}

TEST(PatternPages, TheW2imuFeedSuitsItsDesignFOverD) {
  const Json j = PatternOf("2");
  EXPECT_EQ(j["calculator"], "w2imu");
  EXPECT_EQ(j["frequency_ghz"], 1.296);
  ExpectPrincipalPlanes(j);
  ExpectFeed(j);
  // A horn for F/D 0.55 lights the rim of such a dish about 10 dB down (the usual design
  // taper), and its best F/D lies within a few hundredths of the design's.
  const Json& rows = j["feed"]["efficiency"];
  EXPECT_GT(rows[30]["total"].get<double>(), 0.55);  // F/D 0.55
  EXPECT_EQ(j["feed"]["design_f_over_d"], 0.55);
}

// Every horn the pages hold on the dish of the dish page (10 m at 1.296 GHz, F/D 0.50): the
// horns designed at 10 GHz taken in wavelengths, their phase centres scaled by 10 / 1.296.
TEST(PatternPages, TheDishListsEveryFeedThePagesHold) {
  const HeadlessResult r = RunHeadless(
      {"4", "pattern:pyramidal", "Esc", "5", "pattern:conical", "Esc", "1", "pattern:dish"});
  ASSERT_EQ(r.exitStatus, 0) << r.errors;
  const Json dish = Json::parse(ReadWholeFile(r.outDir + "/dish.json"))["dish"];
  const Json& feeds = dish["feeds"];
  ASSERT_EQ(feeds.size(), 3u);
  const char* names[] = {"W2IMU", "pyramidal", "conical"};
  for (size_t i = 0; i < feeds.size(); ++i) {
    const Json& feed = feeds[i];
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(feed["feed"], names[i]);
    EXPECT_EQ(feed["scaled"], i > 0);
    EXPECT_EQ(feed["frequency_ghz"], i > 0 ? 10.0 : 1.296);
    const double total = feed["total"];
    EXPECT_GT(total, 0);
    EXPECT_LE(total, 1);
    EXPECT_NEAR(feed["gain_dbi"].get<double>(), 42.659 + 10 * std::log10(total), 0.01);
    if (i == 0) continue;
    const Json own = Json::parse(ReadWholeFile(r.outDir + "/" + names[i] + ".json"))["feed"];
    for (const char* plane : {"E", "H", "mean"})
      EXPECT_NEAR(feed["phase_centre_mm"][plane].get<double>(),
                  own["phase_centre_mm"][plane].get<double>() * 10 / 1.296, 0.1)
          << plane;
  }
}

// D = 10 m at 1.296 GHz: lambda = 0.299793 / 1.296 = 0.231322 m, (pi D / lambda)^2 =
// 135.812^2, 42.659 dB above the efficiency.
TEST(PatternPages, TheDishHasTheGainOfItsW2imuFeedsEfficiency) {
  const Json j = PatternOf("1");
  EXPECT_EQ(j["calculator"], "dish");
  ExpectPrincipalPlanes(j);
  EXPECT_FALSE(j.contains("feed"));
  const Json& dish = j["dish"];
  EXPECT_EQ(dish["feed"], "W2IMU");
  const double total = dish["total"];
  EXPECT_NEAR(dish["gain_dbi"].get<double>(), 42.659 + 10 * std::log10(total), 0.01);
  EXPECT_NEAR(j["gain_dbi"].get<double>(), dish["gain_dbi"].get<double>(), 0.006);
  EXPECT_NEAR(total, dish["spillover"].get<double>() * dish["illumination"].get<double>(), 2e-4);
  // A tapered mouth: a wider beam than the uniform mouth's 1.029 lambda / D (1.3646 degrees)
  // and sidelobes below its -17.6 dB.
  EXPECT_GT(j["beamwidth_3db_deg"]["E"].get<double>(), 1.3646);
  EXPECT_LT(dish["first_sidelobe_db"].get<double>(), -17.6);
  EXPECT_EQ(dish["first_sidelobe_db"], std::max(j["first_sidelobe_db"]["E"].get<double>(),
                                                j["first_sidelobe_db"]["H"].get<double>()));
}

// The mesh page has no antenna; the noise-figure page's file is the receiving station's.
TEST(PatternPages, PagesWithoutAnAntennaWriteNoFile) {
  for (const char* page : {"3"}) {
    SCOPED_TRACE(page);
    const HeadlessResult r = RunHeadless({page, "pattern:p", "dump:after"});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_NE(r.errors.find("pattern:p: no pattern"), std::string::npos) << r.errors;
    EXPECT_FALSE(std::filesystem::exists(r.outDir + "/p.json"));
    EXPECT_EQ(r.dumps.count("after"), 1u);  // the run went on
  }
  const HeadlessResult menu = RunHeadless({"pattern:p"});
  EXPECT_EQ(menu.exitStatus, 1);
  EXPECT_NE(menu.errors.find("not on a calculator page"), std::string::npos) << menu.errors;
}

// The template's PDF ends with the pattern: the planes and, for a feed, the efficiency
// against F/D, with the figures of the pattern file.
TEST(PatternTemplate, TheLastPageShowsThePatternAndItsFigures) {
  struct Case {
    const char* page;
    const char* expected;                    // a text only this page's kind of antenna prints
  } cases[] = {{"1", "W2IMU for F/D 0.52"},  // the dish's 0.50 is below the W2IMU page's
               {"2", "F/D of the dish"},
               {"4", "F/D of the dish"},
               {"5", "F/D of the dish"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    const HeadlessResult r = RunHeadless({c.page, "template:t", "pattern:p"});
    ASSERT_EQ(r.exitStatus, 0) << r.errors;
    const std::string pdf = r.outDir + "/t.pdf";
    const std::string text = PdfText(pdf);
    const std::string pages = std::to_string(PdfPageSizes(pdf).size());
    const size_t last = text.rfind("Pattern, page " + pages + " of " + pages);
    ASSERT_NE(last, std::string::npos);
    const size_t start = text.rfind('\f', last);
    const std::string page = text.substr(start == std::string::npos ? 0 : start);
    const Json j = Json::parse(ReadWholeFile(r.outDir + "/p.json"));
    char gain[32];
    std::snprintf(gain, sizeof gain, "%.2f dBi", j["gain_dbi"].get<double>());
    for (const std::string& wanted : {std::string("Peak gain"), std::string(gain),
                                      std::string("E plane"), std::string(c.expected)})
      EXPECT_NE(page.find(wanted), std::string::npos) << wanted;
  }
}

TEST(PatternScreen, F4ShowsThePatternAndEscOrF4GoBackToThePageAsItWas) {
  for (const char* back : {"Esc", "F4"}) {
    SCOPED_TRACE(back);
    const HeadlessResult r =
        RunHeadless({"4", "Down", "dump:before", "F4", "dump:pattern", back, "dump:after"});
    EXPECT_NE(DumpRow(r.dumps.at("pattern"), 3).find("E plane"), std::string::npos);
    EXPECT_NE(r.dumps.at("pattern"), r.dumps.at("before"));
    EXPECT_EQ(r.dumps.at("after"), r.dumps.at("before"));
  }
  // A typed value is taken first, as F3 takes it: the pattern is that of a 30 dBi horn (the
  // page's own estimate for it is 30.02 dBi).
  const HeadlessResult typed = RunHeadless(
      {"4", "Down", "Home", "Space", "Space", "Space", "Space", "type:30", "F4", "pattern:p"});
  ASSERT_EQ(typed.exitStatus, 0) << typed.errors;
  EXPECT_NEAR(Json::parse(ReadWholeFile(typed.outDir + "/p.json"))["gain_dbi"].get<double>(), 30.02,
              0.3);
  // Other keys stay on the pattern screen; pages without an antenna ignore F4.
  const HeadlessResult stay = RunHeadless({"5", "F4", "dump:pattern", "X", "Enter", "dump:still"});
  EXPECT_EQ(stay.dumps.at("still"), stay.dumps.at("pattern"));
  const HeadlessResult mesh = RunHeadless({"3", "dump:before", "F4", "dump:after"});
  EXPECT_EQ(mesh.dumps.at("after"), mesh.dumps.at("before"));
}

}  // namespace

// The horns' sheets say where their phase centre lies, as the pattern file has it; the
// dish's sketch says it goes to the focus, F = 0.5 x 10 m = 5000 mm from the vertex.
TEST(PatternTemplate, TheSheetsSayWhereThePhaseCentreGoes) {
  for (const char* page : {"2", "4", "5"}) {
    SCOPED_TRACE(page);
    const HeadlessResult r = RunHeadless({page, "template:t", "pattern:p"});
    ASSERT_EQ(r.exitStatus, 0) << r.errors;
    const double mean =
        Json::parse(ReadWholeFile(r.outDir + "/p.json"))["feed"]["phase_centre_mm"]["mean"];
    char note[96];
    std::snprintf(note, sizeof note, "Phase centre %.1f mm %s the mouth: put this", std::fabs(mean),
                  mean < 0 ? "inside" : "in front of");
    EXPECT_NE(PdfText(r.outDir + "/t.pdf").find(note), std::string::npos) << note;
  }
  const HeadlessResult r = RunHeadless({"1", "template:t"});
  ASSERT_EQ(r.exitStatus, 0) << r.errors;
  EXPECT_NE(PdfText(r.outDir + "/t.pdf").find("F = 5000.0 mm to the focus, for the feed's phase"),
            std::string::npos);
}
