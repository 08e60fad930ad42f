// SPDX-License-Identifier: GPL-2.0-or-later
// The offset dish's screen on the dish page: F6 and Esc, its figures for a measured rim, the
// rim no paraboloid gives, the depth's limits and its inputs in the configuration file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calc/params.h"
#include "calculators/offset_dish.h"
#include "templates/drawings.h"
#include "tests/support/export_support.h"
#include "tests/support/field_entry.h"
#include "tests/support/headless_run.h"
#include "tests/support/page_helpers.h"
#include "tests/support/pdf_tools.h"

namespace {

// The figure of a result row: columns 67..76.
std::string Figure(const HeadlessResult& run, const std::string& dump, int row) {
  return DumpCells(run.dumps.at(dump), row, 67, 10);
}

TEST(OffsetDishPage, F6OpensItAndF6OrEscGoBackToTheDishPage) {
  const HeadlessResult run = RunHeadless(
      {"1", "F6", "dump:offset", "Esc", "dump:dish", "F6", "F6", "dump:again", "Esc", "dump:menu"});
  ASSERT_EQ(run.exitStatus, 0) << run.errors;
  EXPECT_EQ(DumpCells(run.dumps.at("offset"), 23, 55, 12), "Freq.    GHz");
  EXPECT_EQ(DumpCells(run.dumps.at("offset"), 19, 44, 32), "F6 or Esc: back to the dish page");
  for (const char* dish : {"dish", "again"})
    EXPECT_EQ(DumpCells(run.dumps.at(dish), 4, 44, 23), "       Antenna diameter") << dish;
  EXPECT_EQ(DumpCells(run.dumps.at("menu"), 12, 24, 31), "1 Parabolic Dish Antenna Design");
}

TEST(OffsetDishPage, AMeasuredRimGivesItsFocusAndTapes) {
  // W 600, H 650, d 57 mm: f = W^3 / (16 d H) = 216e6 / 592800 = 364.37 mm; cos a = 600 / 650,
  // a = 22.62 degrees; the rim's projection is centred 2 f tan a = 2 x 364.37 x 250 / 600 =
  // 303.64 mm from the axis, so its edges lie 3.64 and 603.64 mm from it, and from the focus
  // f + x^2 / (4 f) = 364.38 and 614.38 mm.
  const HeadlessResult run = RunHeadless({"1", "F6", "dump:offset"});
  EXPECT_EQ(Figure(run, "offset", 3), " 364.4 mm ");
  EXPECT_EQ(Figure(run, "offset", 4), " 22.62 deg");
  EXPECT_EQ(Figure(run, "offset", 6), " 364.4 mm ");
  EXPECT_EQ(Figure(run, "offset", 7), " 614.4 mm ");
  // The edges seen from the focus: 2 atan(x / (2 f)) = 0.572 and 79.27 degrees from the
  // axis; the feed's axis halfway, 39.35 degrees from the line to the bottom edge.
  EXPECT_EQ(Figure(run, "offset", 8), " 39.35 deg");
  EXPECT_EQ(DumpCells(run.dumps.at("offset"), 14, 44, 17), "Feed on this dish");
  EXPECT_EQ(DumpCells(run.dumps.at("offset"), 15, 44, 5), "W2IMU");
}

TEST(OffsetDishPage, ARimHigherThanWideIsNoSection) {
  const HeadlessResult run =
      RunHeadless(Keys({{"1", "F6", "Down", "Down"}, EnterField("550.0"), {"dump:wide"}}));
  EXPECT_EQ(DumpCells(run.dumps.at("wide"), 5, 44, 35), "No paraboloid section has this rim:");
  EXPECT_EQ(DumpCells(run.dumps.at("wide"), 3, 44, 30), std::string(30, ' '));
}

TEST(OffsetDishPage, TheDepthKeepsTheFocusWithinItsLimits) {
  // With W 600 and H 650 the depth lies between W^2 / (32 H) = 17.31 and W^2 / (4.16 H) =
  // 133.1 mm: 500 is refused, 17.31 taken.
  const HeadlessResult run = RunHeadless(Keys({{"1", "F6", "Up"},
                                               EnterField("500.0"),
                                               {"dump:deep", "Up", "Down"},
                                               EnterField("17.31"),
                                               {"dump:shallow"}}));
  EXPECT_EQ(DumpCells(run.dumps.at("deep"), 20, 57, 15), " 17.31 to 133.1");
  EXPECT_EQ(FieldCells(run.dumps.at("deep"), 26, 0), " 57.00 ");
  EXPECT_EQ(FieldCells(run.dumps.at("shallow"), 26, 0), " 17.31 ");
}

TEST(OffsetDishPage, ItsInputsFollowTheFortyLinesOfTheConfiguration) {
  const HeadlessResult save = RunHeadless(Keys({{"1", "F6", "Down"},
                                                EnterField("800.0"),
                                                {"Down"},
                                                EnterField("880.0"),
                                                {"Down"},
                                                EnterField("76.00"),
                                                {"Alt+F2"}}));
  const std::vector<std::string> lines = DosLines(ReadBytes(LastRunDir() + "/VELDRAN_.CFG"));
  ASSERT_EQ(lines.size(), 50u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 40, lines.begin() + 44),
            (std::vector<std::string>{" 10.37 ", " 800.0 ", " 880.0 ", " 76.00 "}));
  // The file of forty lines the program wrote before them loads, the offset dish keeping
  // what it holds.
  const std::string dir = MakeTempDir();
  {
    std::ofstream file(dir + "/VELDRAN_.CFG", std::ios::binary);
    for (size_t i = 0; i < 40; ++i) file << lines[i] << "\r\n";
  }
  const HeadlessResult load = RunHeadless({"--dir", dir, "1", "F6", "dump:loaded"});
  EXPECT_EQ(FieldCells(load.dumps.at("loaded"), 24, 0), " 600.0 ");
  EXPECT_EQ(ParamValue[OffsetWidthParam], 600.0f);
}

TEST(OffsetDishPage, ItsPatternFileHoldsTheGeometryAndTheFeeds) {
  const HeadlessResult run = RunHeadless({"1", "F6", "pattern:p", "Down", "Down"});
  ASSERT_EQ(run.exitStatus, 0) << run.errors;
  const nlohmann::json j = nlohmann::json::parse(ReadWholeFile(run.outDir + "/p.json"));
  EXPECT_EQ(j["calculator"], "offset dish");
  EXPECT_EQ(j["inputs"]["width_mm"], 600.0);
  EXPECT_NEAR(j["focal_length_mm"].get<double>(), 364.37, 0.05);  // W^3 / (16 d H)
  EXPECT_NEAR(j["offset_angle_deg"].get<double>(), 22.62, 0.005);
  EXPECT_NEAR(j["focus_from_top_edge_mm"].get<double>(), 614.38, 0.05);
  EXPECT_EQ(j["feed_aim_deg"], j["subtended_half_angles_deg"]["vertical"]);
  ASSERT_FALSE(j["feeds"].empty());
  EXPECT_EQ(j["best_feed"], j["feeds"][0]["feed"]);  // the only feed: no horn page opened
  // The gain of the best feed's total over the aperture W / lambda across, and the peak of
  // the dish's pattern, are one figure.
  const double across = 600 / (299.793 / 10.37);
  const double gain =
      10 * std::log10(j["feeds"][0]["total"].get<double>() * std::pow(3.14159265 * across, 2));
  EXPECT_NEAR(j["feeds"][0]["gain_dbi"].get<double>(), gain, 0.01);
  EXPECT_NEAR(j["gain_dbi"].get<double>(), gain, 0.01);
  ASSERT_EQ(j["planes"].size(), 2u);
  EXPECT_EQ(j["planes"][0]["name"], "E");
  // The aim sweep peaks within a few degrees of the bisector and falls off either side.
  const nlohmann::json& sweep = j["aim_sweep"];
  ASSERT_EQ(sweep.size(), size_t{2 * OffsetAimSpanDeg + 1});
  EXPECT_LT(sweep.front()["total"].get<double>(), sweep[OffsetAimSpanDeg]["total"].get<double>());
  EXPECT_LT(sweep.back()["total"].get<double>(), sweep[OffsetAimSpanDeg]["total"].get<double>());
}

TEST(OffsetDishPage, ARimNoSectionGivesNoPatternFile) {
  const HeadlessResult run =
      RunHeadless(Keys({{"1", "F6", "Down", "Down"}, EnterField("550.0"), {"pattern:p"}}));
  EXPECT_NE(run.errors.find("no paraboloid section"), std::string::npos) << run.errors;
  EXPECT_NE(run.exitStatus, 0);
}

}  // namespace

namespace {

double Length(const Line& l) { return std::hypot(l.b.x - l.a.x, l.b.y - l.a.y); }
double DegreesUp(const Line& l) {  // from the page's +x direction, counter-clockwise
  return std::atan2(-(l.b.y - l.a.y), l.b.x - l.a.x) * 180 / 3.14159265358979;
}

TEST(OffsetDishSheet, TheProtractorAndTheSectionCarryTheAimAndTheTapes) {
  const HeadlessResult run = RunHeadless({"1", "F6", "template:t"});
  ASSERT_EQ(run.exitStatus, 0) << run.errors;
  const OffsetDishResults& dish = LastOffsetDishResults();
  Drawing drawing;
  ASSERT_TRUE(OffsetDishDrawing(dish, &drawing));
  ASSERT_EQ(drawing.parts.size(), 2u);
  // The protractor at full size: lines from its centre along the bottom tape (0), the feed's
  // axis and the top tape, 80 mm long.
  std::vector<double> angles;
  for (const Shape& s : drawing.parts[0].shapes) {
    const Line* l = std::get_if<Line>(&s);
    if (l != nullptr && l->a.x == 0 && l->a.y == 0 && std::abs(Length(*l) - 80) < 1e-3)
      angles.push_back(DegreesUp(*l));
  }
  auto has = [&](double a) {
    return std::any_of(angles.begin(), angles.end(),
                       [&](double b) { return std::abs(a - b) < 1e-3; });
  };
  EXPECT_TRUE(has(dish.feedAimDeg));
  EXPECT_TRUE(has(2 * dish.feedAimDeg));
  // The section to scale: the tapes from the focus to the edges, times the scale, are the
  // distances the sheet lists.
  const std::string& name = drawing.parts[1].name;
  const int scale = std::stoi(name.substr(name.find("1:") + 2));
  std::vector<double> tapes;
  for (const Shape& s : drawing.parts[1].shapes) {
    const Line* l = std::get_if<Line>(&s);
    if (l != nullptr && l->stroke == Stroke::Mark) tapes.push_back(Length(*l) * scale);
  }
  auto near = [&](double mm) {
    return std::any_of(tapes.begin(), tapes.end(),
                       [&](double t) { return std::abs(t - mm) < 0.01 * mm; });
  };
  EXPECT_TRUE(near(dish.focusFromBottomEdgeMm));
  EXPECT_TRUE(near(dish.focusFromTopEdgeMm));
  EXPECT_NE(std::find(drawing.dimensions.begin(), drawing.dimensions.end(),
                      "Tape: top edge to focus = 614.4 mm"),
            drawing.dimensions.end());
}

}  // namespace

namespace {

// A section through the vertex is the prime-focus dish: the W2IMU designed for it lights it
// as the dish page's pattern file says its W2IMU lights the dish of that diameter and F/D.
TEST(OffsetDishPage, ASectionThroughTheVertexHasTheDishPagesFeedFigure) {
  // D = W = H = 1000 mm, F/D 0.5: depth D / (16 F/D) = 125 mm.
  const HeadlessResult dish = RunHeadless(Keys({{"1"},
                                                EnterField("10.37"),
                                                {"Down"},
                                                EnterField("1.000"),
                                                {"Down", "Down"},
                                                EnterField("0.500"),
                                                {"pattern:dish"}}));
  ASSERT_EQ(dish.exitStatus, 0) << dish.errors;
  const HeadlessResult offset = RunHeadless(Keys({{"1", "F6", "Down"},
                                                  EnterField("1000"),
                                                  {"Down"},
                                                  EnterField("1000"),
                                                  {"Down"},
                                                  EnterField("125.0"),
                                                  {"pattern:offset"}}));
  ASSERT_EQ(offset.exitStatus, 0) << offset.errors;
  const nlohmann::json d = nlohmann::json::parse(ReadWholeFile(dish.outDir + "/dish.json"));
  const nlohmann::json o = nlohmann::json::parse(ReadWholeFile(offset.outDir + "/offset.json"));
  EXPECT_EQ(o["offset_angle_deg"], 0.0);
  EXPECT_EQ(o["feed_aim_deg"], o["subtended_half_angles_deg"]["horizontal"]);
  ASSERT_EQ(o["feeds"][0]["feed"], "W2IMU");
  EXPECT_NEAR(o["feeds"][0]["total"].get<double>(), d["dish"]["total"].get<double>(), 2e-3);
  EXPECT_NEAR(o["feeds"][0]["spillover"].get<double>(), d["dish"]["spillover"].get<double>(), 2e-3);
}

}  // namespace
