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

struct VgaState {
  uint8_t mode = 3;                  // 3 = 80x25 text, 0x12 = 640x480x16
  uint8_t planes[4][VgaPlaneBytes];  // mode 12h bit planes, segment A000h
  uint16_t text[80 * 50];            // mode 3 cells: character | attribute << 8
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
