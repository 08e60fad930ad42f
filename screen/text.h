// SPDX-License-Identifier: GPL-2.0-or-later
// Text output into the graphics screen: BIOS string writes in TextColour, direct glyph
// copies from the program's own FontTable, double-size text, window clearing and reading
// text back from the screen.
#pragma once
#include <cstdint>
#include <string>

// Mode 12h in video memory: a pixel line is 80 bytes of 8 pixels, a text row 16 pixel lines.
constexpr uint16_t BytesPerPixelLine = 80;
constexpr uint16_t PixelLinesPerRow = 16;
constexpr uint16_t BytesPerTextRow = PixelLinesPerRow * BytesPerPixelLine;

extern uint8_t FontTable[256][16];
extern uint8_t TextColour;
extern std::string WriteBuffer;
extern std::string ScreenText;

void LoadFont();
// The program's glyphs of s at cell col of row (a text row up to 30, else a pixel line),
// written into all planes; DrawText records them as the cells' text, DrawGlyphs (for the
// cursor and what it covered) leaves the text as it is.
void DrawText(uint8_t col, int16_t row, const std::string& s);
void DrawGlyphs(uint8_t col, int16_t row, const std::string& s);
// Double-size letters of s from cell 2 * (col + 1) of rows row and row + 1; their text is s
// itself, from the first of those cells on.

void DrawBigText(uint8_t col, uint8_t row, const std::string& s);
void ClearWindow(uint8_t attr, uint8_t left, uint8_t top, uint8_t right, uint8_t bottom);
void WriteText(uint8_t col, uint8_t row, const std::string& s);
void ReadScreenText(uint8_t x0, uint8_t row, uint8_t count);

// n right-aligned in three characters; with a pad other than a blank the number gets at least
// two digits and, below 100, the pad in front (":05" for a clock, "/12" for a date).
std::string FormatPadded3(int16_t n, char pad);

void ResetText();
