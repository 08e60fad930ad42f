// SPDX-License-Identifier: GPL-2.0-or-later
// Loading VELDRAN_.CFG: each line's first six characters as one number, the integer copies
// of the options and colour steps, and the values a damaged or hand-edited file may not
// bring in.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calc/fieldedit.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/waveguides.h"
#include "files/config.h"
#include "files/export.h"
#include "pc/dos.h"
#include "pc/vga.h"
#include "screen/palette.h"
#include "tests/support/export_support.h"
#include "tests/support/headless_run.h"
#include "tests/support/test_names.h"

namespace {

// The default file with one line replaced.
std::string ConfigWithLine(int line, const std::string& text) {
  std::vector<std::string> lines = DefaultConfigLines;
  lines[line - 1] = text;
  return CrLfLines(lines);
}

// Loads a file in the directory of a finished run, after the defaults were loaded first.
void LoadFile(const std::string& bytes) {
  const std::string path = LastRunDir() + "/VELDRAN_.CFG";
  WriteBytes(path, CrLfLines(DefaultConfigLines));
  LoadConfig();
  ASSERT_EQ(FileStatus, 1);
  WriteBytes(path, bytes);
  LoadConfig();
}

struct LoadedLine {
  int line;
  const char* text;
  float value;      // what ParamValue holds afterwards (the default when the line is ignored)
  int integerCopy;  // lines 1..5: the option or colour step afterwards
};

int IntegerCopy(int line) {
  switch (line) {
    case 1: return VeeAngleChoice;
    case 2: return LengthChoice;
    case 3: return CurrentWaveguide;
    case 4: return ForegroundStep;
    case 5: return BackgroundStep;
    default: return 0;
  }
}

// "Line 11 reads 1.5 " -> Line11Reads1p5
const auto LoadedLineName = NamedBy([](const LoadedLine& c) {
  return "line " + std::to_string(c.line) + " reads " + (*c.text != 0 ? c.text : "nothing");
});

class LoadedLineTest : public ::testing::TestWithParam<LoadedLine> {
 protected:
  static void SetUpTestSuite() { RunHeadless({}); }
};

TEST_P(LoadedLineTest, TakesOrIgnoresTheLine) {
  const LoadedLine& c = GetParam();
  LoadFile(ConfigWithLine(c.line, c.text));
  EXPECT_EQ(FileStatus, 1);
  EXPECT_EQ(FileName, "VELDRAN_.CFG");
  EXPECT_EQ(ParamValue[c.line], c.value);
  if (c.line <= 5) {
    EXPECT_EQ(IntegerCopy(c.line), c.integerCopy);
  }
  for (int other = 1; other <= 40; ++other) {
    if (other == c.line) continue;
    int16_t code = 0;
    EXPECT_EQ(ParamValue[other],
              float(TextToReal(DefaultConfigLines[other - 1].substr(0, 6), &code)))
        << other;
  }
}

INSTANTIATE_TEST_SUITE_P(
    ReadingRules, LoadedLineTest,
    ::testing::Values(LoadedLine{11, "5.5", 5.5f, 0},     // a short hand-written line
                      LoadedLine{11, "1.5 ", 1.296f, 0},  // the text read ends in a blank
                      LoadedLine{12, " 12.00 and more", 12.0f,
                                 0},  // nothing after the sixth character
                      LoadedLine{33, "123456789", 123456.0f, 0}, LoadedLine{33, "1e3", 1000.0f, 0},
                      LoadedLine{11, "", 1.296f, 0}, LoadedLine{11, "abc", 1.296f, 0},
                      LoadedLine{11, "1,296", 1.296f, 0}, LoadedLine{11, "1.2.3", 1.296f, 0}),
    LoadedLineName);

INSTANTIATE_TEST_SUITE_P(
    IntegerCopies, LoadedLineTest,
    ::testing::Values(LoadedLine{1, "1.5", 1.5f, 2},  // halves go to the even neighbour
                      LoadedLine{1, "2.5", 2.5f, 2}, LoadedLine{1, "0.5", 0.5f, 0},
                      LoadedLine{1, "-0.5", -0.5f, 0}, LoadedLine{1, "0.51", 0.51f, 1},
                      LoadedLine{2, "1", 1.0f, 1}, LoadedLine{3, "16.4", 16.4f, 16},
                      LoadedLine{3, "24.5", 24.5f, 24},
                      LoadedLine{4, "17", 17.0f, 1},  // colour steps are taken and 15
                      LoadedLine{5, "-1", -1.0f, 15}, LoadedLine{5, "15.5", 15.5f, 0}),
    LoadedLineName);

// Values that would make a page divide by zero, overflow, search without end or show NaN
// are ignored like a line that is no number; the option values must name a real choice.
INSTANTIATE_TEST_SUITE_P(
    Refused, LoadedLineTest,
    ::testing::Values(LoadedLine{1, "3", 2.0f, 2}, LoadedLine{1, "-1", 2.0f, 2},
                      LoadedLine{2, "2", 0.0f, 0}, LoadedLine{3, "2", 15.0f, 15},
                      LoadedLine{3, "26", 15.0f, 15}, LoadedLine{4, "40000", 2.0f, 2},
                      LoadedLine{11, "0", 1.296f, 0}, LoadedLine{11, "-1.296", 1.296f, 0},
                      LoadedLine{11, "60", 1.296f, 0}, LoadedLine{12, "1e39", 10.0f, 0},
                      LoadedLine{14, "0.15", 0.5f, 0}, LoadedLine{16, "-250", 250.0f, 0},
                      LoadedLine{17, "0.5", 0.55f, 0}, LoadedLine{22, "31", 20.0f, 0},
                      LoadedLine{31, "18.5", 14.55f, 0}, LoadedLine{35, "1000", 20.0f, 0},
                      LoadedLine{38, "1e3", 3.0f, 0}, LoadedLine{39, "0", 0.144f, 0}),
    LoadedLineName);

// What the program can store itself loads back, also beyond a field's typed limits.
INSTANTIATE_TEST_SUITE_P(
    ProgramValues, LoadedLineTest,
    ::testing::Values(LoadedLine{6, "-1e30", -1e30f, 0},   // the dish results are recomputed
                      LoadedLine{14, "0.250", 0.25f, 0},   // a tiny dish at its shallowest
                      LoadedLine{16, "2501", 2501.0f, 0},  // 25 mm per metre of a 100.05 m dish
                      LoadedLine{21, "0.647", 0.647f, 0},  // set by the waveguide check
                      LoadedLine{23, "357.0", 357.0f, 0},
                      LoadedLine{29, "4.827", 4.827f, 0},  // turns for 11 dBi
                      LoadedLine{31, "17.87", 17.87f, 0}),
    LoadedLineName);

// A range's end written as text loads though its Single lies a hair beyond the number
// (0.1f and 0.2f and 0.001f above, 0.77f and 17.9f below); a hair further it is refused.
INSTANTIATE_TEST_SUITE_P(
    RangeEnds, LoadedLineTest,
    ::testing::Values(LoadedLine{11, " 0.100 ", 0.1f, 0}, LoadedLine{39, "0.1", 0.1f, 0},
                      LoadedLine{14, "0.200", 0.2f, 0}, LoadedLine{20, "0.001", 0.001f, 0},
                      LoadedLine{17, " 0.770", 0.77f, 0}, LoadedLine{31, "17.90", 17.9f, 0},
                      LoadedLine{11, "0.0999", 1.296f, 0}, LoadedLine{17, "0.7701", 0.55f, 0},
                      LoadedLine{31, "17.901", 14.55f, 0}),
    LoadedLineName);

// A focal distance or a depth that does not fit the diameter is derived from the F/D ratio
// as the dish page does it.
TEST(LoadedDish, FocalDistanceAndDepthMustFitTheDiameter) {
  RunHeadless({});
  std::vector<std::string> lines = DefaultConfigLines;
  lines[11] = " 8.000 ";  // diameter 8 m
  lines[12] = " 1.200 ";  // F/D 0.15
  lines[13] = " 0.400 ";
  lines[14] = " 3.000 ";  // F/D 0.167
  LoadFile(CrLfLines(lines));
  EXPECT_EQ(ParamValue[DishDiameterParam], 8.0f);
  EXPECT_EQ(ParamValue[DishFdRatioParam], 0.4f);
  EXPECT_FLOAT_EQ(ParamValue[DishFocalDistanceParam], 3.2f);
  EXPECT_FLOAT_EQ(ParamValue[DishDepthParam], 1.25f);
  // And one that fits stays as written.
  lines[12] = " 3.300 ";
  lines[14] = " 1.200 ";
  LoadFile(CrLfLines(lines));
  EXPECT_EQ(ParamValue[DishFocalDistanceParam], 3.3f);
  EXPECT_EQ(ParamValue[DishDepthParam], 1.2f);
}

// The F/D line keeps three decimals; the ratio is taken from the focal distance, or else the
// depth, saved with it when the shape derived from that ratio writes the same three lines.
TEST(LoadedDish, TheRatioTakesThePrecisionOfTheShapeSavedWithIt) {
  struct Shape {
    const char *focus, *ratio, *depth;
    float loadedRatio;
  };
  const Shape shapes[] = {
      // 2.902 / 10 = 0.2902; its depth 100 / (16 x 2.902) = 2.1537.
      {" 2.902 ", " 0.290 ", " 2.154 ", 0.2902f},
      // 4.125 / 10 = 0.4125 writes 0.412 (its Single lies below the half); the depth gives
      // 10 / (16 x 1.515) = 0.412541, the focal distance 4.12541 and the depth back.
      {" 4.125 ", " 0.413 ", " 1.515 ", 0.412541f},
      // A focal distance and depth that do not agree with the ratio leave it as read.
      {" 3.300 ", " 0.400 ", " 1.200 ", 0.4f},
  };
  RunHeadless({});
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.focus);
    std::vector<std::string> lines = DefaultConfigLines;
    lines[12] = shape.focus;  // on the default 10 m dish
    lines[13] = shape.ratio;
    lines[14] = shape.depth;
    LoadFile(CrLfLines(lines));
    EXPECT_NEAR(ParamValue[DishFdRatioParam], shape.loadedRatio, 1e-6f);
  }
}

// Turns and a gain that no turns their line stands for give (a hand-edited file) stay as
// read.
TEST(LoadedHelix, TurnsThatCannotGiveTheSavedGainStayAsRead) {
  RunHeadless({});
  std::vector<std::string> lines = DefaultConfigLines;
  lines[28] = " 12.00 ";
  lines[30] = " 17.00 ";
  LoadFile(CrLfLines(lines));
  EXPECT_EQ(ParamValue[HelixTurnsParam], 12.0f);
  EXPECT_EQ(ParamValue[HelixGainParam], 17.0f);
}

struct FileShape {
  const char* name;
  std::string bytes;
  float line11, line21, line30;  // what the three probed entries hold afterwards
};

std::string Joined(const std::vector<std::string>& lines, const std::string& end) {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

std::vector<std::string> Probed(const char* l11, const char* l21) {
  std::vector<std::string> lines = DefaultConfigLines;
  lines[10] = l11;
  lines[20] = l21;
  return lines;
}

TEST(ConfigFileShapes, LinesEndAtCrLfLfOrCrAndTheTextEndsAtCtrlZ) {
  RunHeadless({});
  const std::vector<std::string> probed = Probed(" 2.500 ", " 12.50 ");
  std::vector<std::string> twelve(probed.begin(), probed.begin() + 12);
  std::vector<std::string> longer = probed;
  longer.insert(longer.end(), {" 1.000 ", " 1.000 "});
  std::vector<std::string> longLines = probed;
  for (std::string& line : longLines) line += std::string(600, 'x');
  const std::vector<FileShape> shapes = {
      {"CrLf", Joined(probed, "\r\n"), 2.5f, 12.5f, 10.0f},
      {"Lf", Joined(probed, "\n"), 2.5f, 12.5f, 10.0f},
      {"Cr", Joined(probed, "\r"), 2.5f, 12.5f, 10.0f},
      {"NoLastLineEnd", Joined(probed, "\r\n").substr(0, Joined(probed, "\r\n").size() - 2), 2.5f,
       12.5f, 10.0f},
      {"CtrlZAfterTwenty",
       Joined(std::vector<std::string>(probed.begin(), probed.begin() + 20), "\r\n") + "\x1A" +
           Joined(std::vector<std::string>(probed.begin() + 20, probed.end()), "\r\n"),
       2.5f, 7.0f, 7.0f},
      {"TwelveLines", Joined(twelve, "\r\n"), 2.5f, 7.0f, 7.0f},
      {"ExtraLines", Joined(longer, "\r\n"), 2.5f, 12.5f, 10.0f},
      {"LongLines", Joined(longLines, "\r\n"), 2.5f, 12.5f, 10.0f},
  };
  for (const FileShape& shape : shapes) {
    LoadFile(CrLfLines(DefaultConfigLines));
    ParamValue[PyramidalFrequencyParam] = 7.0f;  // values in memory that a short file leaves alone
    ParamValue[HelixConductorParam] = 7.0f;
    WriteBytes(LastRunDir() + "/VELDRAN_.CFG", shape.bytes);
    LoadConfig();
    EXPECT_EQ(FileStatus, 1) << shape.name;
    EXPECT_EQ(ParamValue[DishFrequencyParam], shape.line11) << shape.name;
    EXPECT_EQ(ParamValue[PyramidalFrequencyParam], shape.line21) << shape.name;
    EXPECT_EQ(ParamValue[HelixConductorParam], shape.line30) << shape.name;
  }
}

TEST(ConfigFileShapes, ANameInLowerCaseIsTheSameFile) {
  const std::string dir = MakeTempDir();
  WriteBytes(dir + "/veldran_.cfg", ConfigWithLine(28, " 1.000 "));
  HeadlessResult run = RunHeadless({"--dir", dir, "dump:menu"});
  EXPECT_EQ(ParamValue[HelixFrequencyParam], 1.0f);
  EXPECT_EQ(DumpCells(run.dumps["menu"], 25, 30, 20), "VELDRAN_.CFG loaded ");
}

// Nothing changes when nothing could be read: a missing file, or one whose reading fails.
TEST(ConfigLoadOutcome, MissingOrUnreadableFilesChangeNothing) {
  HeadlessResult run = RunHeadless({"dump:menu"});
  EXPECT_EQ(DumpCells(run.dumps["menu"], 25, 30, 20), "VELDRAN_.CFG missing");
  ParamValue[HelixFrequencyParam] = 2.0f;
  ForegroundStep = 7;
  LoadConfig();
  EXPECT_EQ(FileStatus, 2);
  EXPECT_TRUE(FileStatusPending);
  EXPECT_EQ(ParamValue[HelixFrequencyParam], 2.0f);
  EXPECT_EQ(ForegroundStep, 7);

  WriteBytes(LastRunDir() + "/VELDRAN_.CFG", ConfigWithLine(28, " 1.000 "));
  DosFaults faults;
  faults.failRead = true;
  DosInjectFaults(faults);
  LoadConfig();
  DosInjectFaults(DosFaults{});
  EXPECT_EQ(FileStatus, 3);
  EXPECT_EQ(ParamValue[HelixFrequencyParam], 2.0f);
  EXPECT_EQ(ForegroundStep, 7);
  EXPECT_EQ(VeeAngleChoice, 2);
}

// A file there that cannot be read, or of which no line could be taken, is no "missing"
// file nor a "loaded" one: "Disc error", nothing changes, and none of them blocks the start
// (a pipe would wait for a writer for ever).
TEST(ConfigLoadOutcome, AFileThatGivesNothingIsADiscErrorAndChangesNothing) {
  RunHeadless({});
  const std::string path = LastRunDir() + "/VELDRAN_.CFG";
  const std::vector<std::string> forty(40, "  nan ");
  const struct {
    const char* name;
    void (*make)(const std::string& path, const std::string& forty);
  } cases[] = {
      {"empty", [](const std::string& p, const std::string&) { WriteBytes(p, ""); }},
      {"random bytes",
       [](const std::string& p, const std::string&) { WriteBytes(p, "\x93\x07zq\xff\r\n#!@"); }},
      {"forty nan", [](const std::string& p, const std::string& f) { WriteBytes(p, f); }},
      {"a directory",
       [](const std::string& p, const std::string&) { std::filesystem::create_directory(p); }},
      {"a pipe", [](const std::string& p, const std::string&) { mkfifo(p.c_str(), 0600); }},
      {"a dangling link",
       [](const std::string& p, const std::string&) {
         std::filesystem::create_symlink(p + ".gone", p);
       }},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(path);
    c.make(path, CrLfLines(forty));
    HeadlessResult run = RunHeadless({"--dir", LastRunDir(), "dump:menu"});
    EXPECT_EQ(DumpCells(run.dumps["menu"], 25, 30, 20), "Disc error          ") << c.name;
    EXPECT_EQ(ParamValue[HelixFrequencyParam], 0.435f) << c.name;  // the default
    ParamValue[HelixFrequencyParam] = 2.0f;
    ForegroundStep = 7;
    LoadConfig();
    EXPECT_EQ(FileStatus, 3) << c.name;
    EXPECT_EQ(ParamValue[HelixFrequencyParam], 2.0f) << c.name;
    EXPECT_EQ(ForegroundStep, 7) << c.name;
  }
}

// The loaded colours wait for the next redraw; the palette keeps the old ones until then.
TEST(ConfigLoadOutcome, LoadedColoursShowAtTheNextRedraw) {
  RunHeadless({});
  const uint8_t menuColour = Vga.palette[ForegroundRegister];
  std::vector<std::string> lines = DefaultConfigLines;
  lines[3] = " 5.000 ";
  lines[4] = " 6.000 ";
  LoadFile(CrLfLines(lines));
  EXPECT_EQ(ForegroundStep, 5);
  EXPECT_EQ(BackgroundStep, 6);
  EXPECT_EQ(Vga.palette[ForegroundRegister], menuColour);

  const std::string dir = MakeTempDir();
  WriteBytes(dir + "/VELDRAN_.CFG", CrLfLines(lines));
  RunHeadless({"--dir", dir});
  EXPECT_EQ(Vga.palette[ForegroundRegister], ForegroundColours[5]);
  EXPECT_EQ(Vga.palette[BackgroundRegister], BackgroundColours[6]);
}

// Alt+F5 on a page: a load recalculates, and a number being typed is then taken over the
// loaded one; when the file is missing nothing is recalculated and the typing stays.
TEST(ConfigLoadOutcome, AltF5OnAPageWithANumberBeingTyped) {
  const std::string dir = MakeTempDir();
  WriteBytes(dir + "/VELDRAN_.CFG", ConfigWithLine(28, " 1.000 "));
  RunHeadless({"--dir", dir, "6", "type:2", "Alt+F5"});
  EXPECT_EQ(ParamValue[HelixFrequencyParam], 2.0f);
  EXPECT_FALSE(FieldEdited);

  HeadlessResult run = RunHeadless({"6", "type:2", "Alt+F5", "dump:after"});
  EXPECT_EQ(ParamValue[HelixFrequencyParam], 0.435f);
  EXPECT_TRUE(FieldEdited);
  // The typed digit is still there (the cursor blinks on the point after it).
  EXPECT_EQ(DumpCells(run.dumps["after"], 23, 68, 2), " 2");
  EXPECT_EQ(DumpCells(run.dumps["after"], 23, 71, 4), "435 ");
  EXPECT_EQ(DumpCells(run.dumps["after"], 20, 53, 20), "VELDRAN_.CFG missing");
}

}  // namespace
