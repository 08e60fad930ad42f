// What the monitor shows and what the dumps read from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/bios_video.h"
#include "pc/host.h"
#include "pc/render.h"
#include "pc/rom_font.h"
#include "pc/vga.h"
#include "tests/support/fake_host.h"
#include "tests/support/headless_run.h"

namespace {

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
    for (int y = 0; y < 16; ++y) {
      VgaWriteByte(static_cast<uint16_t>((row * 16 + y) * 80 + col), RomFont8x16[code * 16 + y]);
    }
  }
  std::string Cell(int row, int col) { return DumpCells(RenderText(), row, col, 1); }
  FakeHost host;
};

TEST_F(RenderTest, FrameShowsPixelsThroughThePalette) {
  BiosSetPaletteRegister(3, 0x26);
  VgaSetPixel(17, 9, 3);
  std::vector<uint32_t> pixels(RenderWidth() * RenderHeight());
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
  EXPECT_EQ(DumpRow(text, 30), "");
}

TEST_F(RenderTest, CellsReadAsTheGlyphOfOneOfTheirColours) {
  Write(0x0F, 0, 0, "A");                   // white on colour 0
  BiosClearWindow(3, 1, 0, 1, 0);
  Write(0x8C, 0, 1, "B");                   // XOR: 15 on colour 3
  BiosClearWindow(9, 2, 0, 2, 0);            // one colour
  Write(0x0F, 0, 3, "\xDC");                 // lower half block: its inverse is a glyph too
  DrawGlyph(0x08, 0, 4);                     // inverse bullet: its inverse is the bullet
  VgaWriteByte(5 + 80 * 3, 0x3C);            // a sketch fragment
  Write(0x0E, 0, 6, "\xC4");                 // box drawing
  Write(0x0F, 0, 7, "\x0E");                 // the music note, a graphic of the control range
  EXPECT_EQ(Cell(0, 0), "A");
  EXPECT_EQ(Cell(0, 1), "B");
  EXPECT_EQ(Cell(0, 2), " ");
  EXPECT_EQ(Cell(0, 3), "▄");
  EXPECT_EQ(Cell(0, 4), "◘");
  EXPECT_EQ(Cell(0, 5), "\uFFFD");
  EXPECT_EQ(Cell(0, 6), "─");
  EXPECT_EQ(Cell(0, 7), "♫");
}

TEST_F(RenderTest, CellWithThreeColoursReadsByTheColourThatFormsAGlyph) {
  BiosClearWindow(3, 0, 0, 0, 0);
  Write(0x8C, 0, 0, "x");           // 15 on 3
  VgaSetPixel(0, 15, 12);            // a stray pixel of a third colour
  EXPECT_EQ(Cell(0, 0), "x");
}

TEST_F(RenderTest, TheBlinkingUnderlineSpoilsTheCell) {
  Write(0x0F, 4, 4, "7");
  VgaWriteByte(4 * 1280 + 1040 + 4, 0xFF);
  VgaWriteByte(4 * 1280 + 1120 + 4, 0xFF);
  EXPECT_EQ(Cell(4, 4), "\uFFFD");
}

class TextModeRenderTest : public RenderTest {
 protected:
  void SetUp() override { PcReset(PcConfig{}, &host); }
};

TEST_F(TextModeRenderTest, CellsInForegroundAndBackgroundColours) {
  Write(0x1E, 0, 0, "Z");
  std::vector<uint32_t> pixels(RenderWidth() * RenderHeight());
  ASSERT_EQ(pixels.size(), 640u * 400u);
  RenderFrame(pixels.data());
  EXPECT_EQ(pixels[0], EgaToRgb(0x01));        // background colour 1, row 0 of 'Z' is blank
  EXPECT_EQ(pixels[2 * 640 + 0], EgaToRgb(0x3E));  // 'Z' line 2 starts with ink
  EXPECT_EQ(pixels[3 * 640 + 2], EgaToRgb(0x01));  // line 3 of 'Z' is C3h
}

TEST_F(TextModeRenderTest, TextShowsCharactersUnlessTheCellIsOneColour) {
  Write(0x07, 1, 0, "\x01z");
  Write(0x77, 1, 2, "h");  // same foreground and background
  Write(0x07, 1, 3, "\xDB");
  std::string text = RenderText();
  EXPECT_EQ(DumpCells(text, 1, 0, 4), "☺z  ");
  EXPECT_EQ(DumpRow(text, 24).size(), 80u);
  EXPECT_EQ(DumpRow(text, 25), "");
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
