// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pc/bios_keyboard.h"
#include "pc/bios_video.h"
#include "pc/vga.h"
#include "screen/keyboard.h"
#include "screen/text.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/test_names.h"

namespace {

using TextScreen = GraphicsScreen;

// Colours of the cell (col, row): set where the glyph has a pixel, clear elsewhere.
::testing::AssertionResult CellShows(uint8_t col, uint8_t row, const uint8_t* glyph, uint8_t set,
                                     uint8_t clear) {
  // A text cell is 8x16 pixels in this 640x480 mode, so cell (12, 5) starts at pixel 96,80. The
  // scan stops at the first wrong pixel and names it.
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Bit 7 of a glyph byte is the leftmost pixel, hence the shift by 7 - x.
      uint8_t want = (glyph[y] >> (7 - x)) & 1 ? set : clear;
      uint8_t got = VgaPixel(col * 8 + x, row * 16 + y);
      if (got != want) {
        return ::testing::AssertionFailure()
               << "pixel " << x << "," << y << " of cell " << int(col) << "," << int(row)
               << " is colour " << int(got) << ", expected " << int(want);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

struct AttributeCase {
  uint8_t attribute;
  // Expected colours of glyph and cell background when the cell held colour 3 before. Below 0x80
  // the text takes the attribute's own colour on 0; from 0x80 up it is XORed, as 3 ^ 7 = 4 for
  // 0x87.
  uint8_t textOnColour3, backgroundOnColour3;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. The cast to int prints a number instead of a character.
void PrintTo(const AttributeCase& c, std::ostream* os) { *os << "attribute " << int(c.attribute); }

class AttributeTest : public TextScreen, public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(AttributeTest, WritesOnAColour3Cell) {
  const AttributeCase& c = GetParam();
  Fill(3, 10, 5, 20, 5);
  TextColour = c.attribute;
  WriteText(12, 5, "A");
  EXPECT_TRUE(CellShows(12, 5, RomGlyph('A'), c.textOnColour3, c.backgroundOnColour3));
  // The space glyph has no pixel set, so only the last argument, the colour 3 laid down by Fill,
  // is compared.
  EXPECT_TRUE(CellShows(13, 5, RomGlyph(' '), 0, 3)) << "the next cell is left alone";
}

INSTANTIATE_TEST_SUITE_P(ProgramAttributes, AttributeTest,
                         ::testing::Values(AttributeCase{0x04, 4, 0}, AttributeCase{0x07, 7, 0},
                                           AttributeCase{0x0A, 10, 0}, AttributeCase{0x0B, 11, 0},
                                           AttributeCase{0x0C, 12, 0}, AttributeCase{0x0E, 14, 0},
                                           AttributeCase{0x0F, 15, 0}, AttributeCase{0x87, 4, 3},
                                           AttributeCase{0x8C, 15, 3}, AttributeCase{0x94, 7, 3},
                                           AttributeCase{0x96, 5, 3}, AttributeCase{0x97, 4, 3},
                                           AttributeCase{0x9B, 8, 3}, AttributeCase{0x9C, 15, 3},
                                           AttributeCase{0x9D, 14, 3}),
                         NamedBy([](const AttributeCase& c) {
                           // The attribute is promoted to int and appears in decimal: 0x9C is
                           // named "Attribute 156". Parameter names must be unique within a suite.
                           return "Attribute " + std::to_string(c.attribute);
                         }));

// A clearing attribute gives the same picture whatever was in the cells; a plain XOR one
// depends on the pixels underneath.
TEST_F(TextScreen, ClearingAttributeIgnoresWhatWasThere) {
  // Colour 9 differs from the colour 3 that attribute 0x9C clears to, so an uncleared cell shows
  // up.
  Fill(9, 0, 8, 79, 8);
  TextColour = 0x9C;
  WriteText(4, 8, "AB");
  EXPECT_TRUE(CellShows(4, 8, RomGlyph('A'), 15, 3));
  EXPECT_TRUE(CellShows(5, 8, RomGlyph('B'), 15, 3));
  EXPECT_TRUE(CellShows(6, 8, RomGlyph(' '), 0, 9));
  TextColour = 0x8C;
  WriteText(10, 8, "A");
  // Without clearing, the XOR acts on the fill itself: 9 ^ 12 = 5 for the letter, while the
  // background stays 9.
  EXPECT_TRUE(CellShows(10, 8, RomGlyph('A'), 9 ^ 12, 9));
}

TEST_F(TextScreen, WriteTextKeepsItsTextAndCutsAt80) {
  // Five characters more than a row holds, so both the buffer and the screen have to show the cut.
  std::string longText(85, 'W');
  TextColour = 0x0F;
  WriteText(0, 10, longText);
  EXPECT_EQ(WriteBuffer, std::string(80, 'W'));
  EXPECT_TRUE(CellShows(79, 10, RomGlyph('W'), 15, 0));
  EXPECT_TRUE(CellShows(0, 11, RomGlyph(' '), 0, 0)) << "nothing runs on into the next row";
}

// The clear covers only the cells of the text, so a text of length 0 must leave both ends of the
// row at colour 9 even though the attribute clears.
TEST_F(TextScreen, EmptyTextWithAClearingAttributeClearsNothing) {
  Fill(9, 0, 4, 79, 4);
  TextColour = 0x9C;
  WriteText(0, 4, "");
  EXPECT_TRUE(CellShows(0, 4, RomGlyph(' '), 0, 9));
  EXPECT_TRUE(CellShows(79, 4, RomGlyph(' '), 0, 9));
  EXPECT_EQ(WriteBuffer, "");
}

TEST_F(TextScreen, DrawTextReplacesTheWholeCellInWhite) {
  Fill(3, 0, 6, 79, 6);
  DrawText(30, 6, "Q");
  EXPECT_TRUE(CellShows(30, 6, RomGlyph('Q'), 15, 0));
  EXPECT_TRUE(CellShows(31, 6, RomGlyph(' '), 0, 3));
}

// Rows up to 30 are text rows, larger ones pixel lines.
TEST_F(TextScreen, DrawTextRowsAndPixelLines) {
  DrawText(2, 31, "H");
  const uint8_t* h = RomGlyph('H');
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(VgaPixel(16 + x, 31 + y), GlyphBit(h, x, y) ? 15 : 0) << x << "," << y;
    }
  }
  int litWithH = LitPixels();
  DrawText(2, 30, "HHHH");  // text row 30 lies below the visible screen
  EXPECT_EQ(LitPixels(), litWithH);
  DrawText(2, 29, "H");
  EXPECT_TRUE(CellShows(2, 29, h, 15, 0));
}

TEST_F(TextScreen, DrawTextCutsAt80) {
  DrawText(0, 5, std::string(80, 'A') + "BBBBB");
  EXPECT_TRUE(CellShows(0, 5, RomGlyph('A'), 15, 0));
  // A pixel line is 80 bytes, so an uncut column 80 would fall on column 0 one line lower. The
  // five surplus letters would then spoil cells 0 to 4 of this same row, which is why both ends of
  // that range are checked.
  EXPECT_TRUE(CellShows(4, 5, RomGlyph('A'), 15, 0));
  EXPECT_TRUE(CellShows(0, 6, RomGlyph(' '), 0, 0));
}

// DrawText uses the program's own font, WriteText the BIOS's.
TEST_F(TextScreen, DrawTextUsesTheProgramFont) {
  // Only the program's copy of '#' is replaced, by glyph 14; the ROM set keeps its own, so the two
  // routines must now draw different pictures for one character.
  std::memcpy(FontTable[static_cast<uint8_t>('#')], FontTable[14], 16);
  DrawText(0, 1, "#");
  TextColour = 0x0F;
  WriteText(1, 1, "#");
  EXPECT_TRUE(CellShows(0, 1, RomGlyph(14), 15, 0));
  EXPECT_TRUE(CellShows(1, 1, RomGlyph('#'), 15, 0));
}

TEST_F(TextScreen, LoadFontCopiesTheRomSet) {
  for (int ch = 0; ch < 256; ++ch) {
    // ASSERT ends the test at the first differing glyph instead of reporting up to 256 of them.
    ASSERT_EQ(std::memcmp(FontTable[ch], RomGlyph(static_cast<uint8_t>(ch)), 16), 0) << ch;
  }
}

TEST_F(TextScreen, BigTextDoublesEveryNibble) {
  FontTable[200][0] = 0x96;
  FontTable[200][7] = 0x0F;
  FontTable[200][8] = 0x09;
  FontTable[200][15] = 0xF0;
  DrawBigText(0, 0, std::string(1, static_cast<char>(200)));
  // clang-format off
  const struct {
    int glyph, line;
    uint8_t expected;
  } lines[] = {
      {250, 0, 0xC3}, {250, 1, 0xC3}, {251, 0, 0x3C}, {251, 1, 0x3C},
      {250, 14, 0x00}, {251, 15, 0xFF}, {252, 0, 0x00}, {253, 1, 0xC3},
      {252, 14, 0xFF}, {252, 15, 0xFF}, {253, 15, 0x00},
  };
  // clang-format on
  for (const auto& l : lines) {
    EXPECT_EQ(FontTable[l.glyph][l.line], l.expected) << "glyph " << l.glyph << " line " << l.line;
  }
}

// Each character becomes a 16x32 picture, each source pixel a 2x2 block, from text
// column 2 x Col + 2 x i.
TEST_F(TextScreen, BigTextDrawsDoubleSize) {
  DrawBigText(5, 2, "VR");
  const struct {
    char ch;
    int column;
  } letters[] = {{'V', 12}, {'R', 14}};
  for (const auto& letter : letters) {
    const uint8_t* glyph = RomGlyph(static_cast<uint8_t>(letter.ch));
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 16; ++x) {
        ASSERT_EQ(VgaPixel(letter.column * 8 + x, 32 + y), GlyphBit(glyph, x / 2, y / 2) ? 15 : 0)
            << letter.ch << " pixel " << x << "," << y;
      }
    }
  }
  // The quarters of the last letter stay in glyphs 250..253.
  DrawText(40, 10, "\xFA\xFB");
  // With the upper pair in row 10 and the lower in row 11, the four glyphs rebuild the letter at
  // pixel 320,160, ready to be compared with the 'R' at column 14.
  DrawText(40, 11, "\xFC\xFD");
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 16; ++x) {
      ASSERT_EQ(VgaPixel(320 + x, 160 + y), VgaPixel(14 * 8 + x, 32 + y)) << x << "," << y;
    }
  }
}

TEST_F(TextScreen, BigTextColumnWrapsAt256) {
  // The column is reduced modulo 256: 262 - 256 = 6, which is pixel 48.
  DrawBigText(130, 4, "I");  // 2 x 130 + 2 = 262, column 6
  const uint8_t* glyph = RomGlyph('I');
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 16; ++x) {
      ASSERT_EQ(VgaPixel(48 + x, 64 + y), GlyphBit(glyph, x / 2, y / 2) ? 15 : 0);
    }
  }
}

TEST_F(TextScreen, ClearWindowFillsTheCellsInclusive) {
  ClearWindow(6, 3, 2, 5, 4);
  // The scan takes in one cell of margin on each side of the window, so a fill that is one cell
  // too large fails as well as one too small.
  for (int y = 16; y < 96; ++y) {
    for (int x = 16; x < 56; ++x) {
      bool inside = x >= 24 && x < 48 && y >= 32 && y < 80;
      ASSERT_EQ(VgaPixel(x, y), inside ? 6 : 0) << x << "," << y;
    }
  }
}

// The first cell read is X0 + 1; characters on colour 0 read back, anything on another
// background, the block, control codes and unknown pixels read as spaces.
TEST_F(TextScreen, ReadScreenTextRules) {
  // The ten cells read are 68 to 77: four characters, the block and a control code, two characters
  // in colour 10, and two on background 3.
  DrawText(68, 20, "12.5");
  DrawText(72, 20, "\xDB\x01");
  TextColour = 0x0A;
  WriteText(74, 20, "7e");
  TextColour = 0x9C;
  WriteText(76, 20, "99");
  ReadScreenText(67, 20, 10);
  EXPECT_EQ(ScreenText, "12.5  7e  ");
  EXPECT_EQ(Vga.cursorRow, 20);
  EXPECT_EQ(Vga.cursorCol, 77) << "the cursor stays on the last cell read";

  // A text row is 16 lines of 80 bytes, or 1280. This is column 10 of row 21, three lines down;
  // its two lit pixels match no glyph, so the cell reads as a space.
  VgaWriteByte(static_cast<uint16_t>(21 * 1280 + 3 * 80 + 10), 0x81);  // a sketch fragment
  DrawText(11, 21, "x");
  ReadScreenText(9, 21, 2);
  EXPECT_EQ(ScreenText, " x");
}

TEST_F(TextScreen, ReadScreenTextHoldsAtMost32Characters) {
  DrawText(0, 3, std::string(40, '5'));
  ReadScreenText(0, 3, 40);
  EXPECT_EQ(ScreenText, std::string(32, '5'));
  // A count of 0 must empty ScreenText, not leave the 32 characters of the previous read.
  ReadScreenText(0, 3, 0);
  EXPECT_EQ(ScreenText, "");
}

// Only ',' and the letters a to z change. '{' follows 'z' in ASCII and so tests the upper end of
// the range, while 0 and 0xE0, which mark extended keys, must pass through with their scan code
// left in LastScan.
TEST_F(TextScreen, ReadKeyFoldsCaseAndComma) {
  const struct {
    uint8_t character, scan;
    uint8_t returned;
  } keys[] = {
      {',', 0x33, '.'}, {'.', 0x34, '.'}, {'a', 0x1E, 'A'},   {'A', 0x1E, 'A'}, {'z', 0x2C, 'Z'},
      {'5', 0x06, '5'}, {0, 0x2D, 0},     {0xE0, 0x48, 0xE0}, {13, 0x1C, 13},   {'{', 0x1A, '{'},
  };
  for (const auto& key : keys) {
    PcPressKey(key.character, key.scan);
    EXPECT_EQ(ReadKey(), key.returned) << "character " << int(key.character);
    EXPECT_EQ(LastScan, key.scan);
  }
  ResetKeyboard();
  EXPECT_EQ(LastScan, 0);
}

}  // namespace
