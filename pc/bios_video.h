// SPDX-License-Identifier: GPL-2.0-or-later
// The VGA BIOS video services (INT 10h) the program uses.
#pragma once
#include <cstdint>

#include "pc/host_interface.h"

uint8_t BiosGetVideoMode();                                  // 0Fh
void BiosSetVideoMode(uint8_t mode);                         // 00h: 3 or 0x12; clears the screen
void BiosSelectPage(uint8_t page);                           // 05h
void BiosSetCursor(uint8_t page, uint8_t row, uint8_t col);  // 02h
// 08h: character at the cursor. In mode 12h the cell's pixels that are not colour 0 are
// matched against the ROM 8x16 set; 0 when no glyph matches.
uint8_t BiosReadCharAtCursor(uint8_t page);
// 06h with line count 0: fill the cell rectangle with colour (mode 12h) or with blanks of
// attribute attr (mode 3).
void BiosClearWindow(uint8_t attr, uint8_t left, uint8_t top, uint8_t right, uint8_t bottom);
// 13h, write mode 1: one attribute for all characters, cursor moved to the end. In mode 12h
// bit 7 of attr draws by XOR; otherwise set pixels take colour attr & 15 and clear ones 0.
void BiosWriteString(uint8_t page, uint8_t attr, uint8_t row, uint8_t col, const uint8_t* chars,
                     int count);
void BiosWritePixel(uint8_t colour, uint8_t page, uint16_t x, uint16_t y);  // 0Ch, bit 7 XOR
void BiosSetPaletteRegister(uint8_t reg, uint8_t value);                    // 10h/00h
void BiosSetBorderColour(uint8_t value);                                    // 10h/01h
void BiosLoadRomFont(uint8_t subFunction);  // 11h/14h (8x16) or 11h/12h (8x8)
struct BiosFontInfo {
  const uint8_t* glyphs;  // 256 x 16 bytes
  uint8_t lastTextRow;    // DL: rows on screen - 1
};
BiosFontInfo BiosGetFontInfo(uint8_t selector);  // 11h/30h, selector 6 = ROM 8x16
uint8_t BiosDisplayCombination();                // 1Ah/00h: active display code

// Power-on: the host told of mode changes, and the display the adapter reports.
void BiosVideoReset(PcHost* host, PcDisplay display);
