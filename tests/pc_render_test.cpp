// SPDX-License-Identifier: GPL-2.0-or-later
// What the monitor shows and what the dumps read from it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "pc/bios_video.h"
#include "pc/host.h"
#include "pc/render.h"
#include "pc/rom_font.h"
#include "pc/vga.h"
#include "tests/support/fake_host.h"
#include "tests/support/headless_run.h"

// Shown in failures as {x,y wxh}.
void PrintTo(const RenderRect& r, std::ostream* out) {
  *out << "{" << r.x << "," << r.y << " " << r.w << "x" << r.h << "}";
}

namespace {

// Bits 0 to 2 give blue, green and red a level of AAh, and bits 3 to 5 add 55h to the same three.
// 0x26 has bits 1, 2 and 5 set: green AAh, red AAh + 55h = FFh, so FFAA00.
TEST(EgaColours, SixBitValuesGiveTheStandardLevels) {
  struct Case {
    uint8_t value;
    uint32_t rgb;
  } cases[] = {
      {0x00, 0x000000}, {0x01, 0x0000AA}, {0x02, 0x00AA00}, {0x04, 0xAA0000},
      {0x08, 0x000055}, {0x10, 0x005500}, {0x20, 0x550000}, {0x14, 0xAA5500},
      {0x26, 0xFFAA00}, {0x3F, 0xFFFFFF}, {0x38, 0x555555}, {0x07, 0xAAAAAA},
  };
  for (const Case& c : cases) EXPECT_EQ(EgaToRgb(c.value), c.rgb) << static_cast<int>(c.value);
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PcReset(PcConfig{}, &host);
    BiosSetVideoMode(0x12);
  }
  void Write(uint8_t attr, int row, int col, const std::string& s) {
    BiosWriteString(0, attr, static_cast<uint8_t>(row), static_cast<uint8_t>(col),
                    reinterpret_cast<const uint8_t*>(s.data()), static_cast<int>(s.size()));
  }
  // A glyph in colour 15 on 0, written into video memory (the BIOS would take 08h for a
  // backspace).
  void DrawGlyph(uint8_t code, int row, int col) {
    // A line is 80 bytes and a character row 16 lines, so the cell at row, col starts at byte row
    // x 1280 + col.
    for (int y = 0; y < 16; ++y) {
      VgaWriteByte(static_cast<uint16_t>((row * 16 + y) * 80 + col), RomFont8x16[code * 16 + y]);
    }
  }
  std::string Cell(int row, int col) { return DumpCells(RenderText(), row, col, 1); }
  FakeHost host;
};

TEST_F(RenderTest, FrameShowsPixelsThroughThePalette) {
  // 0x26 is orange, FFAA00, so the pixel set in colour 3 shows that the frame looks the colour up
  // in the palette register.
  BiosSetPaletteRegister(3, 0x26);
  VgaSetPixel(17, 9, 3);
  std::vector<uint32_t> pixels(RenderWidth() * RenderHeight());
  // Ends the test on a wrong size, before the fixed indexes below could reach outside the vector.
  ASSERT_EQ(pixels.size(), 640u * 480u);
  RenderFrame(pixels.data());
  EXPECT_EQ(pixels[9 * 640 + 17], 0xFFAA00u);
  EXPECT_EQ(pixels[9 * 640 + 16], 0x000000u);
  BiosSetBorderColour(0x01);
  EXPECT_EQ(RenderBorderRgb(), 0x0000AAu);
}

TEST_F(RenderTest, TextHasThirtyRowsOfEightyCells) {
  std::string text = RenderText();
  for (int row = 0; row < 30; ++row) EXPECT_EQ(DumpRow(text, row), std::string(80, ' '));
  // 480 lines make 30 rows of 16, so row 30 is the first one past the end and gives an empty
  // string, not blanks.
  EXPECT_EQ(DumpRow(text, 30), "");
}

// The text is what was written as text, in the cells that still show something.
TEST_F(RenderTest, CellsReadAsTheCharacterWrittenIntoThem) {
  Write(0x0F, 0, 0, "A");  // white on colour 0
  BiosClearWindow(3, 1, 0, 1, 0);
  Write(0x8C, 0, 1, "B");          // XOR: 15 on colour 3
  BiosClearWindow(9, 2, 0, 2, 0);  // one colour
  Write(0x0F, 0, 3, "\xDC");       // lower half block
  DrawGlyph(0x08, 0, 4);           // a glyph's pixels, written as no text
  VgaWriteByte(5 + 80 * 3, 0x3C);  // a sketch fragment
  Write(0x0E, 0, 6, "\xC4");       // box drawing
  Write(0x0F, 0, 7, "\x0E");       // the music note, a graphic of the control range
  Write(0x0F, 0, 8, "C");
  BiosClearWindow(4, 8, 0, 8, 0);  // painted over
  Write(0x00, 0, 9, "D");          // in the colour of the background
  Write(0x8F, 0, 10, "EE");        // the first XORed twice: gone
  Write(0x8F, 0, 10, "E");
  EXPECT_EQ(DumpRow(RenderText(), 0), "AB ▄  ─♫   E" + std::string(68, ' '));
}

// Pictures drawn over text leave it readable: the cursor's underline, a line through it.
TEST_F(RenderTest, TheBlinkingUnderlineAndASketchLineLeaveTheCharacter) {
  Write(0x0F, 4, 4, "7");
  VgaWriteByte(4 * 1280 + 1040 + 4, 0xFF);
  VgaWriteByte(4 * 1280 + 1120 + 4, 0xFF);
  VgaSetPixel(4 * 8 + 2, 4 * 16 + 1, 9);
  EXPECT_EQ(Cell(4, 4), "7");
}

TEST_F(RenderTest, AModeSetAndAScrollMoveTheText) {
  Write(0x0F, 29, 0, "bottom");
  Write(0x0F, 29, 79, "\n");  // the teletype's line feed on the last row scrolls
  EXPECT_EQ(DumpCells(RenderText(), 28, 0, 6), "bottom");
  EXPECT_EQ(DumpRow(RenderText(), 29), std::string(80, ' '));
  BiosSetVideoMode(0x92);  // keeps video memory, and its text
  EXPECT_EQ(DumpCells(RenderText(), 28, 0, 6), "bottom");
  BiosSetVideoMode(0x12);
  EXPECT_EQ(DumpRow(RenderText(), 28), std::string(80, ' '));
}

using Rects = std::vector<RenderRect>;

struct ChangeCase {
  const char* what;
  // A std::function and not a plain pointer, because some of the changes capture the fixture to
  // call Write.
  std::function<void()> change;
  Rects rects;
};

// The rectangles found between the screen before and after a change.
Rects ChangedBy(const std::function<void()>& change) {
  VgaState before = Vga;
  change();
  return RenderChangedRects(before, Vga);
}

// In graphics the columns are rounded out to whole bytes of 8 pixels: a pixel at x = 100 gives a
// rectangle from 96, 8 wide.
TEST_F(RenderTest, ChangedRectanglesCoverEachRunOfChangedLines) {
  const ChangeCase cases[] = {
      {"nothing", [] {}, {}},
      {"one pixel", [] { VgaSetPixel(100, 50, 7); }, {{96, 50, 8, 1}}},
      {"a pixel of plane 3 only", [] { VgaSetPixel(639, 479, 8); }, {{632, 479, 8, 1}}},
      {"the key wait's cursor and the clock, far apart",
       [this] {
         VgaWriteByte(9 * 1280 + 1040 + 70, 0xFF);
         VgaWriteByte(9 * 1280 + 1120 + 70, 0xFF);
         Write(0x0F, 29, 0, " 9");
       },
       // the underline's two lines; "12" to " 9": the lines where the glyphs of 1 and 2
       // differ from those of the blank and 9
       {{560, 157, 8, 2}, {0, 466, 16, 10}}},
      {"adjacent lines join across their columns",
       [] {
         VgaSetPixel(16, 10, 1);
         VgaSetPixel(47, 11, 1);
       },
       {{16, 10, 32, 2}}},
      {"below the screen", [] { VgaWriteByte(VgaShownPlaneBytes + 3, 0xFF); }, {}},
      {"palette: the whole screen", [] { BiosSetPaletteRegister(1, 0x3F); }, {{0, 0, 640, 480}}},
      {"mode: the whole new screen", [] { BiosSetVideoMode(3); }, {{0, 0, 640, 400}}},
  };
  for (const ChangeCase& c : cases) {
    // Cases change the palette and the mode, so each one starts from a fresh screen. The clock is
    // drawn before the change so that it is part of the state compared against.
    SetUp();
    Write(0x0F, 29, 0, "12:00:00");
    EXPECT_EQ(ChangedBy(c.change), c.rects) << c.what;
  }
}

// Drawing only the changed rectangles into the frame of the old screen gives the frame of
// the new one.
void ExpectPatchedFrameIsTheNewFrame(const std::function<void()>& change) {
  std::vector<uint32_t> frame(RenderWidth() * RenderHeight());
  // Must be drawn before the change, since it stands for the frame still on show.
  RenderFrame(frame.data());
  VgaState before = Vga;
  change();
  // Were the heights different, the rectangles of the new screen might not fit the old frame
  // buffer, so the helper returns here.
  ASSERT_EQ(RenderHeight(before), RenderHeight());
  for (const RenderRect& r : RenderChangedRects(before, Vga)) RenderFrameRect(Vga, r, frame.data());
  std::vector<uint32_t> whole(frame.size());
  RenderFrame(whole.data());
  EXPECT_TRUE(frame == whole);
}

TEST_F(RenderTest, ChangedRectanglesBringTheOldFrameUpToDate) {
  // A fixed seed, so that a failing round can be repeated.
  uint32_t seed = 7;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    // The low bits of such a generator repeat after short periods, so they are dropped.
    return (seed >> 8) % n;
  };
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    ExpectPatchedFrameIsTheNewFrame([&] {
      // The bound is drawn again on each pass; between 1 and 12 pixels are set.
      for (int i = 0; i < 1 + static_cast<int>(next(12)); ++i) {
        VgaSetPixel(static_cast<int>(next(640)), static_cast<int>(next(480)),
                    static_cast<uint8_t>(next(16)));
      }
      // Columns go up to 77, so the two characters end in column 78 at most, and attributes below
      // 16 leave the XOR bit clear.
      if (next(2))
        Write(static_cast<uint8_t>(next(16)), static_cast<int>(next(30)),
              static_cast<int>(next(78)), "ab");
    });
  }
}

class TextModeRenderTest : public RenderTest {
 protected:
  // Leaves out the mode call of RenderTest, so these tests run in the text mode that PcReset sets
  // up.
  void SetUp() override { PcReset(PcConfig{}, &host); }
};

TEST_F(TextModeRenderTest, CellsInForegroundAndBackgroundColours) {
  Write(0x1E, 0, 0, "Z");
  std::vector<uint32_t> pixels(RenderWidth() * RenderHeight());
  ASSERT_EQ(pixels.size(), 640u * 400u);
  RenderFrame(pixels.data());
  EXPECT_EQ(pixels[0], EgaToRgb(0x01));            // background colour 1, row 0 of 'Z' is blank
  EXPECT_EQ(pixels[2 * 640 + 0], EgaToRgb(0x3E));  // 'Z' line 2 starts with ink
  // C3h is 11000011 in binary, so the pixel at x = 2 is the first without ink.
  EXPECT_EQ(pixels[3 * 640 + 2], EgaToRgb(0x01));  // line 3 of 'Z' is C3h
}

TEST_F(TextModeRenderTest, TextShowsCharactersUnlessTheCellIsOneColour) {
  Write(0x07, 1, 0, "\x01z");
  Write(0x77, 1, 2, "h");  // same foreground and background
  // The full block covers its cell with ink, so it counts as one colour and reads as a blank, like
  // the 'h' before it.
  Write(0x07, 1, 3, "\xDB");
  std::string text = RenderText();
  EXPECT_EQ(DumpCells(text, 1, 0, 4), "☺z  ");
  EXPECT_EQ(DumpRow(text, 24).size(), 80u);
  EXPECT_EQ(DumpRow(text, 25), "");
}

TEST_F(TextModeRenderTest, ChangedRectanglesAreWholeCells) {
  const ChangeCase cases[] = {
      {"one cell", [this] { Write(0x07, 3, 10, "x"); }, {{80, 48, 8, 16}}},
      {"attribute only", [this] { Write(0x70, 0, 79, " "); }, {{632, 0, 8, 16}}},
      {"rows 3 and 4 join, row 24 apart",
       [this] {
         // Columns 10 and 2 join to the span of columns 2 to 10: x = 16, 9 x 8 = 72 wide, and two
         // rows of 16 lines high.
         Write(0x07, 3, 10, "x");
         Write(0x07, 4, 2, "y");
         Write(0x07, 24, 0, "z");
       },
       {{16, 48, 72, 32}, {0, 384, 8, 16}}},
      {"row 25, not shown", [this] { Write(0x07, 25, 0, "x"); }, {}},
      {"50 rows: the whole screen", [] { BiosLoadRomFont(0x12); }, {{0, 0, 640, 400}}},
  };
  for (const ChangeCase& c : cases) {
    // Also brings back the 25 rows after a case that loaded the small font.
    SetUp();
    EXPECT_EQ(ChangedBy(c.change), c.rects) << c.what;
  }
  BiosLoadRomFont(0x12);
  // With 50 rows a cell is 8 lines high, so row 49 starts at 49 x 8 = 392.
  EXPECT_EQ(ChangedBy([this] { Write(0x07, 49, 1, "x"); }), (Rects{{8, 392, 8, 8}}));
}

TEST_F(TextModeRenderTest, ChangedRectanglesBringTheOldFrameUpToDate) {
  for (int rows : {25, 50}) {
    SCOPED_TRACE(rows);
    if (rows == 50) BiosLoadRomFont(0x12);
    ExpectPatchedFrameIsTheNewFrame([this] {
      Write(0x1E, 0, 0, "top");
      Write(0x4F, 12, 40, "middle");
      // Three characters from column 77 fill the row up to its last cell, the right edge of the
      // frame.
      Write(0x07, 24, 77, "end");
    });
  }
}

TEST_F(TextModeRenderTest, FiftyRowsUseHalfHeightCells) {
  BiosLoadRomFont(0x12);
  Write(0x07, 49, 0, "\xDB");
  std::vector<uint32_t> pixels(RenderWidth() * RenderHeight());
  RenderFrame(pixels.data());
  EXPECT_EQ(pixels[392 * 640], 0xAAAAAAu);  // row 49 is the last 8 of the 400 lines
  EXPECT_EQ(pixels[399 * 640], 0xAAAAAAu);
  EXPECT_EQ(pixels[391 * 640], 0x000000u);
  EXPECT_EQ(DumpRow(RenderText(), 49).size(), 80u);
}

}  // namespace
