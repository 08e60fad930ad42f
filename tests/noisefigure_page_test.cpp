// SPDX-License-Identifier: GPL-2.0-or-later
// The hot-cold noise-figure page: its seven results, the limits that follow the other
// inputs, the clamps they make at once, and the block diagram.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calc/params.h"
#include "calculators/noisefigure.h"
#include "pc/vga.h"
#include "tests/support/field_entry.h"
#include "tests/support/headless_run.h"

namespace {

// Fields: row 20 hot, 21 cold, 22 Y factor, 23 LNA gain, 24 C1 loss, 25 C1 temperature,
// 26 receiver NF (ParamValue[row + 12], limit slot row + 10); the page opens on row 20.
const std::vector<std::string> ToYFactor = {"Down", "Down"};
const std::vector<std::string> ToLnaGain = {"Down", "Down", "Down"};
const std::vector<std::string> ToCableLoss = {"Down", "Down", "Down", "Down"};

TEST(NoiseFigurePage, ResultsAndLimits) {
  // clang-format off
  const struct {
    const char* name;
    std::vector<std::string> keys;
    const char* rows[7];  // rows 21..27 from column 30
    float yMax, lossMax, nfMax;
    float coldField, yField, nfField;
  } cases[] = {
      {"defaults", {"9"},
       {" 0.000 dB ", " 0.000 K  ", " 22.22 K  ", " 0.321 dB ", " 19.34 K  ", " 0.280 dB ",
        " 2.886 K  "},
       13.7115f, 10.0f, 9.3766f, 10.0f, 10.0f, 3.0f},
      // Tsys is measured at the cable's input: Tsys = Tc1 + L (TL + Trx), so the amplifier is
      // TL = (Tsys - Tc1) / L - Trx. By hand, with Trx = (10^0.3 - 1) x 290 / 100 = 2.8863 K:
      // C1 0.5 dB at 17 C, Y 6 dB: L = 10^0.05 = 1.122018, Tc1 = 0.122018 x 290 = 35.385 K,
      // Y = 3.981072, Tsys = (300 - 39.81072) / 2.981072 = 87.2805 K (1.1427 dB),
      // TL = 51.8951 / 1.122018 - 2.8863 = 43.365 K (0.6052 dB); Y limit
      // 10 log(338.624 / 48.624) = 8.4287 dB; NF limit 10 log(1 + 4625.2 / 290) = 12.2914 dB.
      {"0.5 dB cable", Keys({{"9"}, ToYFactor, EnterField("6.000"), {"Down", "Down"},
                             EnterField("0.500")}),
       {" 0.500 dB ", " 35.39 K  ", " 87.28 K  ", " 1.143 dB ", " 43.37 K  ", " 0.605 dB ",
        " 2.886 K  "},
       8.4287f, 10.0f, 12.2914f, 10.0f, 6.0f, 3.0f},
      // C1 1 dB at 17 C, Y 5 dB: L = 1.258925, Tc1 = 75.088 K, Y = 3.162278,
      // Tsys = (300 - 31.62278) / 2.162278 = 124.118 K (1.5473 dB),
      // TL = 49.0294 / 1.258925 - 2.8863 = 36.059 K (0.5090 dB); Y limit
      // 10 log(378.722 / 88.722) = 6.3029 dB; NF limit 10 log(1 + 3894.5 / 290) = 11.5925 dB.
      {"1 dB cable", Keys({{"9"}, ToYFactor, EnterField("5.000"), {"Down", "Down"},
                             EnterField("1.000")}),
       {" 1.000 dB ", " 75.09 K  ", " 124.1 K  ", " 1.547 dB ", " 36.06 K  ", " 0.509 dB ",
        " 2.886 K  "},
       6.3029f, 10.0f, 11.5925f, 10.0f, 5.0f, 3.0f},
      // The cable's noise leaves a noiseless amplifier less Y factor than the 10 dB typed: it
      // is clamped to 6.3029 dB, where Tsys = Tc1 + L Trx = 78.722 K (1.0430 dB) and the
      // amplifier is left exactly 0 K; the NF limit is then the receiver's own 3 dB.
      {"1 dB cable, Y factor clamped", Keys({{"9"}, ToCableLoss, EnterField("1.000")}),
       {" 1.000 dB ", " 75.09 K  ", " 78.72 K  ", " 1.043 dB ", " 0.000 K  ", " 0.000 dB ",
        " 2.886 K  "},
       6.3029f, 10.0f, 3.0f, 10.0f, 6.3029f, 3.0f},
      // A hot cable, C1 0.2 dB at 100 C, Y 8 dB: L = 10^0.02 = 1.047129,
      // Tc1 = 0.047129 x 373 = 17.579 K (0.2556 dB, not 0.2 dB), Y = 6.309573,
      // Tsys = (300 - 63.09573) / 5.309573 = 44.618 K (0.6215 dB),
      // TL = 27.0394 / 1.047129 - 2.8863 = 22.936 K (0.3306 dB); Y limit
      // 10 log(320.601 / 30.601) = 10.2023 dB; NF limit 10 log(1 + 2582.2 / 290) = 9.9582 dB.
      {"hot cable",
       Keys({{"9"}, ToYFactor, EnterField("8.000"), {"Down", "Down"}, EnterField("0.200"), {"Down"},
             EnterField("100.0")}),
       {" 0.256 dB ", " 17.58 K  ", " 44.62 K  ", " 0.622 dB ", " 22.94 K  ", " 0.331 dB ",
        " 2.886 K  "},
       10.2023f, 10.0f, 9.9582f, 10.0f, 8.0f, 3.0f},
      // 250 K is accepted while the hot source is 400 K; back at 300 K it is 240 K at once,
      // and the Y-factor limit is worked out from the clamped 240 K.
      {"cold clamp",
       Keys({{"9"}, EnterField("400"), {"Down"}, EnterField("250"), {"Up"}, EnterField("300")}),
       {" 0.000 dB ", " 0.000 K  ", " 2.886 K  ", " 0.043 dB ", " 0.000 K  ", " 0.000 dB ",
        " 2.886 K  "},
       0.9588f, 9.5641f, 3.0f, 240.0f, 0.9588f, 3.0f},
      {"LNA gain 100 dB", Keys({{"9"}, ToLnaGain, EnterField("100")}),
       {" 0.000 dB ", " 0.000 K  ", " 22.22 K  ", " 0.321 dB ", " 22.22 K  ", " 0.321 dB ",
        " 0.000 K  "},
       14.7712f, 10.0f, 30.0f, 10.0f, 10.0f, 3.0f},
      // A 30 dB receiver behind a 1 dB amplifier cannot give even 0.1 dB of Y factor: the
      // receiver is set to 0 dB and the amplifier credited with the whole system noise.
      {"LNA gain down to 1 dB",
       Keys({{"9"}, ToLnaGain, EnterField("100"), {"Up", "Up", "Up", "Up"}, EnterField("30.00"),
             {"Down", "Down", "Down", "Down"}, EnterField("1.000")}),
       {" 0.000 dB ", " 0.000 K  ", " 22.22 K  ", " 0.321 dB ", " 22.22 K  ", " 0.321 dB ",
        " 0.000 K  "},
       14.7712f, 0.0f, 0.4000f, 10.0f, 10.0f, 0.0f},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = c.keys;
    args.push_back("dump:p");
    HeadlessResult r = RunHeadless(args);
    const std::string& p = r.dumps["p"];
    for (int row = 21; row <= 27; ++row)
      EXPECT_EQ(DumpCells(p, row, 30, 10), c.rows[row - 21]) << "row " << row;
    EXPECT_NEAR(ParamMax[NoiseYFactorLimit], c.yMax, 1e-3f);
    EXPECT_NEAR(ParamMax[NoiseCableLossLimit], c.lossMax, 1e-3f);
    EXPECT_NEAR(ParamMax[NoiseReceiverNfLimit], c.nfMax, 1e-3f);
    EXPECT_FLOAT_EQ(ParamMax[NoiseColdLimit], ParamValue[NoiseHotParam] * 0.8f);
    EXPECT_NEAR(ParamValue[NoiseColdParam], c.coldField, 1e-3f);
    EXPECT_NEAR(ParamValue[NoiseYFactorParam], c.yField, 1e-3f);
    EXPECT_NEAR(ParamValue[NoiseReceiverNfParam], c.nfField, 1e-3f);
  }
}

TEST(NoiseFigurePage, DiagramTextsAndColours) {
  HeadlessResult r = RunHeadless({"9", "dump:p"});
  const std::string& p = r.dumps["p"];
  // clang-format off
  const struct {
    int row, col;
    const char* text;
    int colour;
  } texts[] = {
      {3, 9, "Sky", 11},                 {4, 10, "↑", 15},
      {14, 14, "▄ ▄ ▄ ▄", 15},           {13, 23, "W2IMU Horn", 15},
      {18, 26, "Ground", 12},            {6, 45, "LNA", 15},
      {5, 33, "Cable C1", 15},           {5, 51, "Cable C2", 15},
      {6, 64, "UHF", 15},                {7, 64, "R.X", 15},
      {13, 45, "RMS Power meter", 15},   {14, 49, "Y factor", 15},
      {12, 64, " dB ", 15},              {20, 20, "System data", 4},
      {21, 12, "C1 Effective loss", 15}, {22, 12, "C1 Eff. loss temp", 15},
      {23, 12, "System Noise temp", 15}, {24, 12, "System Noise Fig.", 15},
      {25, 12, "LNA Noise temp.  ", 15}, {26, 12, "LNA Noise Figure ", 15},
      {27, 12, "R.X contribution ", 15},
  };
  // clang-format on
  for (const auto& t : texts) {
    SCOPED_TRACE(t.text);
    int width = 0;  // cells: UTF-8 characters
    for (const char* ch = t.text; *ch; ++ch) width += (*ch & 0xC0) != 0x80;
    EXPECT_EQ(DumpCells(p, t.row, t.col, width), t.text);
    // Every lit pixel of the text's cells is in the caption's colour.
    std::set<int> colours;
    for (int y = t.row * 16; y < t.row * 16 + 16; ++y)
      for (int x = t.col * 8; x < (t.col + width) * 8; ++x)
        if (VgaPixel(x, y) != 0) colours.insert(VgaPixel(x, y));
    EXPECT_EQ(colours, std::set<int>{t.colour});
  }

  // clang-format off
  const struct {
    int x, y;
    int colour;
  } pixels[] = {
      // the dial and its needle, the receiver box, the cables
      {558, 211, 15}, {524, 245, 15}, {524, 177, 15}, {523, 230, 15}, {533, 220, 15},
      {480, 71, 15},  {480, 150, 15}, {481, 151, 0},  {568, 100, 15}, {300, 102, 15},
      {300, 103, 15}, {300, 104, 0},  {351, 70, 15},  {351, 136, 15}, {351, 140, 0},
      // the horns: mouth rectangle corners, a flare pixel of each
      {31, 91, 15},   {128, 180, 15}, {31, 182, 0},   {31, 180, 15},  {56, 230, 15},
      {55, 231, 15},  {104, 280, 15}, {200, 81, 15},  {175, 270, 15}, {273, 181, 15},
      // the needle's arrowhead in colour 4: six pixels wide on top, one at the tip
      {544, 204, 4},  {549, 204, 4},  {543, 204, 0},  {549, 209, 4},  {548, 209, 0},
  };
  // clang-format on
  for (const auto& px : pixels) {
    EXPECT_EQ(VgaPixel(px.x, px.y), px.colour) << "(" << px.x << ", " << px.y << ")";
  }
}

TEST(TempToNoiseFigure, StatedValues) {
  const struct {
    long double kelvin, db, tolerance;
  } cases[] = {
      {0.0L, 0.0L, 0.0L},         {290.0L, 3.0103L, 1e-4L}, {2610.0L, 10.0L, 1e-5L},
      {22.2222L, 0.3207L, 1e-4L}, {-50.0L, 0.0L, 0.0L},     {-1e6L, 0.0L, 0.0L},
  };
  for (const auto& c : cases) {
    long double db = TempToNoiseFigure(c.kelvin);
    EXPECT_NEAR(static_cast<double>(db), static_cast<double>(c.db),
                static_cast<double>(c.tolerance))
        << c.kelvin << " K";
    EXPECT_EQ(db, static_cast<long double>(static_cast<float>(db))) << "a Single";
  }
}

}  // namespace
