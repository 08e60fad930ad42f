// SPDX-License-Identifier: GPL-2.0-or-later
// The screen furniture on a freshly reset PC: colours and layouts, the clock, the file
// status message, the boxes and the key wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calc/colours.h"
#include "calc/fieldedit.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "files/export.h"
#include "pc/bios_keyboard.h"
#include "pc/bios_video.h"
#include "pc/host.h"
#include "pc/render.h"
#include "pc/vga.h"
#include "screen/box.h"
#include "screen/clock.h"
#include "screen/keywait.h"
#include "screen/palette.h"
#include "screen/text.h"
#include "shell/mainmenu.h"
#include "shell/startup.h"
#include "tests/support/test_names.h"

namespace {

// A host whose clock moves only when the program idles: each idle jumps to the tick asked
// for, and a test can act at each idle (press a key, hold a shift key).
class FrameHost : public PcHost {
 public:
  uint32_t Ticks() override { return ticks; }
  PcDateTime Now() override { return now; }
  void Idle(bool, uint16_t untilTick) override {
    idleTargets.push_back(untilTick);
    // Taken modulo 65536, so the distance stays right over the counter wrap: from 65535 to target
    // 0 it is 1, not a huge backward jump.
    const uint16_t distance = uint16_t(untilTick - uint16_t(ticks));
    // A target equal to the present tick still moves the clock by one, so an idle call makes
    // progress.
    ticks += distance == 0 ? 1 : distance;
    // The target was pushed first, so the callback sees a count that starts at 1.
    if (onIdle) onIdle(int(idleTargets.size()));
    // A wait the test forgot to end would otherwise never return.
    if (idleTargets.size() > 200) PcPressKey(27, 1);
  }

  // The full 32-bit count; only its low word is compared with the 16-bit targets.
  uint32_t ticks = 0;
  // The fifth to seventh values are hour, minute and second, which gives the 9:05:07 expected in
  // row 29 where a test sets no other time.
  PcDateTime now{2026, 3, 14, 6, 9, 5, 7, 0};
  // One entry per idle call, so the list gives both the number of waits and the ticks they aimed
  // at.
  std::vector<uint16_t> idleTargets;
  std::function<void(int)> onIdle;
};

class ShellScreen : public ::testing::Test {
 protected:
  // The order matters: the machine is reset with this host first, then the program's globals.
  // LoadFont fills the table that DrawText draws from, and mode 0x12 gives the 640x480 screen of
  // 80x30 cells.
  void SetUp() override {
    PcReset(PcConfig{}, &host_);
    ResetProgram();
    LoadFont();
    BiosSetVideoMode(0x12);
  }
  // The program's state is global, so it is reset here to keep one test's settings from reaching
  // the next.
  void TearDown() override { ResetProgram(); }

  // The characters of one row as the headless dumps read them, one code point a cell.
  static std::u32string Row(int row) {
    // The whole screen is rendered and decoded on each call, so callers that read a row often keep
    // the result.
    const std::string text = RenderText();
    std::u32string cells;
    int line = 0;
    for (size_t i = 0; i < text.size();) {
      const uint8_t b = uint8_t(text[i]);
      // The lead byte gives the UTF-8 length: below 0x80 one byte, below 0xE0 two, below 0xF0
      // three, otherwise four.
      const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      // The mask keeps the payload bits of the lead byte. For E2 95 94 it is 0x0F, leaving 2; two
      // groups of six bits then give 0x2554, the upper left box corner.
      char32_t cp = length == 1 ? b : b & (0xFF >> (length + 1));
      for (int k = 1; k < length; ++k) cp = cp << 6 | (uint8_t(text[i + k]) & 0x3F);
      i += size_t(length);
      if (cp == U'\n') {
        if (line == row) return cells;
        ++line;
        cells.clear();
      } else {
        cells.push_back(cp);
      }
    }
    // The last row may end without a newline. A row beyond the dump gives an empty string.
    return line == row ? cells : std::u32string();
  }
  // Characters outside ASCII become '?', which keeps one char per cell. The column must lie within
  // the row, since substr throws when it starts past the end.
  static std::string Cells(int col, int row, int count) {
    std::string out;
    for (char32_t cp : Row(row).substr(size_t(col), size_t(count)))
      out.push_back(cp < 0x80 ? char(cp) : '?');
    return out;
  }
  // Every pixel of the cell rectangle has one of the two colours; returns false otherwise.
  static bool CellsOnlyIn(int left, int top, int right, int bottom, uint8_t a, uint8_t b) {
    // The cell bounds are inclusive, hence the + 1 on bottom and right.
    for (int y = top * 16; y < (bottom + 1) * 16; ++y)
      for (int x = left * 8; x < (right + 1) * 8; ++x)
        if (VgaPixel(x, y) != a && VgaPixel(x, y) != b) return false;
    return true;
  }
  // Uses the same inclusive rectangle as CellsOnlyIn. One cell counts 128 pixels, the factor in
  // the expected totals below.
  static int PixelsOf(uint8_t colour, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top * 16; y < (bottom + 1) * 16; ++y)
      for (int x = left * 8; x < (right + 1) * 8; ++x) n += VgaPixel(x, y) == colour;
    return n;
  }

  // Passed to PcReset by address, so it has to live as long as the machine is used in the test.
  FrameHost host_;
};

// Both fields are palette register numbers, not colours; the colour seen depends on what the
// register holds.
struct Layout {
  uint8_t background, foreground;
};
// The two layouts use the same pair of registers with the roles exchanged, so a test run on both
// catches a routine that assumes fixed numbers.
const Layout MenuLayout{3, 0}, PageLayout{0, 3};
std::string LayoutName(const Layout& l) { return l.background == 3 ? "menu" : "page"; }

// SetColours --------------------------------------------------------------------------

class LayoutTest : public ShellScreen, public ::testing::WithParamInterface<Layout> {};

TEST_P(LayoutTest, PutsTheColoursInTheirRegistersAndClearsToTheBackground) {
  const Layout layout = GetParam();
  // Colour 9 belongs to neither layout, so a pixel missed by the clear is noticed.
  BiosClearWindow(9, 0, 0, 79, 29);
  SetColours(layout.background, layout.foreground);
  EXPECT_EQ(BackgroundRegister, layout.background);
  EXPECT_EQ(ForegroundRegister, layout.foreground);
  // Indexes 11 and 2 are the default background and foreground steps after a reset.
  EXPECT_EQ(Vga.palette[layout.background], BackgroundColours[11]);
  EXPECT_EQ(Vga.palette[layout.foreground], ForegroundColours[2]);
  EXPECT_EQ(Vga.border, BackgroundColours[11]);
  // Rows 0 to 28 only: row 29 holds the clock, which SetColours draws as well, and is checked
  // separately below.
  EXPECT_EQ(PixelsOf(layout.background, 0, 0, 79, 28), 80 * 29 * 128);
  EXPECT_EQ(Cells(0, 29, 9), "  9:05:07");
  EXPECT_TRUE(CellsOnlyIn(9, 29, 79, 29, layout.background, layout.background));
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, LayoutTest, ::testing::Values(MenuLayout, PageLayout),
                         NamedBy(LayoutName));

// The steps index the two colour tables and run from 0 to 15; the scan code is the key that moves
// one of them.
struct StepCase {
  uint8_t scan;
  int16_t background, foreground;  // steps before the key
  int16_t expectBackground, expectForeground;
};

// Combines the eight key cases with both layouts, giving 16 tests.
class ColourKeyTest : public ShellScreen,
                      public ::testing::WithParamInterface<std::tuple<StepCase, Layout>> {};

TEST_P(ColourKeyTest, StepsWrapAndShowThroughThePaletteAlone) {
  const auto [c, layout] = GetParam();
  // The layout is set first, because the key call below has to keep it, and then the steps are
  // forced to the start values of the case.
  SetColours(layout.background, layout.foreground);
  BackgroundStep = c.background;
  ForegroundStep = c.foreground;
  // -1 is never a valid step, so a parameter that still holds it was not written. A key must store
  // only the step it moves.
  ParamValue[ForegroundStepParam] = ParamValue[BackgroundStepParam] = -1.0f;
  // A single pixel of a foreign colour serves as a marker: a redraw or clear would remove it.
  VgaSetPixel(100, 100, 5);

  // SetColours also takes a scan code as its first argument; the second is 0 here and must not
  // become the foreground register.
  SetColours(c.scan, 0);

  EXPECT_EQ(BackgroundStep, c.expectBackground);
  EXPECT_EQ(ForegroundStep, c.expectForeground);
  const bool background = c.scan == 0x43 || c.scan == 0x44;
  EXPECT_EQ(ParamValue[BackgroundStepParam], background ? float(c.expectBackground) : -1.0f);
  EXPECT_EQ(ParamValue[ForegroundStepParam], background ? -1.0f : float(c.expectForeground));
  EXPECT_EQ(BackgroundRegister, layout.background) << "a colour key keeps the layout";
  EXPECT_EQ(Vga.palette[layout.background], BackgroundColours[c.expectBackground]);
  EXPECT_EQ(Vga.palette[layout.foreground], ForegroundColours[c.expectForeground]);
  EXPECT_EQ(Vga.border, BackgroundColours[c.expectBackground]);
  EXPECT_EQ(VgaPixel(100, 100), 5) << "nothing is redrawn";
  // All of rows 0 to 28 is background except the marker pixel, hence the - 1.
  EXPECT_EQ(PixelsOf(layout.background, 0, 0, 79, 28), 80 * 29 * 128 - 1);
}

// Besides a plain step each way, both ends are covered for either colour: 15 goes on to 0 and 0
// goes back to 15.
INSTANTIATE_TEST_SUITE_P(
    F9ToF12, ColourKeyTest,
    ::testing::Combine(::testing::Values(StepCase{0x43, 11, 2, 12, 2},  // F9: next background
                                         StepCase{0x43, 15, 2, 0, 2},
                                         StepCase{0x44, 11, 2, 10, 2},  // F10: previous
                                         StepCase{0x44, 0, 2, 15, 2},
                                         StepCase{0x85, 11, 2, 11, 3},  // F11: next menu colour
                                         StepCase{0x85, 11, 15, 11, 0},
                                         StepCase{0x86, 11, 2, 11, 1},  // F12: previous
                                         StepCase{0x86, 11, 0, 11, 15}),
                       ::testing::Values(MenuLayout, PageLayout)),
    NamedBy([](const std::tuple<StepCase, Layout>& c) {
      // The scan code appears in decimal, so F9 (0x43) from the defaults is named "key 67 from 11
      // 2 on the menu".
      const StepCase& s = std::get<0>(c);
      return "key " + std::to_string(s.scan) + " from " + std::to_string(s.background) + " " +
             std::to_string(s.foreground) + " on the " + LayoutName(std::get<1>(c));
    }));

// The expected values are literals, unlike in ColourKeyTest, which compares with the tables and
// would not notice a changed entry. Step 0 going back reaches entry 15, step 15 going on reaches
// entry 0.
TEST_F(ShellScreen, WrappedStepsGiveTheTableEnds) {
  SetColours(0, 3);
  BackgroundStep = 0;
  SetColours(0x44, 0);
  EXPECT_EQ(Vga.palette[0], 0x39);
  ForegroundStep = 15;
  SetColours(0x85, 0);
  EXPECT_EQ(Vga.palette[3], 0x18);
}

TEST_F(ShellScreen, OnlyRegisterZeroLeavesTheBorderAlone) {
  // The step is changed without touching the palette, so the border shows which call reads it:
  // register 0 does not, register 4 sets the border from entry 5.
  BackgroundStep = 5;
  SetPaletteRegister(0, 0x3F);
  EXPECT_EQ(Vga.palette[0], 0x3F);
  EXPECT_EQ(Vga.border, 0) << "the power-on border";
  SetPaletteRegister(4, 0x26);
  EXPECT_EQ(Vga.palette[4], 0x26);
  EXPECT_EQ(Vga.border, BackgroundColours[5]);
}

// ShowClock ----------------------------------------------------------------------------

struct ClockCase {
  int hour, minute, second;
  const char* text;
};

class ClockTest : public ShellScreen,
                  public ::testing::WithParamInterface<std::tuple<ClockCase, Layout>> {};

TEST_P(ClockTest, ShowsTheTimeInWhiteOnTheBackground) {
  const auto [c, layout] = GetParam();
  SetColours(layout.background, layout.foreground);
  // The clock cells are filled with the other colour of the layout, so the clock must paint its
  // background as well as its digits.
  BiosClearWindow(layout.foreground, 0, 29, 8, 29);
  // Changed after SetColours, which has already drawn the clock once; only a fresh reading of the
  // host's time gives the expected text.
  host_.now.hour = c.hour;
  host_.now.minute = c.minute;
  host_.now.second = c.second;
  ShowClock();
  // The hour is right-aligned in three columns with spaces, minutes and seconds are padded with
  // zeros: midnight shows as "  0:00:00".
  EXPECT_EQ(Cells(0, 29, 9), c.text);
  EXPECT_TRUE(CellsOnlyIn(0, 29, 8, 29, 15, layout.background));
  // ShowClock leaves its attribute behind. On the menu layout 0x9C clears to 3 and XORs with 12,
  // which gives 15; on the page layout plain 15 on 0 gives the same white.
  EXPECT_EQ(TextColour, layout.foreground == 0 ? 0x9C : 15);
}

INSTANTIATE_TEST_SUITE_P(Times, ClockTest,
                         ::testing::Combine(::testing::Values(ClockCase{9, 5, 7, "  9:05:07"},
                                                              ClockCase{14, 30, 0, " 14:30:00"},
                                                              ClockCase{0, 0, 0, "  0:00:00"},
                                                              ClockCase{23, 59, 59, " 23:59:59"}),
                                            ::testing::Values(MenuLayout, PageLayout)),
                         NamedBy([](const std::tuple<ClockCase, Layout>& c) {
                           return std::string(std::get<0>(c).text) + " on the " +
                                  LayoutName(std::get<1>(c));
                         }));

// ShowFileStatus -----------------------------------------------------------------------

struct StatusCase {
  uint8_t row;
  // Moves the message on some rows: at row 19 a limit column of 50 puts it at 48, at row 13 a
  // limit of 58 puts it at 56, while rows 25 and 28 use column 30.
  int16_t limitColumn;
  // 0 is saved, 1 loaded, 2 missing, 3 a disc error and 4 a full disc. The last two show no file
  // name.
  uint8_t status;
  const char* name;
  int column;
  // Trailing spaces count: the saved, loaded and missing wordings are padded to one width after
  // the name.
  const char* text;
};

void PrintTo(const StatusCase& c, std::ostream* os) {
  *os << "row " << int(c.row) << " " << c.text;
}

class FileStatusTest : public ShellScreen,
                       public ::testing::WithParamInterface<std::tuple<StatusCase, Layout>> {};

// Two calls with the same row are tested: the first shows the pending message, the second removes
// it and leaves nothing pending.
TEST_P(FileStatusTest, ShowsOnceInWhiteOnTheMenuColourThenErases) {
  const auto [c, layout] = GetParam();
  SetColours(layout.background, layout.foreground);
  LimitColumn = c.limitColumn;
  FileName = c.name;
  FileStatus = c.status;
  FileStatusPending = true;

  ShowFileStatus(c.row);
  EXPECT_EQ(Cells(c.column, c.row, int(std::string(c.text).size())), c.text);
  const int right = c.column + int(std::string(c.text).size()) - 1;
  // The message lies on the menu colour, which is the layout's foreground register, not on the
  // screen background.
  EXPECT_TRUE(CellsOnlyIn(c.column, c.row, right, c.row, 15, layout.foreground));
  // An empty strip would pass the colour check above, so some white must be present too.
  EXPECT_GT(PixelsOf(15, c.column, c.row, right, c.row), 0);
  EXPECT_TRUE(FileStatusShown);
  EXPECT_FALSE(FileStatusPending);

  // The call after the next key erases it.
  LimitsShownRow = 24;
  // Nothing is pending now, but FileStatusShown is set, so this call erases. It also has to reset
  // LimitsShownRow, which was given a non-zero value just before.
  ShowFileStatus(c.row);
  EXPECT_FALSE(FileStatusShown);
  EXPECT_EQ(LimitsShownRow, 0);
  // The erased strip is 20 columns wide whatever the message length; "Disc error" fills only ten
  // of them.
  EXPECT_EQ(PixelsOf(layout.background, c.column, c.row, c.column + 19, c.row), 20 * 128);
  EXPECT_EQ(PixelsOf(layout.background, 0, c.row, 79, c.row), 80 * 128) << "and only there";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FileStatusTest,
    ::testing::Combine(
        ::testing::Values(StatusCase{25, 50, 1, "VELDRAN_.CFG", 30, "VELDRAN_.CFG loaded "},
                          StatusCase{28, 50, 0, "VELDRAN.DOC", 30, "VELDRAN.DOC saved  "},
                          StatusCase{19, 50, 2, "VELDRAN_.CFG", 48, "VELDRAN_.CFG missing"},
                          StatusCase{13, 58, 3, "HELICAL_.004", 56, "Disc error"},
                          StatusCase{25, 50, 4, "NOISEFIG.001", 30, "Disc full!"}),
        ::testing::Values(MenuLayout, PageLayout)),
    NamedBy([](const std::tuple<StatusCase, Layout>& c) {
      return std::string(std::get<0>(c).text) + " on the " + LayoutName(std::get<1>(c));
    }));

// Status 3 is the case where showing the message also empties FileName.
TEST_F(ShellScreen, ADiscErrorForgetsTheFileName) {
  FileName = "HELICAL_.004";
  FileStatus = 3;
  FileStatusPending = true;
  ShowFileStatus(25);
  EXPECT_EQ(FileName, "");
}

// DrawBox ------------------------------------------------------------------------------

struct BoxCase {
  int16_t calc;  // a calculator, or 10 and 0 for the main screen's title and menu boxes
  Layout layout;
};

class BoxTest : public ShellScreen, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxTest, FramesFillsAndLeavesABandAbove) {
  const BoxCase c = GetParam();
  SetColours(c.layout.background, c.layout.foreground);
  BoxPlace box;
  // 0 and 10 lie outside the calculator numbers and choose the fixed boxes in the other branch.
  if (IsCalculator(c.calc)) {
    // The selection comes first because both the box and DrawInputBox depend on the current
    // calculator.
    SelectCalculator(c.calc);
    box = InputBoxOf(CurrentCalculator());
    DrawInputBox();
    EXPECT_EQ(PromptRow, box.top - 3);
  } else {
    box = c.calc == 10 ? MainTitleBox : MainMenuBox;
    DrawBox(box, BoxStyle::MainScreen);
  }
  // box.top is the first row inside the frame, whose upper edge is therefore in row t - 1;
  // box.bottom is the row of the lower edge itself.
  const int l = box.left, t = box.top, r = box.right, b = box.bottom;

  const std::u32string top = Row(t - 1), bottom = Row(b);
  EXPECT_EQ(top[size_t(l)], U'\u2554');
  EXPECT_EQ(top[size_t(r)], U'\u2557');
  EXPECT_EQ(bottom[size_t(l)], U'\u255A');
  EXPECT_EQ(bottom[size_t(r)], U'\u255D');
  for (int col = l + 1; col < r; ++col) {
    EXPECT_EQ(top[size_t(col)], U'\u2550') << col;
    EXPECT_EQ(bottom[size_t(col)], U'\u2550') << col;
  }
  // The side bars run from row t to b - 1, between the corner rows.
  for (int row = t; row < b; ++row) {
    EXPECT_EQ(Row(row)[size_t(l)], U'\u2551') << row;
    EXPECT_EQ(Row(row)[size_t(r)], U'\u2551') << row;
  }
  const uint8_t menu = c.layout.foreground, background = c.layout.background;
  // The fill one column beyond each side, and nothing beyond that.
  EXPECT_EQ(PixelsOf(menu, l - 1, t - 1, l - 1, b), (b - t + 2) * 128);
  // Rows t - 1 to b are b - t + 2 rows of one cell, at 128 pixels each.
  EXPECT_EQ(PixelsOf(menu, r + 1, t - 1, r + 1, b), (b - t + 2) * 128);
  // One column further out must be untouched background. This strip starts a row higher, at the
  // band, so it is one row longer.
  EXPECT_EQ(PixelsOf(background, l - 2, t - 2, l - 2, b), (b - t + 3) * 128);
  EXPECT_EQ(PixelsOf(background, r + 2, t - 2, r + 2, b), (b - t + 3) * 128);
  // The band of row t - 2: four lines of menu colour at its foot on a page, three on the
  // main screen, over the width of the fill.
  const int menuLines = IsCalculator(c.calc) ? 4 : 3;
  for (int line = 0; line < 16; ++line) {
    const int y = (t - 2) * 16 + line;
    const uint8_t expected = line >= 16 - menuLines ? menu : background;
    int wrong = 0;
    // The band spans columns l - 1 to r + 1, the same width as the fill below it. Wrong pixels are
    // counted so that a bad line gives one failure, not one per pixel.
    for (int x = (l - 1) * 8; x < (r + 2) * 8; ++x) wrong += VgaPixel(x, y) != expected;
    EXPECT_EQ(wrong, 0) << "pixel line " << line << " of row " << t - 2;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, BoxTest,
                         ::testing::Values(BoxCase{10, MenuLayout}, BoxCase{0, MenuLayout},
                                           BoxCase{1, PageLayout}, BoxCase{4, PageLayout},
                                           BoxCase{8, PageLayout}),
                         NamedBy([](const BoxCase& c) {
                           return "box " + std::to_string(c.calc) + " on the " +
                                  LayoutName(c.layout);
                         }));

// WaitForKey ---------------------------------------------------------------------------

bool UnderlineShown(uint8_t col, uint8_t row) {
  return VgaReadByte(uint16_t(row * 1280 + 1040 + col)) == 0xFF &&
         VgaReadByte(uint16_t(row * 1280 + 1120 + col)) == 0xFF;
}

TEST_F(ShellScreen, KeyWaitBlinksThreeTicksOnAndOffAndRestoresTheCell) {
  SetColours(0, 3);
  DrawText(40, 20, "7");
  host_.ticks = 0;
  std::vector<bool> shownAtIdle;
  host_.onIdle = [&](int n) {
    // Sampled while the wait is idling, when the cursor is in the phase that lasts until the
    // recorded target. Both the flag and the pixels must agree.
    shownAtIdle.push_back(CursorShown && UnderlineShown(40, 20));
    if (n == 5) PcPressKey('5', 0x06);
  };
  // Set after SetColours has drawn the clock, so 14:30:00 in row 29 can only come from the wait
  // itself.
  host_.now = {2026, 3, 14, 6, 14, 30, 0, 0};

  WaitForKey(40, 20);

  EXPECT_EQ(host_.idleTargets, (std::vector<uint16_t>{3, 6, 9, 12, 15}));
  // The first phase shows the cursor. The fifth also shows it, so the key arrives with the
  // underline on the screen and the wait has to remove it before returning.
  EXPECT_EQ(shownAtIdle, (std::vector<bool>{true, false, true, false, true}));
  EXPECT_FALSE(CursorShown);
  EXPECT_EQ(LastTick, 15);
  EXPECT_EQ(Cells(40, 20, 1), "7") << "the cell is restored";
  EXPECT_EQ(Cells(0, 29, 9), " 14:30:00") << "the clock is refreshed when the key arrives";
  EXPECT_EQ(TextColour, 15);
  uint16_t key = 0;
  // BiosKeyWaiting looks at the key without taking it. The word holds the scan code in the high
  // byte and the character in the low one: 0x06 and '5' (0x35).
  EXPECT_TRUE(BiosKeyWaiting(&key)) << "the key is left for ReadKey";
  EXPECT_EQ(key, 0x0635);
}

TEST_F(ShellScreen, KeyWaitIdlesToTheCounterWrap) {
  SetColours(3, 0);
  // Phases end on multiples of three, and 65535 is one. The next phase is cut short at the wrap
  // and ends at 0 after a single tick; from there the rhythm goes on with 3.
  host_.ticks = 65533;
  host_.onIdle = [&](int n) {
    if (n == 3) PcPressKey(13, 0x1C);
  };
  WaitForKey(70, 30);
  EXPECT_EQ(host_.idleTargets, (std::vector<uint16_t>{65535, 0, 3}));
  EXPECT_EQ(TextColour, 0x9C) << "the main-menu layout's clock attribute";
}

TEST_F(ShellScreen, KeyWaitWithAKeyAlreadyWaitingReturnsAtOnce) {
  // With a key pressed beforehand the wait must return before its first idle and without drawing a
  // cursor.
  PcPressKey('1', 0x02);
  host_.ticks = 4;
  WaitForKey(40, 20);
  EXPECT_TRUE(host_.idleTargets.empty());
  EXPECT_FALSE(CursorShown);
  EXPECT_FALSE(UnderlineShown(40, 20));
}

TEST_F(ShellScreen, InsertModeBlinksAFullBlock) {
  SetColours(0, 3);
  InsertMode = true;
  bool block = false;
  host_.onIdle = [&](int) {
    // In insert mode the cursor covers the whole cell, so all 128 pixels are white, where the
    // normal cursor has just an underline. The key is pressed at once, so this is the first shown
    // phase.
    block = PixelsOf(15, 10, 20, 10, 20) == 128;
    PcPressKey('1', 0x02);
  };
  WaitForKey(10, 20);
  EXPECT_TRUE(block);
  EXPECT_EQ(PixelsOf(15, 10, 20, 10, 20), 0) << "the blank cell is restored";
}

struct ShiftCase {
  // The BIOS extended shift state: the low byte has the general shift bits, the high byte tells
  // left from right Ctrl and Alt and holds the keys being pressed.
  uint16_t flags;
  uint8_t row;
  bool givesKey;
};

class ShiftKeyTest : public ShellScreen, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(ShiftKeyTest, RightHandShiftKeysBelowTheScreenBecomeAKey) {
  const ShiftCase c = GetParam();
  SetColours(3, 0);
  PcSetShiftState(c.flags);
  host_.onIdle = [&](int n) {
    // Ends the wait in the cases where the flags give no key; the others never get as far as an
    // idle.
    if (n == 2) PcPressKey('9', 0x0A);
  };
  WaitForKey(70, c.row);
  // The made-up key has scan code 0 and character 0x1F. Otherwise the '9' typed at the second idle
  // is read, as 0x0A39.
  EXPECT_EQ(BiosReadKey(), c.givesKey ? 0x001F : 0x0A39);
  EXPECT_EQ(host_.idleTargets.empty(), c.givesKey);
}

// A left Ctrl sets the general bit 0x0004 together with 0x0100, so the general bit alone must not
// count. The last case repeats the right Shift on row 29, still visible, where it gives no key:
// the row has to be below the screen.
INSTANTIATE_TEST_SUITE_P(Flags, ShiftKeyTest,
                         ::testing::Values(ShiftCase{0x0001, 30, true},    // right Shift
                                           ShiftCase{0x0400, 30, true},    // right Ctrl
                                           ShiftCase{0x0800, 30, true},    // right Alt
                                           ShiftCase{0x1000, 30, true},    // Scroll Lock held
                                           ShiftCase{0x8000, 30, true},    // SysRq held
                                           ShiftCase{0x0002, 30, false},   // left Shift
                                           ShiftCase{0x0104, 30, false},   // left Ctrl
                                           ShiftCase{0x0208, 30, false},   // left Alt
                                           ShiftCase{0x0001, 29, false}),  // on the screen
                         NamedBy([](const ShiftCase& c) {
                           return "flags " + std::to_string(c.flags) + " on row " +
                                  std::to_string(c.row);
                         }));

}  // namespace
