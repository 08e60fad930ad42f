// SPDX-License-Identifier: GPL-2.0-or-later
// The helix page: the figures in turns and gain mode, the conductor limits that follow the
// wavelength, and the colours of the drawn helix.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calc/params.h"
#include "calculators/helical.h"
#include "patterns/wire_designs.h"
#include "pc/render.h"
#include "pc/vga.h"
#include "tests/support/field_entry.h"
#include "tests/support/headless_run.h"

namespace {

// Rows 23 frequency, 24 turns, 25 conductor, 26 gain; the page opens on the frequency.
const std::vector<std::string> ToGainRow = {"6", "Down", "Down", "Down"};
const std::vector<std::string> BackToFrequencyRow = {"Up", "Up", "Up"};

const char* const ResultLabels[10] = {"Inside diameter ", "Turn c-c spacing", "Ground plane dia",
                                      "G.P. Spacing GS ", "Length A to B   ", "Conductor length",
                                      "-3 dB beamwidth ", "Low -1dB gain   ", "High -1dB gain  ",
                                      "Approx feed Zo  "};

TEST(HelicalPage, FiguresAndFields) {
  // clang-format off
  const struct {
    const char* name;
    std::vector<std::string> keys;
    const char* results[10];  // rows 18..27 from column 26; nullptr: not checked
    float turns, turnsTolerance;
    float conductor, gain;
    const char* turnsCells;   // the turns field, not selected here (nullptr: selected)
  } cases[] = {
      {"defaults: the gain follows the turns",
       {"6"},
       {" 240.7 mm ", " 179.0 mm ", " 689.2 mm ", " 86.15 mm ", "  2148 mm ", "  9780 mm ",
        "  31.1 deg", " 0.402 GHz", " 0.454 GHz", "   160 ohm"},
       12.0f, 0.0f, 10.0f, 14.55f, " 12.00 "},
      {"gain mode at the default gain",
       Keys({ToGainRow, EnterField("14.55")}),
       {nullptr, nullptr, " 689.2 mm ", " 86.15 mm "},
       12.012f, 0.001f, 10.0f, 14.55f, " 12.01 "},
      {"gain mode at the highest gain", Keys({ToGainRow, EnterField("17.83")}),
       {nullptr}, 34.99f, 0.01f, 10.0f, 17.83f, " 34.99 "},
      // The turns found are not held to the field's limits.
      {"gain mode at the lowest gain", Keys({ToGainRow, EnterField("11.00")}),
       {nullptr}, 4.827f, 0.001f, 10.0f, 11.0f, " 4.827 "},
      {"turns mode keeps turns below the limit",
       Keys({ToGainRow, EnterField("11.00"), BackToFrequencyRow, EnterField("0.435")}),
       {nullptr}, 4.827f, 0.001f, 10.0f, 11.0f, " 4.827 "},
      // At 2.4 GHz lambda/50 = 2.498 mm; the inside diameter is C lambda / pi - d with the
      // clamped d: 1.14302 x 124.914 / pi - 2.498.
      {"a thick conductor is clamped before use",
       Keys({{"6"}, EnterField("2.400")}),
       {" 42.95 mm ", " 32.44 mm ", " 124.9 mm ", " 15.61 mm ", nullptr, nullptr, "  31.1 deg",
        nullptr, nullptr, "   160 ohm"},
       12.0f, 0.0f, 2.4983f, 14.55f, " 12.00 "},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessResult r = RunHeadless(c.keys);
    const std::string& p = r.dumps["final"];
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(DumpCells(p, 18 + i, 9, 16), ResultLabels[i]);
      if (c.results[i] != nullptr) {
        EXPECT_EQ(DumpCells(p, 18 + i, 26, 10), c.results[i]) << i;
      }
    }
    EXPECT_EQ(DumpCells(p, 17, 16, 12), "Helical data");
    EXPECT_NEAR(ParamValue[HelixTurnsParam], c.turns, c.turnsTolerance);
    EXPECT_NEAR(ParamValue[HelixConductorParam], c.conductor, 1e-4f);
    EXPECT_NEAR(ParamValue[HelixGainParam], c.gain, 0.005f);
    if (c.turnsCells != nullptr) {
      EXPECT_EQ(DumpCells(p, 24, 68, 7), c.turnsCells);
    }
    EXPECT_FLOAT_EQ(ParamMin[HelixConductorLimit], WavelengthMm * 0.004f);
    EXPECT_FLOAT_EQ(ParamMax[HelixConductorLimit], WavelengthMm / 50.0f);
  }
}

// The turns that gain mode finds give the wanted gain back in turns mode, across the range.
TEST(HelicalPage, GainModeAgreesWithTurnsMode) {
  for (const char* gain : {"11.00", "11.80", "13.20", "14.55", "16.40", "17.83"}) {
    SCOPED_TRACE(gain);
    RunHeadless(Keys({ToGainRow, EnterField(gain), BackToFrequencyRow, EnterField("0.435")}));
    char shown[16];
    std::snprintf(shown, sizeof shown, "%.2f", ParamValue[HelixGainParam]);
    EXPECT_STREQ(shown, gain);
  }
}

// A rejected entry on the gain row still recalculates in gain mode, from the gain kept.
TEST(HelicalPage, RejectedGainKeepsTheOldTarget) {
  RunHeadless(Keys({ToGainRow, EnterField("17.90")}));
  EXPECT_NEAR(ParamValue[HelixGainParam], 14.55f, 0.005f);
  EXPECT_NEAR(ParamValue[HelixTurnsParam], 12.0f, 0.01f);
}

// Steps moving up the screen are grey (7); the others white (15), except those starting
// within 4 pixels of the axis, which are the orange markers (4). Column x = p + 89..p + 91.
TEST(HelicalSketch, HelixColours) {
  RunHeadless({"6"});
  // clang-format off
  const struct {
    int x, y, colour;
  } pixels[] = {
      {90, 163, 4},   {91, 167, 4},   {161, 159, 4},  // a marker: down through the axis
      {522, 164, 4},  {524, 164, 0},  {523, 167, 0},  // the last column is p = 432
      {125, 162, 7},  {126, 158, 7},  {197, 162, 7},  // up through the axis
      {108, 209, 15}, {144, 113, 15}, {180, 209, 15}, // bottom and top of the wave
      {300, 161, 0},  {108, 208, 7},  {93, 171, 15},
      // the feed, the connector and the ground plane with its gap for the feed
      {32, 163, 15},  {87, 164, 15},  {31, 163, 0},   {32, 154, 15},  {55, 172, 15},
      {56, 35, 15},   {56, 154, 15},  {56, 160, 0},   {56, 173, 15},  {56, 292, 15},
  };
  // clang-format on
  for (const auto& px : pixels) {
    EXPECT_EQ(VgaPixel(px.x, px.y), px.colour) << "(" << px.x << ", " << px.y << ")";
  }
  EXPECT_EQ(Vga.palette[4], 0x26);
}

// H winds the helix the other hand: the caption, the drawn helix (a mirror image: the steps
// through the axis swap front and back), the results and the wire model follow; H again
// turns it back.
TEST(HelicalPage, HTurnsTheWindingsHandOver) {
  struct Case {
    std::vector<std::string> keys;
    bool right;
    const char* caption;
    int upThroughAxis, downThroughAxis;  // colours at (125, 162) and (90, 163)
  } cases[] = {{{"6"}, true, "Right hand circular polarised.", 7, 4},
               {{"6", "H"}, false, "Left hand circular polarised. ", 4, 7},
               {{"6", "h", "H"}, true, "Right hand circular polarised.", 7, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    HeadlessResult r = RunHeadless(c.keys);
    EXPECT_EQ(DumpCells(r.dumps["final"], 4, 10, 30), c.caption);
    EXPECT_EQ(VgaPixel(125, 162), c.upThroughAxis);
    EXPECT_EQ(VgaPixel(90, 163), c.downThroughAxis);
    EXPECT_EQ(LastHelicalResults().rightHanded, c.right);
    EXPECT_EQ(HelixDesignOf(LastHelicalResults()).rightHanded, c.right);
    // The figures do not depend on the hand.
    EXPECT_EQ(DumpCells(r.dumps["final"], 18, 26, 10), " 240.7 mm ");
  }
}

}  // namespace
