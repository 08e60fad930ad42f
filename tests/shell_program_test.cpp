// SPDX-License-Identifier: GPL-2.0-or-later
// The program as the user meets it: start-up and its refusals, the main screen and its keys,
// and the reports of the termination handler.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/export.h"
#include "pc/bios_keyboard.h"
#include "pc/bios_video.h"
#include "pc/host.h"
#include "pc/render.h"
#include "pc/vga.h"
#include "screen/palette.h"
#include "screen/text.h"
#include "shell/startup.h"
#include "tests/support/fake_host.h"
#include "tests/support/headless_run.h"
#include "tests/support/test_names.h"

namespace {

const uint32_t Background = EgaToRgb(BackgroundColours[11]);  // the default steps
const uint32_t MenuColour = EgaToRgb(ForegroundColours[2]);
// Six-bit EGA palette values turned into the RGB form of the PNG pixels, so that colours can be
// compared directly.
const uint32_t White = EgaToRgb(0x3F), Yellow = EgaToRgb(0x3E), Grey = EgaToRgb(0x07);
// The value start-up puts in palette register 4, used for the ownership notice alone among the
// items checked here.
const uint32_t NoticeColour = EgaToRgb(0x26);

// Reads the picture that belongs to a text dump of the same name. A decoding error is reported
// here but does not stop the test, so the later pixel reads may throw.
DecodedPng Png(const HeadlessResult& r, const std::string& name) {
  DecodedPng png = DecodePngFile(r.outDir + "/" + name + ".png");
  EXPECT_EQ(png.error, "") << name;
  return png;
}

uint32_t Pixel(const DecodedPng& png, int x, int y) {
  // at() checks the linear index only: an x beyond the width reads from the next line instead of
  // failing.
  return png.pixels.at(size_t(y) * size_t(png.width) + size_t(x));
}

// Every pixel of the cells is ink or paper, and both occur.
bool CellsInColours(const DecodedPng& png, int col, int row, int count, uint32_t ink,
                    uint32_t paper) {
  bool sawInk = false, sawPaper = false;
  for (int y = row * 16; y < row * 16 + 16; ++y) {
    for (int x = col * 8; x < (col + count) * 8; ++x) {
      const uint32_t p = Pixel(png, x, y);
      if (p == ink)
        sawInk = true;
      else if (p == paper)
        sawPaper = true;
      else
        return false;
    }
  }
  // A cell range in one colour alone means the text is absent, so both colours are required.
  return sawInk && sawPaper;
}

// The highlighted menu entry lies on the background colour, the others on the menu colour;
// 0 when none is highlighted, -1 when the screen shows something else.
int HighlightedEntry(const DecodedPng& png) {
  int found = 0;
  for (int entry = 1; entry <= 9; ++entry) {
    // The top left pixel of column 26 stands for the paper of the entry. Entry 1 is in row 12,
    // hence the + 11.
    const uint32_t p = Pixel(png, 26 * 8, (entry + 11) * 16);
    // Only the first entry on the background colour is taken. A second one falls through to the
    // next test, is not the menu colour, and gives -1.
    if (p == Background && found == 0)
      found = entry;
    else if (p != MenuColour)
      return -1;
  }
  return found;
}

std::vector<std::string> Lines(const std::string& dump) {
  std::vector<std::string> lines;
  std::istringstream in(dump);
  // getline returns no extra empty line after a final newline, so the number of lines equals the
  // number of screen rows.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

int CodePoints(const std::string& utf8) {
  int n = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped. An arrow of three bytes counts as
  // one, matching the one cell it occupies.
  for (char c : utf8) n += (uint8_t(c) & 0xC0) != 0x80;
  return n;
}

struct TextAtCell {
  int col, row;
  const char* text;
};

void ExpectTexts(const std::string& dump, const std::vector<TextAtCell>& cells) {
  // Only as many cells as the text has characters are compared, so trailing spaces in an expected
  // text check that the cells after it are blank. DumpCells takes the row before the column, the
  // reverse of TextAtCell.
  for (const TextAtCell& c : cells)
    EXPECT_EQ(DumpCells(dump, c.row, c.col, CodePoints(c.text)), c.text)
        << "at column " << c.col << ", row " << c.row;
}

// The main screen ------------------------------------------------------------------------

TEST(MainScreen, ShowsEveryTextAtItsCell) {
  // The clock is fixed so that the time in row 29 can be expected as text.
  const HeadlessResult r = RunHeadless({"--clock", "2026-03-14T09:05:07", "dump:menu"});
  // ASSERT is needed here: at() would throw when the run ended before the dump.
  ASSERT_EQ(r.dumps.count("menu"), 1u);
  const std::string& menu = r.dumps.at("menu");
  // 30 rows of 16 lines make up the 480 lines of the graphics screen; the refusal reports further
  // down have 25.
  ASSERT_EQ(Lines(menu).size(), 30u);
  // clang-format off
  ExpectTexts(menu, {
      {11, 28, "F1 Help/info   Alt+F2 Save..Alt+F5 Load .CFG   Alt+X Quit"},
      {14, 8, "Free software: GNU GPL v2 or later, with NO WARRANTY"},
      {10, 6, "VELDRAN V 1.2  -  Copyright (C) 2026 the VELDRAN developers"},
      {25, 22, "Select with \u2191\u2193 <Enter> or 1-9"},
      {24, 12, "1 Parabolic Dish Antenna Design"},
      {24, 13, "2 W2IMU Feed Horn Design       "},
      {24, 14, "3 Dish Mesh Leakage Calculator "},
      {24, 15, "4 Optimum Gain Pyramidal Horn  "},
      {24, 16, "5 Optimum Gain Conical Horn    "},
      {24, 17, "6 Helical Antenna Design       "},
      {24, 18, "7 Discone Antenna Design       "},
      {24, 19, "8 Corner Reflector Antenna     "},
      {24, 20, "9 Hot-Cold Noise Figure Calc.  "},
      {32, 26, "DOS 7.1 in use"},
      {0, 29, "  9:05:07"},
      // The outcome of the start-up load, shown at the first key wait.
      {30, 25, "VELDRAN_.CFG missing"},
      // The two frames.
      {10, 1, "\u2554\u2550"}, {68, 1, "\u2550\u2557"}, {10, 4, "\u255A\u2550"},
      {69, 2, "\u2551"}, {69, 4, "\u255D"},
      {22, 11, "\u2554\u2550"}, {56, 11, "\u2557"}, {22, 22, "\u2551"}, {56, 23, "\u255D"},
  });
  // clang-format on
  EXPECT_EQ(CodePoints("VELDRAN V 1.2  -  Copyright (C) 2026 the VELDRAN developers"), 59);
  // The widths 59 and 52 are repeated as cell counts in the colour test below, so a change of
  // wording has to be carried over there.
  EXPECT_EQ(CodePoints("Free software: GNU GPL v2 or later, with NO WARRANTY"), 52);
}

TEST(MainScreen, DrawsEveryItemInItsColours) {
  const HeadlessResult r = RunHeadless({"dump:menu"});
  const DecodedPng png = Png(r, "menu");
  ASSERT_EQ(png.width, 640);
  ASSERT_EQ(png.height, 480);
  // A strip of cells in one row with the colour of its text and of what lies behind it.
  struct Item {
    const char* name;
    int col, row, count;
    uint32_t ink, paper;
  };
  // Several strips are checked for one property each: the digit of entry 2 and the text of entry 9
  // stand for the plain entries, entry 1 for the highlight that a fresh menu starts with. The
  // title is double height and so takes two rows.
  const Item items[] = {
      {"clock", 0, 29, 9, White, Background},
      {"ownership notice", 10, 6, 59, NoticeColour, Background},
      {"terms", 14, 8, 52, White, Background},
      {"title, upper half", 12, 2, 26, White, MenuColour},
      {"title, lower half", 12, 3, 26, White, MenuColour},
      {"menu digits", 24, 13, 1, White, MenuColour},
      {"plain entry", 26, 20, 29, White, MenuColour},
      {"highlighted entry", 26, 12, 29, White, Background},
      {"prompt", 25, 22, 29, Yellow, MenuColour},
      {"file status", 30, 25, 20, White, MenuColour},
      {"DOS version", 32, 26, 14, Grey, Background},
      {"key help", 11, 28, 57, White, Background},
  };
  for (const Item& item : items)
    EXPECT_TRUE(CellsInColours(png, item.col, item.row, item.count, item.ink, item.paper))
        << item.name;
  // Three pixel lines of menu colour above each box, the background above them.
  for (const auto& [left, right, row] : {std::tuple{9, 70, 0}, std::tuple{21, 57, 10}}) {
    for (int line = 0; line < 16; ++line) {
      const uint32_t expected = line >= 13 ? MenuColour : Background;
      EXPECT_EQ(Pixel(png, left * 8, row * 16 + line), expected) << "row " << row << " " << line;
      // The last pixel of the right-hand column, so the band is known to reach the full width of
      // the fill.
      EXPECT_EQ(Pixel(png, right * 8 + 7, row * 16 + line), expected);
    }
    // The next pixel outward on either side must already be background.
    EXPECT_EQ(Pixel(png, left * 8 - 1, row * 16 + 15), Background);
    EXPECT_EQ(Pixel(png, right * 8 + 8, row * 16 + 15), Background);
  }
}

TEST(MainScreen, FileStatusIsErasedByTheNextKey) {
  // Q has no meaning in the menu. It only ends the first key wait, and the message is gone by the
  // second one.
  const HeadlessResult r = RunHeadless({"dump:first", "Q", "dump:second"});
  EXPECT_EQ(DumpCells(r.dumps.at("first"), 25, 30, 20), "VELDRAN_.CFG missing");
  EXPECT_EQ(DumpRow(r.dumps.at("second"), 25), std::string(80, ' '));
  const DecodedPng png = Png(r, "second");
  int other = 0;
  // The text dump shows blank cells whatever their colour, so the pixels are checked for leftover
  // menu colour.
  for (int y = 25 * 16; y < 26 * 16; ++y)
    for (int x = 0; x < 640; ++x) other += Pixel(png, x, y) != Background;
  EXPECT_EQ(other, 0) << "erased to the background";
}

TEST(MainScreen, ALoadedConfigurationIsReportedAtTheFirstWait) {
  const std::string dir = MakeTempDir();
  {
    // The inner block closes the stream, and so writes the file out, before the program is started
    // on the directory.
    std::ofstream config(dir + "/VELDRAN_.CFG", std::ios::binary);
    // The lines have the form the program writes itself: a space, the number, a space and CR LF,
    // which is why the file is opened in binary mode.
    for (int i = 1; i <= 40; ++i) config << " 1.000 \r\n";
  }
  const HeadlessResult r = RunHeadless({"--dir", dir, "dump:first"});
  // The padding after "loaded" fills the 20 cells, so nothing of a longer message can remain.
  EXPECT_EQ(DumpCells(r.dumps.at("first"), 25, 30, 20), "VELDRAN_.CFG loaded ");
}

// The menu keys ---------------------------------------------------------------------------

struct MenuKeysCase {
  std::vector<std::string> keys;
  // Entry number from 1 to 9 expected on the highlight after the keys.
  int highlighted;
};

class MenuKeys : public ::testing::TestWithParam<MenuKeysCase> {};

// Each case is a complete run of the program from a fresh start, with the dump added as the last
// step, so the picture shows the state at the following key wait.
TEST_P(MenuKeys, MoveTheHighlightAndWrap) {
  std::vector<std::string> args = GetParam().keys;
  args.push_back("dump:menu");
  const HeadlessResult r = RunHeadless(args);
  ASSERT_EQ(r.dumps.count("menu"), 1u) << r.errors;
  const DecodedPng png = Png(r, "menu");
  // The helper returns -1 when two entries are on the background colour, so this also proves that
  // the old highlight was removed.
  EXPECT_EQ(HighlightedEntry(png), GetParam().highlighted);
  // The entry left behind is drawn plainly again, text intact.
  for (int entry = 1; entry <= 9; ++entry)
    EXPECT_EQ(DumpCells(r.dumps.at("menu"), entry + 11, 24, 1), std::to_string(entry));
}

// Eight steps down from entry 1 reach entry 9, the ninth returns to entry 1.
const std::vector<std::string> Downs(int n) { return std::vector<std::string>(size_t(n), "Down"); }

// The cases cover both ways round the end of the nine entries, a turn back across it, and the
// return from a calculator. After "3", "Esc" and "Up" the result is 2: the move starts from the
// entry last opened, not from the first.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeys,
    ::testing::Values(MenuKeysCase{{}, 1}, MenuKeysCase{{"Up"}, 9}, MenuKeysCase{{"Down"}, 2},
                      MenuKeysCase{{"Up", "Up"}, 8}, MenuKeysCase{{"Up", "Down"}, 1},
                      MenuKeysCase{Downs(8), 9}, MenuKeysCase{Downs(9), 1},
                      MenuKeysCase{{"Up", "Down", "Down"}, 2},
                      // A calculator opened with a digit is highlighted when the menu returns.
                      MenuKeysCase{{"7", "Esc"}, 7}, MenuKeysCase{{"3", "Esc", "Up"}, 2},
                      MenuKeysCase{{"Down", "Enter", "Esc"}, 2}),
    NamedBy([](const MenuKeysCase& c) { return c.keys.empty() ? "no keys" : Joined(c.keys); }));

TEST(MenuKeys, UnlistedKeysLeaveTheScreenAsItWas) {
  // The first Q clears the file status message. Without it the first of the listed keys would do
  // so, and the two dumps would differ.
  const HeadlessResult r = RunHeadless({"Q", "dump:before", "Esc", "a", "Space", "F2", "F3",
                                        "Alt+F1", "Tab", "0", "Backspace", "dump:after"});
  const DecodedPng before = Png(r, "before"), after = Png(r, "after");
  EXPECT_EQ(r.dumps.at("before"), r.dumps.at("after"));
  // The pictures are compared as well as the text, since a moved highlight or changed colour
  // leaves the characters the same.
  EXPECT_EQ(before.pixels, after.pixels);
}

// The selected field of the page tells which entry state the menu handed over.
struct PageCase {
  std::string key;
  // Rows of the page: the scan runs from firstRow down to row 26 and expects just selectedRow on
  // the background colour.
  int firstRow, selectedRow;
};

class MenuOpensPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(MenuOpensPage, OnItsFirstField) {
  const PageCase c = GetParam();
  const HeadlessResult r = RunHeadless({c.key, "dump:page"});
  const DecodedPng png = Png(r, "page");
  // In the page layout the selected value is drawn on the background, the others on the
  // box's menu colour.
  for (int row = c.firstRow; row <= 26; ++row) {
    // The top left pixel of column 68, inside the value field, shows the paper of that row.
    const uint32_t p = Pixel(png, 68 * 8, row * 16);
    if (row == c.selectedRow)
      EXPECT_EQ(p, Background) << "row " << row;
    else
      EXPECT_NE(p, Background) << "row " << row;
  }
}

// Enter on a fresh menu opens entry 1, so it must give the same page as the digit 1. Page 5 is the
// case where the selected row is not the first one scanned, 25 against 24.
INSTANTIATE_TEST_SUITE_P(Pages, MenuOpensPage,
                         ::testing::Values(PageCase{"Enter", 21, 21}, PageCase{"1", 21, 21},
                                           PageCase{"4", 23, 23}, PageCase{"5", 24, 25},
                                           PageCase{"6", 23, 23}, PageCase{"9", 20, 20}),
                         NamedBy([](const PageCase& c) { return "key " + c.key; }));

TEST(MenuKeys, ColourKeysRecolourAtOnceAndAreSaved) {
  // F9 moves the background step from 11 to 12 and F12 the foreground step from 2 to 1. The dump
  // before Alt+F2 proves the colours change without saving.
  const HeadlessResult r = RunHeadless({"F9", "F12", "dump:menu", "Alt+F2", "dump:saved"});
  const DecodedPng png = Png(r, "menu");
  EXPECT_EQ(Pixel(png, 0, 100), EgaToRgb(BackgroundColours[12]));
  // Row 13 is entry 2, a plain one, so this pixel has the menu colour.
  EXPECT_EQ(Pixel(png, 26 * 8, 13 * 16), EgaToRgb(ForegroundColours[1]));
  // Binary mode keeps the CR, which getline leaves at the end of each line since it removes only
  // the LF.
  std::ifstream config(LastRunDir() + "/VELDRAN_.CFG", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(config, line);) lines.push_back(line);
  // Guards the indexes used next; a missing or short file stops the test here.
  ASSERT_GE(lines.size(), 5u);
  // The fourth line holds the foreground step and the fifth the background step. Both numbers have
  // four digits, so 12 loses one decimal place compared with 1.
  EXPECT_EQ(lines[3], " 1.000 \r");
  EXPECT_EQ(lines[4], " 12.00 \r");
  EXPECT_EQ(DumpCells(r.dumps.at("saved"), 25, 30, 20), "VELDRAN_.CFG saved  ");
}

TEST(MenuKeys, AltXEndsWithoutAReport) {
  const HeadlessResult r = RunHeadless({"--clock", "2026-03-14T14:30:00", "Alt+X"});
  EXPECT_EQ(r.exitStatus, 0);
  // The dump named "final" is there without a dump step among the arguments.
  const std::vector<std::string> lines = Lines(r.dumps.at("final"));
  ASSERT_EQ(lines.size(), 30u);
  // Rows 0 to 28 must be blank; the clearing call draws the clock again in row 29, so that row is
  // checked by its first nine cells.
  for (int row = 0; row < 29; ++row) EXPECT_EQ(lines[size_t(row)], std::string(80, ' ')) << row;
  EXPECT_EQ(lines[29].substr(0, 9), " 14:30:00");
  EXPECT_EQ(Pixel(Png(r, "final"), 320, 240), Background) << "cleared to the background";
  // The machine state outlives the run, so it can be inspected here. The dump above still has the
  // 30 rows of the graphics screen, while the mode afterwards is text mode 3.
  EXPECT_EQ(Vga.mode, 3) << "the entry screen is back";
  EXPECT_EQ(r.errors, "");
}

// Start-up ------------------------------------------------------------------------------

struct DosCase {
  std::string version;
  const char* text;
};

class DosVersion : public ::testing::TestWithParam<DosCase> {};

// Just the first digit of the minor number is shown, without rounding: 6.22 and 6.20 both give
// 6.2. 4.00 is the lowest version the program accepts.
TEST_P(DosVersion, IsShownWithOneDigitEach) {
  const HeadlessResult r = RunHeadless({"--dos", GetParam().version, "dump:menu"});
  EXPECT_EQ(DumpCells(r.dumps.at("menu"), 26, 32, 14), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Versions, DosVersion,
                         ::testing::Values(DosCase{"6.22", "DOS 6.2 in use"},
                                           DosCase{"7.10", "DOS 7.1 in use"},
                                           DosCase{"5.00", "DOS 5.0 in use"},
                                           DosCase{"6.20", "DOS 6.2 in use"},
                                           DosCase{"4.00", "DOS 4.0 in use"}),
                         NamedBy([](const DosCase& c) { return "DOS " + c.version; }));

struct RefusalCase {
  std::vector<std::string> options;
  // Both wordings are 26 characters long, the shorter one padded with two spaces on each side, so
  // that they share column 26.
  const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  for (const std::string& o : c.options) *os << o << " ";
}

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, IsReportedOnTheTextScreenAndEndsWithZero) {
  std::vector<std::string> args = GetParam().options;
  // The dump is taken while the report waits for its key; Enter then ends it.
  args.insert(args.end(), {"dump:report", "Enter"});
  const HeadlessResult r = RunHeadless(args);
  // A refusal is a regular end and does not return an error status.
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(r.errors, "") << "the key ends the report";
  const std::string& report = r.dumps.at("report");
  // The checks come before the graphics mode is set, so the report appears on the 25-row screen
  // the program was started from.
  ASSERT_EQ(Lines(report).size(), 25u) << "the 80x25 text screen";
  ExpectTexts(
      report,
      {{26, 6, GetParam().message}, {30, 8, "Programme can't run"}, {34, 14, "Press a key"}});
  // Counts characters that are neither spaces nor line ends. The total must equal that of the
  // three texts, which finds stray output anywhere without listing the blank cells.
  auto nonBlank = [](const std::string& text) {
    int n = 0;
    for (char ch : text) n += ch != ' ' && ch != '\n';
    return n;
  };
  EXPECT_EQ(nonBlank(report), nonBlank(GetParam().message) + nonBlank("Programme can't run") +
                                  nonBlank("Press a key"))
      << "nothing else on the screen, the clock's row lying below it";
  // The colours of the default steps: the configuration is not loaded yet.
  const DecodedPng png = Png(r, "report");
  // 25 rows of 16 lines give 400.
  EXPECT_EQ(png.height, 400);
  EXPECT_EQ(Pixel(png, 5, 5), Background);
  EXPECT_EQ(Vga.mode, 3);
}

// 3.30 is a version shortly below the limit. With both faults at once only the DOS message may
// appear, which fixes the order of the checks.
INSTANTIATE_TEST_SUITE_P(
    Machines, Refusal,
    ::testing::Values(RefusalCase{{"--dos", "3.30"}, "  Needs DOS 4 or higher.  "},
                      RefusalCase{{"--dos", "2.11"}, "  Needs DOS 4 or higher.  "},
                      RefusalCase{{"--display", "ega"}, "Needs a VGA colour monitor"},
                      RefusalCase{{"--display", "vga-mono"}, "Needs a VGA colour monitor"},
                      RefusalCase{{"--display", "mda"}, "Needs a VGA colour monitor"},
                      // The DOS check comes first.
                      RefusalCase{{"--dos", "3.30", "--display", "ega"},
                                  "  Needs DOS 4 or higher.  "}),
    NamedBy([](const RefusalCase& c) { return Joined(c.options); }));

TEST(StartUp, GivesBackTheRowsOfTheEntryScreen) {
  // The second argument of RunHeadless is the number of text rows before the start, which the
  // program has to remember and restore.
  for (const int rows : {25, 50}) {
    RunHeadless({"Alt+X"}, rows);
    EXPECT_EQ(Vga.mode, 3);
    EXPECT_EQ(Vga.textRows, rows);
    // The codes are the BIOS functions that load the 8x8 (0x12) and 8x16 (0x14) ROM fonts. On 400
    // lines they give 50 and 25 rows.
    EXPECT_EQ(ExitFontCode, rows == 50 ? 0x12 : 0x14);
  }
}

TEST(StartUp, PreparesTheFontAndThePalette) {
  RunHeadless({"dump:menu"});
  // Font 6 is the 8x16 ROM set. Glyph n starts at byte 16 * n, so glyph 14 occupies bytes 224 to
  // 239.
  const uint8_t* rom = BiosGetFontInfo(6).glyphs;
  EXPECT_EQ(std::vector<uint8_t>(FontTable[static_cast<uint8_t>('#')],
                                 FontTable[static_cast<uint8_t>('#')] + 16),
            std::vector<uint8_t>(rom + 16 * 14, rom + 16 * 15))
      << "'#' drawn from the program's font is the music note";
  // The neighbouring '$' must still equal its ROM picture, which shows that exactly one slot of 16
  // bytes was replaced.
  EXPECT_EQ(std::vector<uint8_t>(FontTable[static_cast<uint8_t>('$')],
                                 FontTable[static_cast<uint8_t>('$')] + 16),
            std::vector<uint8_t>(rom + 16 * '$', rom + 16 * '$' + 16));
  EXPECT_EQ(Vga.palette[4], 0x26);
}

// The termination handler -------------------------------------------------------------

TEST(CrashReport, ABreakIsReportedAsCode255WithoutLocation) {
  // The break comes after an ordinary menu key, so it meets the program waiting in the menu. The
  // final x answers the key wait of the report.
  const HeadlessResult r =
      RunHeadless({"--clock", "2026-03-14T09:05:07", "Down", "Ctrl+Break", "dump:report", "x"});
  EXPECT_EQ(r.exitStatus, 0);
  const std::string& report = r.dumps.at("report");
  ASSERT_EQ(Lines(report).size(), 30u) << "reported on the graphics screen";
  ExpectTexts(report, {{26, 6, "The programme has crashed!"},
                       {27, 8, "Error Address =   0  :  0"},
                       {29, 10, "Error 255"},
                       {34, 14, "Press a key"},
                       {0, 29, "  9:05:07"}});
  // "Error 255" ends at column 37, so these 42 cells are the rest of the row, where a known fault
  // would have its name.
  EXPECT_EQ(DumpCells(report, 10, 38, 42), std::string(42, ' ')) << "no fault name";
  const DecodedPng png = Png(r, "report");
  // The report uses the white on background of the current layout, and its first line is 26 cells
  // wide.
  EXPECT_TRUE(CellsInColours(png, 26, 6, 26, White, Background));
  EXPECT_EQ(Vga.mode, 3);
}

// The handler run directly for faults with a location, on a screen captured just before
// the entry mode returns.
class CapturingHost : public FakeHost {
 public:
  // Called before the mode switch takes effect, so RenderText still sees the old screen with the
  // report on it. The base class does its own work first.
  void BeforeModeChange(uint8_t newMode) override {
    FakeHost::BeforeModeChange(newMode);
    screens.push_back(RenderText());
  }
  // One screen per mode change, in order.
  std::vector<std::string> screens;
};

struct FaultCase {
  int code;
  bool hasLocation;
  uint16_t segment, offset;
  // The texts that depend on the fault; those common to all faults are checked in the test body.
  std::vector<TextAtCell> lines;
  const char* faultName;  // nullptr: none at (39, 10)
};

class FaultReport : public ::testing::TestWithParam<FaultCase> {
 protected:
  void SetUp() override {
    // The machine is attached to the capturing host before any mode is set, so the host sees each
    // change.
    PcReset(PcConfig{}, &host_);
    ResetProgram();
  }
  void TearDown() override { ResetProgram(); }
  CapturingHost host_;
};

TEST_P(FaultReport, NamesTheFaultAndWhere) {
  const FaultCase& c = GetParam();
  // A normal start stores the entry mode and font; the handler returns to them, so they have to be
  // supplied when it is called directly.
  EntryVideoMode = 3;
  ExitFontCode = 0x14;
  // The report is drawn on the graphics screen, so the handler must find that mode active.
  BiosSetVideoMode(0x12);
  // These four globals are the handler's whole input about the fault. A non-zero reason is what
  // makes it report.
  HaltReason = c.code;
  FaultHasLocation = c.hasLocation;
  FaultSegment = c.segment;
  FaultOffset = c.offset;
  // Enter, as scan code 0x1C and character 0x0D, answers the "Press a key" of the report.
  host_.keys = {0x1C0D};
  // Setting the graphics mode may already have captured a screen. After clearing, the single entry
  // expected below is the report.
  host_.screens.clear();

  ExitHandler();

  ASSERT_EQ(host_.screens.size(), 1u);
  const std::string& report = host_.screens[0];
  ExpectTexts(report, c.lines);
  ExpectTexts(report, {{26, 6, "The programme has crashed!"}, {34, 14, "Press a key"}});
  if (c.faultName != nullptr) {
    // One cell more than the name is compared, so a longer text that merely begins with the name
    // fails.
    EXPECT_EQ(DumpCells(report, 10, 39, CodePoints(c.faultName) + 1),
              std::string(c.faultName) + " ");
  } else {
    EXPECT_EQ(DumpCells(report, 10, 39, 40), std::string(40, ' '));
  }
  EXPECT_EQ(host_.idleCalls, 1) << "one key wait";
  EXPECT_EQ(Vga.mode, 3);
  // The handler consumes the fault: reason and location flag are cleared when it is done, so a
  // second call would not report it again.
  EXPECT_EQ(HaltReason, 0);
  EXPECT_FALSE(FaultHasLocation);
}

// Segment and offset are decimal: 0x1234 is 4660 and 0x0010 is 16. As signed words 0xFFFF is -1
// and 0xF123, or 61731, is 61731 - 65536 = -3805. The colon keeps its column in each case, and an
// offset longer than three characters runs on to the right. 203 has no name, and 4 also tests the
// padding of a short code.
INSTANTIATE_TEST_SUITE_P(
    Codes, FaultReport,
    ::testing::Values(FaultCase{205,
                                true,
                                0x1234,
                                0x0010,
                                {{29, 10, "Error 205"}, {27, 8, "Error Address = 4660 : 16"}},
                                "Floating point overflow"},
                      FaultCase{200,
                                true,
                                0x0000,
                                0x0007,
                                {{29, 10, "Error 200"}, {27, 8, "Error Address =   0  :  7"}},
                                "Divide by zero"},
                      // The 16-bit location words are shown signed.
                      FaultCase{207,
                                true,
                                0xFFFF,
                                0xF123,
                                {{29, 10, "Error 207"}, {27, 8, "Error Address =  -1  :-3805"}},
                                "Invalid floating point operation"},
                      FaultCase{203,
                                true,
                                0x0042,
                                0x0100,
                                {{29, 10, "Error 203"}, {27, 8, "Error Address =  66  :256"}},
                                nullptr},
                      FaultCase{4,
                                false,
                                0,
                                0,
                                {{29, 10, "Error   4"}, {27, 8, "Error Address =   0  :  0"}},
                                nullptr}),
    NamedBy([](const FaultCase& c) { return "error " + std::to_string(c.code); }));

TEST(ExitHandler, ANormalEndRestoresTheScreenWithoutWaiting) {
  CapturingHost host;
  PcReset(PcConfig{}, &host);
  ResetProgram();
  EntryVideoMode = 3;
  // 0x12 asks for the 8x8 set, so the restored screen differs from the 25 rows that setting mode 3
  // alone would give.
  ExitFontCode = 0x12;
  BiosSetVideoMode(0x12);
  // No halt reason has been set since the reset, so the handler goes straight to restoring the
  // screen; the idle count of 0 shows that no key was waited for.
  ExitHandler();
  EXPECT_EQ(host.idleCalls, 0);
  EXPECT_EQ(Vga.mode, 3);
  EXPECT_EQ(Vga.textRows, 50) << "the 8x8 set gives 50 rows";
  ResetProgram();
}

}  // namespace
