// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/picture/screen_picture.h"

#include <memory>

#include "hosts/picture/png_writer.h"
#include "pc/render.h"
#include "pc/vga.h"

bool ScreenPicture(const VgaState& screen, std::vector<uint8_t>* png) {
  const int width = RenderWidth(screen), height = RenderHeight(screen);
  std::unique_ptr<uint8_t[]> numbers(new uint8_t[static_cast<size_t>(width) * height]);
  RenderColourNumbers(screen, numbers.get());
  // Packed in place: a packed byte goes where its two pixels, or earlier ones, were.
  uint8_t* out = numbers.get();
  // Writing never overtakes reading: at width 5 a row packs into 3 bytes, so row 1 is read from
  // offset 5 and written from offset 3.
  for (int y = 0; y < height; ++y) {
    const uint8_t* in = numbers.get() + static_cast<size_t>(y) * width;
    for (int x = 0; x + 1 < width; x += 2) *out++ = static_cast<uint8_t>(in[x] << 4 | in[x + 1]);
    // An odd last pixel gets its own byte with a zero low half, which keeps each row at the
    // PackedRowBytes length the encoder steps by.
    if (width % 2) *out++ = static_cast<uint8_t>(in[width - 1] << 4);
  }
  uint32_t palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = EgaToRgb(screen.palette[i]);
  return EncodeSixteenColourPng(numbers.get(), width, height, palette, png);
}
