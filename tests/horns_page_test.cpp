// SPDX-License-Identifier: GPL-2.0-or-later
// The two optimum-gain horn pages run from the keyboard: their results, labels and sketches,
// and what they make of a configuration file whose waveguide does not fit.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "calc/format.h"
#include "calc/params.h"
#include "calculators/horns.h"
#include "calculators/waveguides.h"
#include "tests/support/field_entry.h"
#include "tests/support/headless_run.h"
#include "tests/support/published_results.h"

namespace {

// The name is looked up among the results of the calculator that is current after the run, so a
// value is checked at full precision, apart from the rounded text on the screen.
struct Expected {
  const char* name;  // the published result
  float value;
  float tolerance;  // half a unit of the value's last given digit
};

// The comparison is exact, padding included, so text must be 28 characters long: a 17-column label
// followed by 11 columns of number and unit. In "  Axial length AL  160.0 mm " the trailing space
// counts too.
struct ScreenLine {
  int row;
  std::string text;  // columns 2 to 29, as the design-data export reads them
};

// The keys open a page and fill its fields; they need no dump of their own, because RunHornCase
// adds one. The two lists may be partial: a result or row that is not listed is simply not
// compared.
struct HornCase {
  const char* name;
  std::vector<std::string> keys;
  std::vector<Expected> results;
  std::vector<ScreenLine> lines;
};

// Rows 18 to 27 carry the ten results under the heading in row 17. Forty columns from the left
// edge take in the whole of each result, so a NaN or infinity is caught even on rows that a case
// does not list.
void ExpectNoBrokenNumbers(const std::string& dump) {
  for (int row = 17; row <= 27; ++row) {
    const std::string text = DumpCells(dump, row, 0, 40);
    EXPECT_EQ(text.find("nan"), std::string::npos) << "row " << row << ": " << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << "row " << row << ": " << text;
  }
}

// The results are read from the program's global state after the run, so they must be checked
// before another RunHeadless replaces them. A fatal assertion leaves this function only, and the
// caller's loop goes on to its next case.
void RunHornCase(const HornCase& c) {
  SCOPED_TRACE(c.name);
  std::vector<std::string> keys = c.keys;
  // Added last, so that the dump shows the page after every key of the case has been handled.
  keys.push_back("dump:p");
  HeadlessResult r = RunHeadless(keys);
  // Indexing the map with a missing name would insert an empty dump and make every later
  // comparison fail for the wrong reason; stopping here shows the run's own errors instead.
  ASSERT_TRUE(r.dumps.count("p")) << r.errors;
  const std::string& dump = r.dumps["p"];
  for (const Expected& e : c.results) {
    EXPECT_NEAR(PublishedResult(CurrentCalc, e.name), e.value, e.tolerance) << e.name;
  }
  for (const ScreenLine& line : c.lines) {
    EXPECT_EQ(DumpCells(dump, line.row, 2, 28), line.text) << "row " << line.row;
  }
  ExpectNoBrokenNumbers(dump);
}

// The lengths of the 20 dBi case hang together. The aperture overhangs the 22.86 by 10.16 mm guide
// by (134.84 - 22.86) / 2 = 55.99 mm and (104.19 - 10.16) / 2 = 47.02 mm on each side. With the
// axial length of 160.0 mm these give slants of 169.5 (S2) and 166.8 (S1), and both together give
// the corner length of 175.9. Gains of 30 and 9 dBi are the ends of the accepted range.
TEST(HornsPage, PyramidalResultsWithWr90At10GHz) {
  const std::vector<HornCase> cases = {
      {"20 dBi",
       {"4"},
       {{"axialLengthMm", 160.0f, 0.05f},
        {"apertureWidthMm", 134.84f, 0.005f},
        {"apertureHeightMm", 104.19f, 0.005f},
        {"cornerLengthMm", 175.9f, 0.05f},
        {"slantS1Mm", 166.8f, 0.05f},
        {"slantS2Mm", 169.5f, 0.05f},
        {"hPlaneBeamwidthDeg", 15.56f, 0.005f},
        {"ePlaneBeamwidthDeg", 14.67f, 0.005f},
        {"gainDbi", 20.00f, 0.005f},
        {"phaseErrorDeg", 137.5f, 0.05f}},
       {{18, "  Axial length AL  160.0 mm "},
        {21, " Corner length CL  175.9 mm "},
        {24, "H plane beamwidth   15.6 deg"},
        {26, "  Calculated gain  20.00 dBi"},
        {27, "   HW phase error  137.5 deg"}}},
      {"30 dBi",
       Keys({{"4", "Down"}, EnterField("30")}),
       {{"axialLengthMm", 1818.0f, 0.5f},
        {"apertureWidthMm", 418.6f, 0.05f},
        {"apertureHeightMm", 335.6f, 0.05f},
        {"gainDbi", 30.02f, 0.005f}},
       {{18, "  Axial length AL   1818 mm "}, {26, "  Calculated gain  30.02 dBi"}}},
      {"9 dBi",
       Keys({{"4", "Down"}, EnterField("9")}),
       {{"axialLengthMm", 5.65f, 0.005f},
        {"apertureWidthMm", 40.47f, 0.005f},
        {"apertureHeightMm", 27.58f, 0.005f},
        {"gainDbi", 9.07f, 0.005f}},
       {{18, "  Axial length AL  5.645 mm "}, {26, "  Calculated gain  9.069 dBi"}}},
  };
  for (const HornCase& c : cases) RunHornCase(c);
}

// The 20 dBi figures can be checked by hand. S2 less MA is 197.01 - 185.56 = 11.45 mm, or 0.382 of
// the 29.98 mm wavelength, the phase error ConicalApex aims for. The developed angle is 360 x
// (132.38 / 2) / 197.01 = 120.95 degrees, and the axial length is (1 - 20 / 132.38) x 185.56,
// about 157.52 mm.
TEST(HornsPage, ConicalResultsAt10GHz) {
  // clang-format off
  const std::vector<HornCase> cases = {
      {"20 dBi, guide 20 mm",
       {"5"},
       {{"axialLengthMm", 157.52f, 0.005f}, {"apexLengthMm", 185.56f, 0.005f}, {"diameterMm", 132.38f, 0.005f},
        {"developedAngleDeg", 120.95f, 0.005f}, {"slantS1Mm", 167.25f, 0.006f}, {"slantS2Mm", 197.01f, 0.005f},
        {"hPlaneBeamwidthDeg", 15.85f, 0.005f}, {"ePlaneBeamwidthDeg", 13.59f, 0.005f}, {"gainDbi", 20.08f, 0.005f}, {"flareAngleDeg", 39.26f, 0.005f}},
       {{19, "Length to apex MA  185.6 mm "},
        {20, " Horn diameter EH  132.4 mm "},
        {21, "  Developed angle  121.0 deg"},
        {25, "E plane beamwidth   13.6 deg"},
        {27, "   Flare angle FA  39.26 deg"}}},
      {"9 dBi", Keys({{"5", "Down"}, EnterField("9")}), {{"gainDbi", 9.95f, 0.005f}},
       {{26, "  Calculated gain  9.953 dBi"}}},
  };
  // clang-format on
  for (const HornCase& c : cases) RunHornCase(c);
}

// The guide diameter must suit the frequency; a new frequency that it no longer suits puts it
// at 0.675 wavelengths before the horn is computed.
TEST(HornsPage, ConicalGuideDiameterFollowsTheFrequency) {
  // The page opens on the frequency field: Up reaches the guide diameter and Down comes back. The
  // diameter of 22.9 mm is chosen to lie just under the upper limit at 10 GHz, which is 19.13 x 12
  // / 10 = 22.96 mm, so that the step to 12 GHz puts it out of range.
  HeadlessResult r = RunHeadless(Keys({{"5", "Up"},
                                       EnterField("22.9"),
                                       {"Down", "dump:at10"},
                                       EnterField("12"),
                                       {"dump:at12", "Up", "dump:limits"}}));
  // This dump is the last of the three, so its presence shows that the key sequence ran to its
  // end.
  ASSERT_TRUE(r.dumps.count("limits")) << r.errors;
  EXPECT_EQ(DumpCells(r.dumps["at10"], 24, 68, 6), " 22.90");
  // At 12 GHz the wavelength is 24.98 mm, and 0.675 of it is 16.86 mm.
  EXPECT_EQ(DumpCells(r.dumps["at12"], 24, 68, 6), " 16.86");
  // The limits shown for the field are about 0.586 and 0.766 wavelengths, so they shrink as the
  // frequency rises.
  EXPECT_EQ(DumpCells(r.dumps["limits"], 21, 55, 15), " 14.64 to 19.13");
  // The stored parameter must change as well as the text, since the horn is computed from it.
  EXPECT_NEAR(ParamValue[ConicalGuideParam], 0.675f * 24.98f, 0.005f);
  // The results are those of the replaced diameter: axial length (1 - Dwg / D) x MA.
  const ConicalHornResults& horn = LastConicalHornResults();
  // Had the horn kept the old 22.9 mm, the axial length at 20 dBi would come out about 8.5 mm
  // shorter, far outside this tolerance.
  EXPECT_NEAR(horn.axialLengthMm,
              (1 - ParamValue[ConicalGuideParam] / horn.diameterMm) * horn.apexLengthMm, 0.01f);
}

// Labels are padded to 17 columns, so a shifted label fails as well as a misspelt one.
TEST(HornsPage, ResultLabels) {
  const std::vector<std::string> pyramidal = {
      "  Axial length AL", "H plane  width HW", "E plane height EH", " Corner length CL",
      "  Slant length S1", "  Slant length S2", "H plane beamwidth", "E plane beamwidth",
      "  Calculated gain", "   HW phase error"};
  // The conical page differs in four labels only. Index i stands for screen row 18 + i, so the
  // replacements fall on rows 19, 20, 21 and 27.
  std::vector<std::string> conical = pyramidal;
  conical[1] = "Length to apex MA";
  conical[2] = " Horn diameter EH";
  conical[3] = "  Developed angle";
  conical[9] = "   Flare angle FA";
  const std::map<std::string, std::vector<std::string>> pages = {{"4", pyramidal}, {"5", conical}};
  for (const auto& [page, labels] : pages) {
    HeadlessResult r = RunHeadless({page, "dump:p"});
    ASSERT_TRUE(r.dumps.count("p")) << r.errors;
    EXPECT_EQ(DumpCells(r.dumps["p"], 17, 4, 9), "Horn data") << "page " << page;
    for (int row = 18; row <= 27; ++row) {
      EXPECT_EQ(DumpCells(r.dumps["p"], row, 2, 17), labels[row - 18])
          << "page " << page << " row " << row;
    }
  }
}

// A pixel that is not lit must have the background colour exactly; a third colour fails either
// way.
struct SketchPixel {
  int x, y;
  bool lit;
  const char* what;
};

// The page as a picture, with the colours of its lines and of its background.
struct Sketch {
  DecodedPng png;
  uint32_t white = 0, background = 0;
  // Pixels are stored row by row and the index is not checked, so callers must stay within the 640
  // x 480 picture that DrawPage guarantees.
  uint32_t At(int x, int y) const { return png.pixels[y * png.width + x]; }
};

// It returns a value, so it cannot use fatal assertions: it records failures and still hands back
// a sketch that can be indexed.
Sketch DrawPage(const char* page) {
  HeadlessResult r = RunHeadless({page, "dump:p"});
  Sketch sketch;
  sketch.png = DecodePngFile(r.outDir + "/p.png");
  EXPECT_EQ(sketch.png.error, "") << r.errors;
  if (sketch.png.width != 640 || sketch.png.height != 480) {
    ADD_FAILURE() << "page " << page << " gave a picture of " << sketch.png.width << " x "
                  << sketch.png.height;
    // A blank buffer of full size keeps every later At in range when the picture is missing or of
    // another size. The width is set too, because At multiplies by it.
    sketch.png.pixels.assign(640 * 480, 0);
    sketch.png.width = 640;
  }
  // Both colours are sampled from the picture itself, so the tests do not depend on palette
  // values. If the mouth line were not drawn at this point, the two samples would be equal and the
  // check below would say so.
  sketch.white = sketch.At(312, 150);  // the mouth in the side view
  sketch.background = sketch.At(250, 440);
  EXPECT_NE(sketch.white, sketch.background);
  return sketch;
}

void ExpectSketch(const char* page, const std::vector<SketchPixel>& pixels) {
  const Sketch sketch = DrawPage(page);
  for (const SketchPixel& p : pixels) {
    EXPECT_EQ(sketch.At(p.x, p.y), p.lit ? sketch.white : sketch.background)
        << "page " << page << " (" << p.x << ", " << p.y << ") " << p.what;
  }
}

// The ends of the lines both horns share, and the places where a line must not reach.
const std::vector<SketchPixel> SharedSketch = {
    {502, 91, true, "front centre line, first dash"},
    {502, 95, false, "front centre line, first gap"},
    {502, 164, true, "front centre line, last pixel"},
    {312, 91, true, "side mouth, top"},
    {312, 270, true, "side mouth, bottom"},
    {360, 91, true, "EH dimension, top"},
    {360, 270, true, "EH dimension, bottom"},
    {360, 271, false, "below the EH dimension"},
    {96, 171, true, "guide open end"},
    {96, 191, false, "below the guide open end"},
    {152, 190, true, "throat"},
    {312, 75, true, "AL extension at the mouth"},
    {312, 74, false, "above the AL extension at the mouth"},
    {152, 71, true, "AL extension at the throat, top"},
    {152, 160, true, "AL extension at the throat, bottom"},
    {96, 190, true, "lower guide wall"},
    {151, 170, true, "upper guide wall"},
    {336, 90, true, "EH extension, top"},
    {335, 90, false, "left of the EH extension"},
    {383, 270, true, "EH extension, bottom"},
    {152, 80, true, "AL dimension, left"},
    {311, 80, true, "AL dimension, right"},
    {151, 80, false, "left of the AL dimension"},
};

// The front view is a mouth from (400, 90) to (600, 270) around a small guide, joined by corner
// edges at 45 degrees: (470, 160) is 70 pixels right of and 70 below the upper left corner. The
// last two entries are lit on the conical page, so they catch parts of the other sketch drawn
// here.
TEST(HornsSketch, PyramidalLines) {
  std::vector<SketchPixel> pixels = SharedSketch;
  // clang-format off
  pixels.insert(pixels.end(), {
      {400, 91, true, "mouth, left edge"},
      {600, 270, true, "mouth, right edge"},
      {400, 280, false, "HW extension starts one step down"},
      {400, 281, true, "HW extension"},
      {600, 300, true, "HW extension, end"},
      {480, 171, true, "guide, left side"},
      {520, 191, true, "guide, right side"},
      {599, 90, true, "mouth, top edge"},
      {399, 90, false, "left of the mouth's top edge"},
      {400, 270, true, "mouth, bottom edge"},
      {519, 169, true, "guide, top"},
      {480, 191, true, "guide, bottom"},
      {400, 295, true, "HW dimension"},
      {470, 160, true, "corner edge, upper left"},
      {530, 160, true, "corner edge, upper right"},
      {470, 200, true, "corner edge, lower left"},
      {530, 200, true, "corner edge, lower right"},
      {520, 180, true, "dotted centre line, first pixel"},
      {524, 180, false, "dotted centre line, first gap"},
      {603, 180, true, "dotted centre line, last pixel"},
      {604, 180, false, "dotted centre line, last gap"},
      {517, 180, false, "no guide circle"},
      {132, 196, false, "no apex extension line"},
  });
  // clang-format on
  ExpectSketch("4", pixels);
}

// The front view is two circles about (502, 180): the mouth with radius 90, reaching (592, 180)
// and (502, 270), and the guide with radius 15, reaching (517, 180) and (502, 165). The last two
// entries are lit on the pyramidal page and must stay dark here.
TEST(HornsSketch, ConicalLines) {
  std::vector<SketchPixel> pixels = SharedSketch;
  // clang-format off
  pixels.insert(pixels.end(), {
      {592, 180, true, "mouth circle"},
      {502, 270, true, "mouth circle, bottom"},
      {517, 180, true, "guide circle"},
      {502, 165, true, "guide circle, top"},
      {132, 195, false, "apex extension starts one step down"},
      {132, 196, true, "apex extension"},
      {132, 275, true, "apex extension, end"},
      {136, 273, true, "MA dimension, left"},
      {311, 273, true, "MA dimension, right"},
      {135, 273, false, "left of the MA dimension"},
      {176, 159, true, "flare angle marker, first dash"},
      {176, 163, false, "flare angle marker, first gap"},
      {176, 201, true, "flare angle marker, last dash"},
      {504, 180, true, "dotted centre line, first pixel"},
      {587, 180, true, "dotted centre line, last pixel"},
      {588, 180, false, "dotted centre line, last gap"},
      {400, 91, false, "no square mouth"},
      {470, 160, false, "no corner edge"},
  });
  // clang-format on
  ExpectSketch("5", pixels);
}

// Inside the guide the flare is dotted on every fourth column; from the throat on it is solid.
TEST(HornsSketch, FlareIsDottedInsideTheGuide) {
  const Sketch sketch = DrawPage("4");
  // The two flare lines meet at the apex (132, 180) and open to rows 90 and 270 at the mouth, x =
  // 312. They move one row every two columns, and the integer division must round as the drawing
  // does: columns 200 and 201 both give row 146 on the upper line.
  for (int x = 132; x <= 312; ++x) {
    // Column 152, the throat, is lit by either rule, since 152 is a multiple of 4; column 153 is
    // the first that only the solid part lights.
    const bool lit = x % 4 == 0 || x > 152;
    EXPECT_EQ(sketch.At(x, 246 - x / 2) == sketch.white, lit) << "upper flare x " << x;
    EXPECT_EQ(sketch.At(x, 114 + x / 2) == sketch.white, lit) << "lower flare x " << x;
  }
}

// A configuration file of the program's defaults with some lines replaced.
void WriteConfig(const std::string& dir, const std::map<int, float>& lines) {
  // An earlier run leaves its own values in ParamValue, so they are reset before being written out
  // as defaults. This changes the live parameters too, until the next run loads the file.
  ResetParams();
  std::ofstream out(dir + "/VELDRAN_.CFG", std::ios::binary);
  // The file has one value per line, and the line number, counted from 1, is the parameter's
  // index. A replacement keyed outside 1 to 40 is silently ignored.
  for (int i = 1; i <= 40; ++i) {
    const auto line = lines.find(i);
    out << FormatValue(line == lines.end() ? ParamValue[i] : line->second, BoxFormat) << "\r\n";
  }
}

// The lines are what the file says; the other fields are what the page must hold after loading it.
// Sizes are in millimetres, and shownName is padded to the seven columns that are read.
struct LoadedGuideCase {
  const char* name;
  std::map<int, float> lines;  // 3 guide, 21 frequency, 23 width, 24 height
  int16_t guide;
  float width, height;
  const char* shownName;
};

// A file can pair a guide with a frequency, width or height that do not fit it, up to a width
// as wide as the aperture. The page then keeps the frequency and makes the user guide fit it
// (220 / f wide, 2.1 times narrower high); a pairing that fits stays as it is.
TEST(HornsPage, LoadedWaveguideThatDoesNotFit) {
  // clang-format off
  const std::vector<LoadedGuideCase> cases = {
      {"WR 90 as wide as the aperture", {{23, 134.8f}}, UserWaveguide, 22.0f, 10.48f, "User   "},
      {"user guide as wide as the aperture",
       {{3, 25}, {23, 134.8f}, {24, 60.0f}}, UserWaveguide, 22.0f, 10.48f, "User   "},
      {"WR 90 with another guide's size",
       {{23, 30.0f}, {24, 15.0f}}, UserWaveguide, 22.0f, 10.48f, "User   "},
      {"WR 90 out of its band", {{21, 20.0f}}, UserWaveguide, 11.0f, 5.238f, "User   "},
      {"user guide with a ratio of 3",
       {{3, 25}, {23, 30.0f}, {24, 10.0f}}, UserWaveguide, 22.0f, 10.48f, "User   "},
      {"user guide that fits", {{3, 25}, {21, 30.0f}, {23, 7.333f}, {24, 3.492f}},
       UserWaveguide, 7.333f, 3.492f, "User   "},
      {"WR 284 with its height as saved", {{3, 9}, {21, 3.0f}, {23, 72.14f}, {24, 34.04f}}, 9,
       72.14f, 34.04f, "WR 284 "},
  };
  // clang-format on
  for (const LoadedGuideCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh directory for each case keeps one case's configuration from being loaded by the
    // next.
    const std::string dir = MakeTempDir();
    WriteConfig(dir, c.lines);
    HeadlessResult r = RunHeadless({"--dir", dir, "4", "dump:p"});
    ASSERT_TRUE(r.dumps.count("p")) << r.errors;
    // The current guide and its stored parameter are separate variables and must agree after a
    // correction.
    EXPECT_EQ(CurrentWaveguide, c.guide);
    EXPECT_EQ(ParamValue[WaveguideParam], c.guide);
    // At 10 GHz the fitted guide is 220 / 10 = 22.0 mm wide and 22.0 / 2.1 = 10.48 mm high; at 20
    // GHz it is 11.0 by 5.238 mm.
    EXPECT_NEAR(ParamValue[PyramidalWidthParam], c.width, 0.005f);
    EXPECT_NEAR(ParamValue[PyramidalHeightParam], c.height, 0.005f);
    EXPECT_EQ(DumpCells(r.dumps["p"], 10, 1, 7), c.shownName);
    // An aperture no larger than the guide would leave the horn without a flare, so both sides
    // must be strictly larger.
    EXPECT_GT(LastPyramidalHornResults().apertureWidthMm, ParamValue[PyramidalWidthParam]);
    EXPECT_GT(LastPyramidalHornResults().apertureHeightMm, ParamValue[PyramidalHeightParam]);
    ExpectNoBrokenNumbers(r.dumps["p"]);
  }
}

}  // namespace
