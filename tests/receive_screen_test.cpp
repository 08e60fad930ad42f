// SPDX-License-Identifier: GPL-2.0-or-later
// The noise-figure page's receiving station, through the headless runner: what it takes from
// pages 1, 3 and 9 and from its own box, in its file and on its screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/headless_run.h"
#include "tests/support/pdf_tools.h"

namespace {

using Json = nlohmann::json;

Json StationAfter(std::vector<std::string> tokens) {
  tokens.push_back("pattern:s");
  const HeadlessResult r = RunHeadless(tokens);
  EXPECT_EQ(r.exitStatus, 0) << r.errors;
  return Json::parse(ReadWholeFile(r.outDir + "/s.json"));
}

double Number(const Json& j, const char* member) { return j.at(member).get<double>(); }

// The defaults: the 10 m dish at 1.296 GHz, no mesh computed, page 9's 200/9 K receiver.
TEST(ReceiveScreen, ValuesFlowFromTheDishTheMeshAndTheReceiverPages) {
  const Json base = StationAfter({"9", "F4"});
  EXPECT_EQ(base["calculator"], "receive system");
  EXPECT_EQ(base["format_version"], 1);
  EXPECT_NEAR(Number(base, "receiver_temperature_k"), 200.0 / 9, 0.001);
  EXPECT_TRUE(base["mesh"].is_null());
  EXPECT_TRUE(base["inputs"]["from_pages"]["mesh"].is_null());

  // Half the diameter at the same F/D: a quarter of the area, 6.02 dB, and twice the beam.
  const Json half = StationAfter({"1", "Down", "type:5.000", "Enter", "Esc", "9", "F4"});
  EXPECT_NEAR(Number(base, "gain_dbi") - Number(half, "gain_dbi"), 20 * std::log10(2.0), 0.01);
  EXPECT_NEAR(Number(half, "beamwidth_3db_deg") / Number(base, "beamwidth_3db_deg"), 2, 1e-3);

  // The mesh page computed at the dish's frequency: its loss and ground noise are counted.
  const Json meshed = StationAfter({"3", "Esc", "9", "F4"});
  ASSERT_FALSE(meshed["mesh"].is_null());
  const double lossDb = meshed["mesh"]["gain_loss_db"].get<double>();
  const double noiseK = meshed["mesh"]["ground_noise_k"].get<double>();
  EXPECT_GT(lossDb, 0);
  EXPECT_NEAR(Number(base, "gain_dbi") - Number(meshed, "gain_dbi"), lossDb, 0.01);
  EXPECT_NEAR(Number(meshed, "antenna_temperature_k") - Number(base, "antenna_temperature_k"),
              noiseK, 0.01);

  // A Y factor of 8 dB: T = (300 - 10^0.8 x 10) / (10^0.8 - 1) = 44.618 K.
  const Json warmer = StationAfter({"9", "Down", "Down", "type:8.000", "Enter", "F4"});
  EXPECT_NEAR(Number(warmer, "receiver_temperature_k"), 44.618, 0.002);
  EXPECT_NEAR(Number(warmer, "system_temperature_k") - Number(base, "system_temperature_k"),
              44.618 - 200.0 / 9, 0.01);
}

// With the horn pages designed, the station takes the best feed of the dish's list.
TEST(ReceiveScreen, TheFeedIsTheBestOfTheDishsFeeds) {
  const HeadlessResult r = RunHeadless(
      {"4", "Esc", "5", "Esc", "1", "pattern:dish", "Esc", "9", "F4", "pattern:station"});
  ASSERT_EQ(r.exitStatus, 0) << r.errors;
  const Json dish = Json::parse(ReadWholeFile(r.outDir + "/dish.json"));
  const Json station = Json::parse(ReadWholeFile(r.outDir + "/station.json"));
  const Json& feeds = dish["dish"]["feeds"];
  ASSERT_GE(feeds.size(), 3u);
  const Json* best = &feeds[0];
  for (const Json& f : feeds)
    if (f["total"].get<double>() > (*best)["total"].get<double>()) best = &f;
  EXPECT_EQ(station["feed"]["feed"], (*best)["feed"]);
  EXPECT_NEAR(station["feed"]["total"].get<double>(), (*best)["total"].get<double>(), 1e-4);
}

// F6 puts the offset dish of the dish page's F6 screen in the station, once it is computed:
// its width is the aperture's diameter, its feed the best on it, and without the surface's
// loss the gain is 10 log10(total (pi W / lambda)^2), as the offset screen gives it.
TEST(ReceiveScreen, FSixTakesTheOffsetDishOnceItIsComputed) {
  const HeadlessResult none = RunHeadless({"9", "F4", "F6", "dump:none"});
  EXPECT_NE(none.dumps.at("none").find("no offset dish"), std::string::npos);

  const HeadlessResult r = RunHeadless({"1", "F6", "pattern:offset", "Esc", "Esc", "9", "F4",
                                        "Down", "type:0.000", "Enter", "F6", "pattern:station"});
  ASSERT_EQ(r.exitStatus, 0) << r.errors;
  const Json offset = Json::parse(ReadWholeFile(r.outDir + "/offset.json"));
  const Json station = Json::parse(ReadWholeFile(r.outDir + "/station.json"));
  EXPECT_EQ(station["dish"]["kind"], "offset");
  EXPECT_NEAR(station["dish"]["width_m"].get<double>() * 1000,
              offset["inputs"]["width_mm"].get<double>(), 0.05);
  double bestTotal = 0, bestGain = 0;
  for (const Json& f : offset["feeds"]) {
    if (f["total"].get<double>() > bestTotal) {
      bestTotal = f["total"].get<double>();
      bestGain = f["gain_dbi"].get<double>();
    }
  }
  EXPECT_NEAR(station["feed"]["total"].get<double>(), bestTotal, 1e-4);
  EXPECT_NEAR(Number(station, "gain_dbi"), bestGain, 0.01);
}

// The box's own inputs: a surface of lambda / 16 RMS (231.32 mm / 16 = 14.458 mm at 1.296 GHz)
// loses 10 log10(e) (4 pi / 16)^2 = 2.679 dB; the sun noise the station should show, typed as
// measured, gives back its G/T.
TEST(ReceiveScreen, TheBoxsInputsChangeTheFigures) {
  const Json rough = StationAfter({"9", "F4", "Down", "type:14.458", "Enter"});
  EXPECT_NEAR(Number(rough, "ruze_loss_db"), 2.679, 0.002);

  const Json base = StationAfter({"9", "F4"});
  char typed[16];
  std::snprintf(typed, sizeof typed, "type:%.2f", Number(base, "sun_noise_db"));
  const Json measured = StationAfter({"9", "F4", "Up", typed, "Enter"});
  ASSERT_FALSE(measured["g_over_t_from_sun_db_per_k"].is_null());
  EXPECT_NEAR(Number(measured, "g_over_t_from_sun_db_per_k"), Number(base, "g_over_t_db_per_k"),
              0.02);
  EXPECT_NEAR(Number(measured, "efficiency_from_sun"), base["feed"]["total"].get<double>(), 0.005);
}

// Ruze's law ends at a quarter wavelength of surface error: at 50 GHz (6 mm) the box takes
// at most 1.499 mm, and a file asked for after the dish's frequency rose past an error typed
// before is refused with why, not computed from a dish that does not focus.
TEST(ReceiveScreen, TheSurfaceErrorStopsAtAQuarterWavelength) {
  const HeadlessResult held = RunHeadless({"1", "type:50.00", "Enter", "Esc", "9", "F4", "Down",
                                           "type:2.000", "Enter", "dump:held", "pattern:s"});
  ASSERT_EQ(held.exitStatus, 0) << held.errors;
  EXPECT_NE(DumpRow(held.dumps.at("held"), 18).find("1.499"), std::string::npos);
  EXPECT_NE(DumpRow(held.dumps.at("held"), 22).find("1.000"), std::string::npos);

  const HeadlessResult refused =
      RunHeadless({"9", "F4", "Down", "type:40.00", "Enter", "Esc", "Esc", "1", "type:50.00",
                   "Enter", "Esc", "9", "pattern:s", "F4", "dump:clamped"});
  EXPECT_EQ(refused.exitStatus, 1);
  EXPECT_NE(refused.errors.find("quarter wavelength"), std::string::npos) << refused.errors;
  EXPECT_NE(DumpRow(refused.dumps.at("clamped"), 22).find("1.499"), std::string::npos);
}

// The screen shows what it computed, a value out of the box's limits is refused, and Esc
// goes back to the page as it was.
TEST(ReceiveScreen, ScreenRefusesOutOfLimitsAndReturnsToThePage) {
  const HeadlessResult r = RunHeadless(
      {"9", "F4", "dump:screen", "type:99999", "Enter", "dump:refused", "Esc", "dump:page"});
  ASSERT_EQ(r.exitStatus, 0) << r.errors;
  const std::string& screen = r.dumps.at("screen");
  EXPECT_NE(screen.find("G/T"), std::string::npos);
  EXPECT_NE(screen.find("Sun noise"), std::string::npos);
  EXPECT_NE(DumpRow(r.dumps.at("refused"), 21).find("100.0"), std::string::npos);
  EXPECT_NE(r.dumps.at("page").find("System data"), std::string::npos);
  EXPECT_NE(r.dumps.at("page").find("Hot temp."), std::string::npos);
}

}  // namespace
