// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/picture/screen_picture.h"

#include "hosts/picture/png_writer.h"
#include "pc/render.h"
#include "pc/vga.h"

bool ScreenPicture(const VgaState& screen, std::vector<uint8_t>* png) {
  const int width = RenderWidth(screen), height = RenderHeight(screen);
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  RenderFrame(screen, pixels.data());
  uint32_t palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = EgaToRgb(screen.palette[i]);
  // Every rendered pixel is one of the sixteen colours; where two numbers show the same
  // colour either will do. Runs of one colour make the last match the likely one.
  std::vector<uint8_t> indices(pixels.size());
  uint8_t last = 0;
  for (size_t i = 0; i < pixels.size(); ++i) {
    if (pixels[i] != palette[last]) {
      for (uint8_t n = 0; n < 16; ++n) {
        if (pixels[i] == palette[n]) {
          last = n;
          break;
        }
      }
    }
    indices[i] = last;
  }
  return EncodeSixteenColourPng(indices.data(), width, height, palette, png);
}
