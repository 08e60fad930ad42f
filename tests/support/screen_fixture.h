// SPDX-License-Identifier: GPL-2.0-or-later
// A graphics screen on a freshly reset PC, with the program's font loaded, for the text
// and drawing tests.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "pc/bios_video.h"
#include "pc/host.h"
#include "pc/vga.h"
#include "screen/text.h"

class StillHost : public PcHost {
 public:
  uint32_t Ticks() override { return 0; }
  PcDateTime Now() override { return PcDateTime{2024, 1, 1, 1, 12, 0, 0, 0}; }
  void Idle(bool, uint16_t) override {}
};

class GraphicsScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    PcReset(PcConfig{}, &host_);
    ResetText();
    LoadFont();
    BiosSetVideoMode(0x12);
  }
  void TearDown() override { ResetText(); }

  // Fills the cell rectangle with one colour.
  static void Fill(uint8_t colour, uint8_t left, uint8_t top, uint8_t right, uint8_t bottom) {
    BiosClearWindow(colour, left, top, right, bottom);
  }
  static const uint8_t* RomGlyph(uint8_t ch) { return BiosGetFontInfo(6).glyphs + 16 * ch; }
  static bool GlyphBit(const uint8_t* glyph, int x, int y) { return (glyph[y] >> (7 - x)) & 1; }
  // Number of pixels of the whole screen that are not colour 0.
  static int LitPixels() {
    int lit = 0;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) lit += VgaPixel(x, y) != 0;
    }
    return lit;
  }

  StillHost host_;
};
