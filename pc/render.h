// SPDX-License-Identifier: GPL-2.0-or-later
// Turns the emulated screen into what a monitor shows: RGB pixels in the colours of the
// palette (EGA six-bit values: each of r, g, b is 0x00, 0x55, 0xAA or 0xFF), and, for the
// headless dumps, the characters that can be read in each cell.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Width and height of the displayed screen: 640x480 in mode 12h, 640x400 in mode 3.
int RenderWidth();
int RenderHeight();
// Writes RenderWidth() x RenderHeight() pixels as 0x00RRGGBB.
void RenderFrame(uint32_t* pixels);
uint32_t RenderBorderRgb();
uint32_t EgaToRgb(uint8_t sixBit);
// The screen as UTF-8 text: one line per text row, each exactly 80 characters and ended
// by a line feed (30 rows in mode 12h, the text rows in mode 3).
std::string RenderText();

// The same for a saved copy of the adapter (a screen that is no longer displayed).
struct VgaState;
int RenderWidth(const VgaState& vga);
int RenderHeight(const VgaState& vga);
void RenderFrame(const VgaState& vga, uint32_t* pixels);
// The same pixels as colour numbers 0..15, whose colours are those of vga.palette.
void RenderColourNumbers(const VgaState& vga, uint8_t* numbers);
std::string RenderText(const VgaState& vga);

// A rectangle of the displayed screen, in its pixels.
struct RenderRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const RenderRect&) const = default;
};
// Where two states of the adapter show different pixels, top to bottom: one rectangle for
// each run of consecutive lines (mode 12h) or cell rows (mode 3) that differ, across all
// the columns that differ in the run, in whole groups of 8 pixels or whole cells; the whole
// screen when the mode, the text rows or the palette differ; none when both show the same
// picture. The border is not part of the screen.
std::vector<RenderRect> RenderChangedRects(const VgaState& shown, const VgaState& now);
// Writes the pixels of such a rectangle into a frame of RenderWidth x RenderHeight pixels,
// leaving the rest of the frame as it is.
void RenderFrameRect(const VgaState& vga, const RenderRect& rect, uint32_t* pixels);
