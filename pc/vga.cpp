// SPDX-License-Identifier: GPL-2.0-or-later
#include "pc/vga.h"

#include <cstring>

#include "pc/fault.h"

// Holds the one adapter state that the drawing calls change and the renderer reads. Writes to the
// planes compare old bits with new to decide whether the generation moves. Cell text is recorded
// separately, so drawing pixels leaves it untouched.
VgaState Vga;

const uint8_t VgaDefaultPalette[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                       0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

bool VgaPlaneOffsetShown(int offset) { return Vga.mode == 0x12 && offset < VgaShownPlaneBytes; }

// Any count above 25 gives 50, so a cell is 16 or 8 lines high.
int VgaShownTextRows(const VgaState& vga) { return vga.textRows <= 25 ? 25 : 50; }

void VgaShownChanged() { ++Vga.generation; }

uint8_t VgaReadByte(uint16_t offset) { return Vga.planes[0][offset]; }

// Every write to video memory (and every other video service) first ends a run that has
// faulted, so that nothing of a faulted computation is drawn.
void VgaWriteByte(uint16_t offset, uint8_t value) {
  PcCheckFpu();
  uint8_t differs = 0;
  for (auto& plane : Vga.planes) {
    // Gathers the differences of all four planes: one changed plane is enough.
    differs |= plane[offset] ^ value;
    plane[offset] = value;
  }
  if (differs != 0 && VgaPlaneOffsetShown(offset)) VgaShownChanged();
}

uint8_t VgaPixel(int x, int y) {
  if (x < 0 || x >= 640 || y < 0) return 0;
  int offset = y * VgaBytesPerLine + x / 8;
  if (offset >= VgaPlaneBytes) return 0;
  // The leftmost pixel is the top bit: x = 10 is bit 5 of byte 1.
  int bit = 7 - x % 8;
  uint8_t colour = 0;
  for (int p = 0; p < 4; ++p) colour |= ((Vga.planes[p][offset] >> bit) & 1) << p;
  return colour;
}

void VgaSetPixel(int x, int y, uint8_t colour) {
  // Comes before the bounds test, so even a pixel that is dropped ends a faulted run.
  PcCheckFpu();
  if (x < 0 || x >= 640 || y < 0) return;
  int offset = y * VgaBytesPerLine + x / 8;
  if (offset >= VgaPlaneBytes) return;
  uint8_t mask = static_cast<uint8_t>(0x80 >> (x % 8));
  uint8_t differs = 0;
  for (int p = 0; p < 4; ++p) {
    uint8_t& b = Vga.planes[p][offset];
    uint8_t now = static_cast<uint8_t>((colour >> p & 1) ? (b | mask) : (b & ~mask));
    differs |= b ^ now;
    b = now;
  }
  if (differs != 0 && VgaPlaneOffsetShown(offset)) VgaShownChanged();
}

void VgaNoteCellText(int row, int col, uint8_t code, uint16_t flags) {
  if (row < 0 || row >= VgaGraphicsTextRows || col < 0 || col >= 80) return;
  // 'A' with the default flags is stored as 0x141.
  Vga.cellText[row * 80 + col] = code == 0 || code == ' ' ? 0 : static_cast<uint16_t>(code | flags);
}

void VgaClearCellText() { std::memset(Vga.cellText, 0, sizeof Vga.cellText); }

void VgaReset(int textRows) {
  // Kept so that the count goes on across a reset instead of restarting.
  uint32_t generation = Vga.generation;
  Vga.mode = 3;
  std::memset(Vga.planes, 0, sizeof Vga.planes);
  for (auto& cell : Vga.text) cell = 0x0720;
  VgaClearCellText();
  Vga.textRows = textRows;
  std::memcpy(Vga.palette, VgaDefaultPalette, sizeof Vga.palette);
  Vga.border = 0;
  Vga.cursorRow = Vga.cursorCol = 0;
  Vga.activePage = 0;
  Vga.generation = generation + 1;
}
