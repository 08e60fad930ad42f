// SPDX-License-Identifier: GPL-2.0-or-later
// Video BIOS: modes, pages, cursor, palette, character generator and display code.
#include "pc/bios_video.h"

#include <cstring>

#include "pc/fault.h"
#include "pc/host_interface.h"
#include "pc/rom_font.h"
#include "pc/vga.h"

namespace {

PcHost* Host = nullptr;
PcDisplay Display = PcDisplay::Vga;

}  // namespace

uint8_t BiosGetVideoMode() { return Vga.mode; }

void BiosSetVideoMode(uint8_t mode) {
  PcCheckFpu();
  uint8_t newMode = mode & 0x7F;
  if (newMode != 3 && newMode != 0x12) return;  // the only modes this adapter offers
  if (Host != nullptr) {
    PcTrapsOff off;
    Host->BeforeModeChange(newMode);
  }
  Vga.mode = newMode;
  Vga.textRows = 25;
  if ((mode & 0x80) == 0) {  // bit 7 keeps video memory
    std::memset(Vga.planes, 0, sizeof Vga.planes);
    for (auto& cell : Vga.text) cell = 0x0720;
    VgaClearCellText();
  }
  std::memcpy(Vga.palette, VgaDefaultPalette, sizeof Vga.palette);
  Vga.border = 0;
  Vga.cursorRow = Vga.cursorCol = 0;
  Vga.activePage = 0;
  VgaShownChanged();
}

void BiosSelectPage(uint8_t page) {
  PcCheckFpu();
  if (Vga.activePage == page) return;
  Vga.activePage = page;
  VgaShownChanged();
}

void BiosSetCursor(uint8_t page, uint8_t row, uint8_t col) {
  PcCheckFpu();
  if (page != 0) return;  // only page 0 is ever shown
  Vga.cursorRow = row;
  Vga.cursorCol = col;
}

void BiosSetPaletteRegister(uint8_t reg, uint8_t value) {
  PcCheckFpu();
  if (reg > 15 || Vga.palette[reg] == (value & 0x3F)) return;
  Vga.palette[reg] = value & 0x3F;
  VgaShownChanged();
}

void BiosSetBorderColour(uint8_t value) {
  PcCheckFpu();
  if (Vga.border == (value & 0x3F)) return;
  Vga.border = value & 0x3F;
  VgaShownChanged();
}

void BiosLoadRomFont(uint8_t subFunction) {
  PcCheckFpu();
  // Loading a character set reprograms the text rows: 16-line cells give 25 rows on the
  // 400-line text screen, 14-line cells 28, 8-line cells 50.
  int rows;
  switch (subFunction) {
    case 0x14: rows = 25; break;
    case 0x11: rows = 28; break;
    case 0x12: rows = 50; break;
    default: return;
  }
  if (rows == Vga.textRows) return;
  Vga.textRows = rows;
  VgaShownChanged();
}

BiosFontInfo BiosGetFontInfo(uint8_t selector) {
  (void)selector;  // every selector answers with the one 8x16 set this adapter has
  BiosFontInfo info;
  info.glyphs = RomFont8x16;
  info.lastTextRow = static_cast<uint8_t>((Vga.mode == 0x12 ? 30 : Vga.textRows) - 1);
  return info;
}

uint8_t BiosDisplayCombination() { return static_cast<uint8_t>(Display); }

void BiosWritePixel(uint8_t colour, uint8_t page, uint16_t x, uint16_t y) {
  (void)page;
  if (Vga.mode != 0x12) return;
  uint8_t c = colour & 15;
  if (colour & 0x80) c ^= VgaPixel(x, y);
  VgaSetPixel(x, y, c);
}

void BiosVideoReset(PcHost* host, PcDisplay display) {
  Host = host;
  Display = display;
}
