// SPDX-License-Identifier: GPL-2.0-or-later
// The VGA and its BIOS as the program relies on them: direct access to the planes, the
// string writes with their attribute rules, reading characters back, clearing windows,
// pixels and the palette.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "pc/bios_video.h"
#include "pc/host.h"
#include "pc/rom_font.h"
#include "pc/vga.h"
#include "tests/support/fake_host.h"

namespace {

class VideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PcReset(PcConfig{}, &host);
    BiosSetVideoMode(0x12);
  }
  void Write(uint8_t attr, int row, int col, const std::string& s) {
    BiosWriteString(0, attr, static_cast<uint8_t>(row), static_cast<uint8_t>(col),
                    reinterpret_cast<const uint8_t*>(s.data()), static_cast<int>(s.size()));
  }
  // Fills one cell with a colour through the BIOS.
  void Fill(uint8_t colour, int row, int col) {
    BiosClearWindow(colour, static_cast<uint8_t>(col), static_cast<uint8_t>(row),
                    static_cast<uint8_t>(col), static_cast<uint8_t>(row));
  }
  uint8_t ReadAt(int row, int col) {
    BiosSetCursor(0, static_cast<uint8_t>(row), static_cast<uint8_t>(col));
    return BiosReadCharAtCursor(0);
  }
  // The colours of a cell's pixels where glyph `code` has ink and where it has none
  // (-1 when the pixels of that kind do not share one colour).
  std::pair<int, int> InkAndPaper(int row, int col, uint8_t code) {
    int ink = -2, paper = -2;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        int colour = VgaPixel(col * 8 + x, row * 16 + y);
        bool set = RomFont8x16[code * 16 + y] & (0x80 >> x);
        int& kind = set ? ink : paper;
        kind = kind == -2 || kind == colour ? colour : -1;
      }
    }
    return {ink, paper};
  }
  FakeHost host;
};

TEST_F(VideoTest, DirectWritesGoToAllPlanesAndReadsReturnPlaneZero) {
  // A group holding colours 4 (even) and 11 (odd) next to colour 0.
  VgaSetPixel(8, 0, 4);
  VgaSetPixel(9, 0, 11);
  EXPECT_EQ(VgaReadByte(1), 0x40);  // only the odd colour shows in plane 0
  // The read, OR, write-back of a white pixel: odd colours become 15, even ones 0.
  VgaWriteByte(1, static_cast<uint8_t>(VgaReadByte(1) | 0x01));
  EXPECT_EQ(VgaPixel(8, 0), 0);
  EXPECT_EQ(VgaPixel(9, 0), 15);
  EXPECT_EQ(VgaPixel(15, 0), 15);
  EXPECT_EQ(VgaPixel(10, 0), 0);
}

TEST_F(VideoTest, StringAttributesOnColourThree) {
  // attribute, colour of the ink on a cell of colour 3, colour left behind the ink
  struct Case {
    uint8_t attr;
    int ink, paper;
  } cases[] = {
      {0x04, 4, 0}, {0x0F, 15, 0}, {0x0A, 10, 0},  // plain: paper becomes 0
      {0x87, 4, 3}, {0x8C, 15, 3}, {0x94, 7, 3},   // XOR: 3^7, 3^12, 3^4; paper kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.attr));
    Fill(3, 5, 10);
    Write(c.attr, 5, 10, "A");
    EXPECT_EQ(InkAndPaper(5, 10, 'A'), std::make_pair(c.ink, c.paper));
  }
}

TEST_F(VideoTest, XorStringTwiceRestoresTheCell) {
  Fill(6, 2, 2);
  Write(0x8C, 2, 2, "W");
  Write(0x8C, 2, 2, "W");
  EXPECT_EQ(InkAndPaper(2, 2, 'W'), std::make_pair(6, 6));
}

TEST_F(VideoTest, StringMovesTheCursorAndWrapsAtColumn80) {
  Write(0x0F, 3, 78, "XYZ");
  EXPECT_EQ(ReadAt(3, 78), 'X');
  EXPECT_EQ(ReadAt(3, 79), 'Y');
  EXPECT_EQ(ReadAt(4, 0), 'Z');
  Write(0x0F, 7, 5, "ab\bc\rd");  // backspace and carriage return act as on a teletype
  EXPECT_EQ(Vga.cursorRow, 7);
  EXPECT_EQ(Vga.cursorCol, 1);
  EXPECT_EQ(ReadAt(7, 0), 'd');
  EXPECT_EQ(ReadAt(7, 5), 'a');
  EXPECT_EQ(ReadAt(7, 6), 'c');
}

TEST_F(VideoTest, StringUsesTheRomGlyphs) {
  Write(0x0F, 1, 1, "#");
  EXPECT_EQ(InkAndPaper(1, 1, '#'), std::make_pair(15, 0));
}

TEST_F(VideoTest, ReadCharacterRules) {
  Write(0x0E, 0, 0, "Q");  // drawn on colour 0: reads back as itself
  Fill(3, 0, 1);
  Write(0x8C, 0, 1, "Q");          // XOR 12 on colour 3: ink 15, paper 3, no pixel 0
  Fill(5, 0, 3);                   // one colour, not 0
  VgaWriteByte(80 * 4 + 4, 0x18);  // a stray sketch fragment
  EXPECT_EQ(ReadAt(0, 0), 'Q');
  EXPECT_EQ(ReadAt(0, 1), 0xDB);
  EXPECT_EQ(ReadAt(0, 2), 0x00);  // blank: the first glyph that matches is code 0
  EXPECT_EQ(ReadAt(0, 3), 0xDB);
  EXPECT_EQ(ReadAt(0, 4), 0x00);  // no glyph matches
}

TEST_F(VideoTest, ReadCharacterBelowTheVisibleRows) {
  // The key wait hides its cursor cell on row 30, below the screen but in video memory.
  Write(0x0F, 30, 12, "k");
  EXPECT_EQ(ReadAt(30, 12), 'k');
}

TEST_F(VideoTest, ClearWindowFillsCellsAndIsClipped) {
  BiosClearWindow(0x1B, 70, 28, 200, 200);  // colour: the low four bits
  EXPECT_EQ(VgaPixel(70 * 8, 28 * 16), 11);
  EXPECT_EQ(VgaPixel(639, 479), 11);
  EXPECT_EQ(VgaPixel(70 * 8 - 1, 479), 0);
  EXPECT_EQ(VgaReadByte(30 * 1280 + 75), 0);  // nothing below the last row
  BiosClearWindow(3, 10, 5, 9, 5);            // empty rectangle
  EXPECT_EQ(VgaPixel(72, 80), 0);
}

TEST_F(VideoTest, WritePixelSetsOrXorsOnePixel) {
  VgaSetPixel(101, 50, 15);
  BiosWritePixel(4, 0, 100, 50);
  EXPECT_EQ(VgaPixel(100, 50), 4);
  EXPECT_EQ(VgaPixel(101, 50), 15);
  BiosWritePixel(0x87, 0, 100, 50);
  EXPECT_EQ(VgaPixel(100, 50), 3);
}

TEST_F(VideoTest, ModeSetClearsAndRestoresThePalette) {
  BiosSetPaletteRegister(4, 0x26);
  BiosSetBorderColour(0x11);
  VgaWriteByte(0, 0xFF);
  BiosSetVideoMode(0x12);
  EXPECT_EQ(Vga.palette[4], 0x04);
  EXPECT_EQ(Vga.border, 0);
  EXPECT_EQ(VgaReadByte(0), 0);
  EXPECT_EQ(host.modeChanges.back(), 0x12);
}

// The window presents a frame whenever the generation moved, so it must move for every
// change of the picture and for nothing else: the key wait's cursor below the screen, the
// clock rewritten with the same text, a palette set to what it holds.
struct GenerationCase {
  const char* what;
  std::function<void()> before;  // brings the adapter into the state the change meets
  std::function<void()> change;
  bool moves;
};

void ExpectGenerationMoves(const GenerationCase& c) {
  SCOPED_TRACE(c.what);
  if (c.before) c.before();
  uint32_t before = Vga.generation;
  c.change();
  EXPECT_EQ(Vga.generation != before, c.moves);
}

TEST_F(VideoTest, GenerationMovesForVisibleChangesOnly) {
  auto text = [this](int row, int col, const std::string& s, uint8_t attr = 0x0F) {
    return [=, this] { Write(attr, row, col, s); };
  };
  // clang-format off
  const GenerationCase cases[] = {
      {"byte on screen", nullptr, [] { VgaWriteByte(5, 0x81); }, true},
      {"the same byte again", [] { VgaWriteByte(5, 0x81); }, [] { VgaWriteByte(5, 0x81); }, false},
      {"last byte of line 479", nullptr, [] { VgaWriteByte(VgaShownPlaneBytes - 1, 1); }, true},
      {"first byte below the screen", nullptr, [] { VgaWriteByte(VgaShownPlaneBytes, 0xFF); }, false},
      {"last byte of the plane", nullptr, [] { VgaWriteByte(0xFFFF, 0xFF); }, false},
      {"pixel", nullptr, [] { VgaSetPixel(639, 479, 9); }, true},
      {"pixel of its own colour", [] { VgaSetPixel(3, 3, 9); }, [] { VgaSetPixel(3, 3, 9); }, false},
      {"pixel below the screen", nullptr, [] { VgaSetPixel(0, 480, 9); }, false},
      {"BIOS pixel", nullptr, [] { BiosWritePixel(9, 0, 3, 3); }, true},
      {"BIOS pixel XOR 0", nullptr, [] { BiosWritePixel(0x80, 0, 3, 3); }, false},
      {"string", nullptr, text(0, 0, "x"), true},
      {"the same string again", text(29, 0, "12:00:00"), text(29, 0, "12:00:00"), false},
      {"one character of it changed", text(29, 0, "12:00:00"), text(29, 0, "12:00:01"), true},
      {"string on row 30, below the screen", nullptr, text(30, 70, "\xDB"), false},
      {"XOR string", nullptr, text(2, 2, "W", 0x8C), true},
      {"blank string on blank cells", nullptr, text(5, 5, "   "), false},
      {"teletype scroll of a blank screen", nullptr, text(29, 0, "\n"), false},
      {"teletype scroll of a written screen", text(3, 0, "a"), text(29, 0, "\n"), true},
      {"clear", nullptr, [] { BiosClearWindow(2, 0, 0, 1, 1); }, true},
      {"clear to what is there", nullptr, [] { BiosClearWindow(0, 0, 0, 79, 29); }, false},
      {"palette register", nullptr, [] { BiosSetPaletteRegister(0, 0x01); }, true},
      {"palette register to its value", nullptr, [] { BiosSetPaletteRegister(4, 0x04); }, false},
      {"palette value beyond six bits", nullptr, [] { BiosSetPaletteRegister(4, 0x44); }, false},
      {"border", nullptr, [] { BiosSetBorderColour(0x02); }, true},
      {"border to its colour", nullptr, [] { BiosSetBorderColour(0); }, false},
      {"cursor", nullptr, [] { BiosSetCursor(0, 7, 7); }, false},
      {"mode set", nullptr, [] { BiosSetVideoMode(3); }, true},
  };
  // clang-format on
  for (const GenerationCase& c : cases) {
    SetUp();
    ExpectGenerationMoves(c);
  }
}

class TextModeTest : public VideoTest {
 protected:
  void SetUp() override { PcReset(PcConfig{}, &host); }
};

TEST_F(TextModeTest, GenerationMovesForVisibleCellsOnly) {
  auto text = [this](int row, const std::string& s) {
    return [=, this] { Write(0x07, row, 0, s); };
  };
  const GenerationCase cases[] = {
      {"cell", nullptr, text(24, "a"), true},
      {"the same cell again", text(24, "a"), text(24, "a"), false},
      {"row below the 25 shown", nullptr, text(29, "12:00:00"), false},
      {"row 49 of the 50-row screen", [] { BiosLoadRomFont(0x12); }, text(49, "a"), true},
      {"the font that is loaded", nullptr, [] { BiosLoadRomFont(0x14); }, false},
      {"another font", nullptr, [] { BiosLoadRomFont(0x12); }, true},
      {"clear to blanks", nullptr, [] { BiosClearWindow(0x07, 0, 0, 79, 24); }, false},
      {"clear in another colour", nullptr, [] { BiosClearWindow(0x17, 0, 0, 0, 0); }, true},
      {"planes, not shown in this mode", nullptr, [] { VgaWriteByte(0, 0xFF); }, false},
  };
  for (const GenerationCase& c : cases) {
    SetUp();
    ExpectGenerationMoves(c);
  }
}

TEST_F(TextModeTest, CellsHoldCharacterAndAttribute) {
  Write(0x1E, 2, 3, "Hi");
  EXPECT_EQ(Vga.text[2 * 80 + 3], 'H' | 0x1E << 8);
  EXPECT_EQ(ReadAt(2, 4), 'i');
  BiosClearWindow(0x47, 0, 2, 79, 2);
  EXPECT_EQ(Vga.text[2 * 80 + 3], ' ' | 0x47 << 8);
}

TEST_F(TextModeTest, RowsBelowTheScreenAreKeptOutOfSight) {
  // The termination handler's clock goes to row 29 of the 25-row text screen.
  Write(0x0F, 29, 0, "12:00:00");
  for (int row = 0; row < 25; ++row) {
    for (int col = 0; col < 80; ++col) ASSERT_EQ(Vga.text[row * 80 + col], 0x0720);
  }
}

TEST_F(TextModeTest, FontLoadsSetTheRowCountReportedToTheProgram) {
  struct Case {
    int entryRows;
    uint8_t fontLoad;
    int lastRowAfter;
  } cases[] = {{25, 0x12, 49}, {50, 0x14, 24}};
  for (const Case& c : cases) {
    PcConfig config;
    config.entryTextRows = c.entryRows;
    PcReset(config, &host);
    EXPECT_EQ(BiosGetFontInfo(6).lastTextRow, c.entryRows - 1);
    EXPECT_EQ(BiosGetFontInfo(6).glyphs, RomFont8x16);
    BiosLoadRomFont(c.fontLoad);
    EXPECT_EQ(BiosGetFontInfo(6).lastTextRow, c.lastRowAfter);
  }
}

}  // namespace
