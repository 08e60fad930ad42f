// SPDX-License-Identifier: GPL-2.0-or-later
// VGA adapter state: planar video memory of mode 12h, the text buffer of mode 3, the
// attribute palette and the border. Direct processor access behaves as with the adapter in
// its mode-set register state: a written byte goes into all four planes (colour 15 where a
// bit is 1, colour 0 where it is 0), a read returns plane 0.
#pragma once
#include <cstdint>

constexpr int VgaPlaneBytes = 65536;
constexpr int VgaBytesPerLine = 80;
// The bytes of each plane that mode 12h shows: 480 lines; the rest of the plane is memory
// the program may use but nobody sees.
constexpr int VgaShownPlaneBytes = 480 * VgaBytesPerLine;
constexpr int VgaGraphicsTextRows = 30;  // the cells of 8x16 pixels of mode 12h: 30 rows of 80

// The text of mode 12h as the program wrote it: in each cell the character it last put
// there as text (BIOS string writes, its own glyph copies, its big letters), whatever is
// drawn over or around it. The screen's text is read from these, never from the pixels.
constexpr uint16_t VgaCellText = 0x100;  // the low byte is a character written into the cell
// The character stands for a big letter's quarters drawn from here on: it is read even where
// the cell's own pixels are of one colour.
constexpr uint16_t VgaCellBigText = 0x200;

struct VgaState {
  uint8_t mode = 3;                             // 3 = 80x25 text, 0x12 = 640x480x16
  uint8_t planes[4][VgaPlaneBytes];             // mode 12h bit planes, segment A000h
  uint16_t text[80 * 50];                       // mode 3 cells: character | attribute << 8
  uint16_t cellText[VgaGraphicsTextRows * 80];  // mode 12h: character | VgaCellText...; 0 = none
  int textRows = 25;
  uint8_t palette[16];                   // attribute palette registers: six-bit rgbRGB values
  uint8_t border = 0;                    // six-bit overscan colour
  uint8_t cursorRow = 0, cursorCol = 0;  // BIOS cursor of page 0
  uint8_t activePage = 0;
  // Moves whenever what the monitor shows changes, and only then: a write that leaves the
  // same bytes, or one into memory that is not displayed, leaves it alone.
  uint32_t generation = 0;
};

extern VgaState Vga;

// Direct access to video memory at segment A000h.
uint8_t VgaReadByte(uint16_t offset);
void VgaWriteByte(uint16_t offset, uint8_t value);

// Colour (0..15) of one pixel of the mode 12h screen; pixels outside video memory read 0
// and are not written.
uint8_t VgaPixel(int x, int y);
void VgaSetPixel(int x, int y, uint8_t colour);

// Records code as the text of cell (row, col) of mode 12h (flags: VgaCellText, with
// VgaCellBigText for a big letter); a space or 0 leaves the cell without text. Cells off the
// screen are ignored.
void VgaNoteCellText(int row, int col, uint8_t code, uint16_t flags = VgaCellText);
// Leaves the cells of mode 12h without text.
void VgaClearCellText();

// Whether a byte offset of the planes is on screen (mode 12h, one of the 480 lines).
bool VgaPlaneOffsetShown(int offset);
// Text rows the monitor shows in mode 3: 25 of 16 lines, or 50 of 8 lines once a smaller
// character set is loaded.
int VgaShownTextRows(const VgaState& vga);
// Records a change of what is shown.
void VgaShownChanged();

// The adapter after power-on: text mode 3 with textRows rows, blank screen, default palette.
void VgaReset(int textRows);
// The VGA's palette after a mode set.
extern const uint8_t VgaDefaultPalette[16];
