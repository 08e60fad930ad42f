// SPDX-License-Identifier: GPL-2.0-or-later
// The colour attributes the screens draw with. The low four bits are the colour number (the
// palette register); bit 7 draws XOR into what is there. WriteText first clears the cells of
// attributes from BoxClearingAttribute up to BoxCleared, so those show BoxCleared XOR the colour.
#pragma once
#include <cstdint>

// Colour numbers of the palette as the program sets it (OrangeRegister is made orange at
// start-up; registers 0 and 3 carry the two user colours).
constexpr uint8_t BoxCleared = 3;
constexpr uint8_t Orange = 4;
constexpr uint8_t Grey = 7;
constexpr uint8_t LightGreen = 10;
constexpr uint8_t LightCyan = 11;
constexpr uint8_t LightRed = 12;
constexpr uint8_t Yellow = 14;
constexpr uint8_t White = 15;

// XOR into the screen as it is.
constexpr uint8_t XorGrey = 0x87;
constexpr uint8_t XorLightRed = 0x8C;
constexpr uint8_t XorOrange = 0x94;

// Cleared to BoxCleared first, then XOR.
constexpr uint8_t BoxClearingAttribute = 0x96;
constexpr uint8_t BoxXorGrey = 0x97;
constexpr uint8_t BoxXorLightCyan = 0x9B;
constexpr uint8_t BoxXorLightRed = 0x9C;
constexpr uint8_t BoxXorMagenta = 0x9D;

// The palette register that start-up makes orange (EGA colour 0x26: full red, half green).
constexpr uint8_t OrangeRegister = Orange;
constexpr uint8_t OrangeEgaColour = 0x26;
