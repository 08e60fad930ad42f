// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/text.h"

#include "pc/vga.h"

namespace {

// The four glyphs that hold the quarters of the last big character drawn.
constexpr uint8_t BigUpperLeft = 250, BigUpperRight = 251, BigLowerLeft = 252, BigLowerRight = 253;

// Each bit b of the nibble becomes the two bits 2b and 2b+1.
uint8_t DoubleNibble(uint8_t nibble) {
  uint8_t wide = 0;
  for (int b = 0; b < 4; ++b) {
    if (nibble & (1 << b)) wide |= static_cast<uint8_t>(3 << (2 * b));
  }
  return wide;
}

void BuildBigGlyphs(uint8_t ch) {
  for (int y = 0; y < 16; ++y) {
    uint8_t source = FontTable[ch][y];
    uint8_t left = DoubleNibble(source >> 4);
    uint8_t right = DoubleNibble(source & 0x0F);
    int line = 2 * (y % 8);
    uint8_t leftGlyph = y < 8 ? BigUpperLeft : BigLowerLeft;
    uint8_t rightGlyph = y < 8 ? BigUpperRight : BigLowerRight;
    FontTable[leftGlyph][line] = FontTable[leftGlyph][line + 1] = left;
    FontTable[rightGlyph][line] = FontTable[rightGlyph][line + 1] = right;
  }
}

}  // namespace

void DrawBigText(uint8_t col, uint8_t row, const std::string& s) {
  size_t length = s.size() < 80 ? s.size() : 80;
  static const std::string upper{static_cast<char>(BigUpperLeft), static_cast<char>(BigUpperRight)};
  static const std::string lower{static_cast<char>(BigLowerLeft), static_cast<char>(BigLowerRight)};
  for (size_t i = 1; i <= length; ++i) {
    uint8_t x = static_cast<uint8_t>(2 * col + 2 * i);
    BuildBigGlyphs(static_cast<uint8_t>(s[i - 1]));
    DrawText(x, row, upper);
    DrawText(x, static_cast<int16_t>(row + 1), lower);
  }
  // Read as text, the letters stand side by side in the cells of their upper quarters.
  const int first = 2 * col + 2;
  for (size_t i = 0; i < 2 * length; ++i) {
    const uint8_t letter = i < length ? static_cast<uint8_t>(s[i]) : ' ';
    VgaNoteCellText(row, static_cast<int>(first + i), letter, VgaCellText | VgaCellBigText);
    VgaNoteCellText(row + 1, static_cast<int>(first + i), ' ');
  }
}
