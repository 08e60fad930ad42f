// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/text.h"

#include <cstring>

#include "pc/bios_video.h"
#include "pc/vga.h"
#include "screen/colours.h"

uint8_t FontTable[256][16];
uint8_t TextColour = White;
std::string WriteBuffer;
std::string ScreenText;

namespace {

constexpr size_t MaxTextLength = 80;
constexpr size_t ScreenTextCapacity = 32;

}  // namespace

// Copies 256 glyphs of 16 bytes into FontTable, where DrawBigText later overwrites four of them.
// Until this has run the table is all zero and DrawText draws blank cells.
void LoadFont() {
  BiosFontInfo info = BiosGetFontInfo(6);
  std::memcpy(FontTable, info.glyphs, sizeof FontTable);
}

void DrawGlyphs(uint8_t col, int16_t row, const std::string& s) {
  size_t length = s.size() < MaxTextLength ? s.size() : MaxTextLength;
  // Rows up to 30 are text rows (16 pixel lines each); anything larger is a pixel line.
  uint16_t stride = row <= 30 ? BytesPerTextRow : BytesPerPixelLine;
  uint16_t base = static_cast<uint16_t>(static_cast<uint16_t>(row) * stride + col);
  for (size_t i = 0; i < length; ++i) {
    const uint8_t* glyph = FontTable[static_cast<uint8_t>(s[i])];
    for (uint16_t y = 0; y < PixelLinesPerRow; ++y) {
      VgaWriteByte(static_cast<uint16_t>(base + BytesPerPixelLine * y + i), glyph[y]);
    }
  }
}

namespace {

// The character the program's font shows for code: code itself, or the character of the
// BIOS font with the same glyph where the program gave code another one ('#' the note);
// 0 for a glyph of the program's own (a big letter's quarter).
uint8_t CharacterShown(uint8_t code) {
  const uint8_t* rom = BiosGetFontInfo(6).glyphs;
  if (std::memcmp(FontTable[code], &rom[code * 16], 16) == 0) return code;
  for (int other = 1; other < 256; ++other) {
    if (std::memcmp(FontTable[code], &rom[other * 16], 16) == 0) return static_cast<uint8_t>(other);
  }
  return 0;
}

}  // namespace

// The text goes into the cells it covers most: a text row, or the row nearest a pixel line.
void DrawText(uint8_t col, int16_t row, const std::string& s) {
  DrawGlyphs(col, row, s);
  const int cellRow = row <= 30 ? row : (row + PixelLinesPerRow / 2) / PixelLinesPerRow;
  const size_t length = s.size() < MaxTextLength ? s.size() : MaxTextLength;
  for (size_t i = 0; i < length; ++i)
    VgaNoteCellText(cellRow, static_cast<int>(col + i), CharacterShown(static_cast<uint8_t>(s[i])));
}

void ClearWindow(uint8_t attr, uint8_t left, uint8_t top, uint8_t right, uint8_t bottom) {
  BiosClearWindow(attr, left, top, right, bottom);
}

void WriteText(uint8_t col, uint8_t row, const std::string& s) {
  WriteBuffer = s.substr(0, MaxTextLength);
  // An empty text clears nothing: its window would end left of where it starts.
  if (TextColour >= BoxClearingAttribute && !WriteBuffer.empty()) {
    // The right column is inclusive: five characters at column 10 clear columns 10 to 14.
    ClearWindow(BoxCleared, col, row, static_cast<uint8_t>(col + WriteBuffer.size() - 1), row);
  }
  BiosWriteString(0, TextColour, row, col, reinterpret_cast<const uint8_t*>(WriteBuffer.data()),
                  static_cast<int>(WriteBuffer.size()));
}

// Reading starts one cell right of x0: count 3 at x0 = 10 reads columns 11 to 13. A count above 32
// is cut to 32, and the BIOS cursor stays on the last cell read.
void ReadScreenText(uint8_t x0, uint8_t row, uint8_t count) {
  size_t length = count < ScreenTextCapacity ? count : ScreenTextCapacity;
  ScreenText.assign(length, ' ');
  for (size_t i = 1; i <= length; ++i) {
    BiosSetCursor(0, row, static_cast<uint8_t>(x0 + i));
    uint8_t ch = BiosReadCharAtCursor(0);
    // The full block is what a cell on a coloured background reads as.
    ScreenText[i - 1] = (ch == 0xDB || ch <= 0x20) ? ' ' : static_cast<char>(ch);
  }
}

// Pads to three characters, the first of them the separator when pad is not a space: 7 with ':'
// goes from "  7" to ":07", and 42 becomes ":42". From 100 on the digits fill the width and the
// separator is dropped.
std::string FormatPadded3(int16_t n, char pad) {
  std::string s = std::to_string(n);
  if (s.size() < 3) s.insert(0, 3 - s.size(), ' ');
  if (pad != ' ') {
    if (n < 10) s[1] = '0';
    if (n < 100) s[0] = pad;
  }
  return s;
}

// Clears the font as well, so LoadFont must run again before DrawText can show anything.
void ResetText() {
  std::memset(FontTable, 0, sizeof FontTable);
  TextColour = White;
  WriteBuffer.clear();
  ScreenText.clear();
}
