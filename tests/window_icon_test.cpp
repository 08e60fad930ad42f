// SPDX-License-Identifier: GPL-2.0-or-later
// The window's icon against the geometry of desktop/veldran.svg (64 units, one per pixel).
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "hosts/window/window_icon.h"

namespace {

struct IconPoint {
  int x, y;
  uint32_t expected;  // 0xAARRGGBB
  const char* where;
};

int Channel(uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

TEST(WindowIcon, ShowsTheShapesOfTheDesktopIcon) {
  // Half of pixel 18 lies left of the V's arm at 18.4 (a quarter of a pixel per sample
  // column): two of four sample columns are white, the others green.
  const uint32_t halfWhite =
      0xFF000000 | ((0xFF + 0x55) / 2) << 16 | ((0xFF + 0xAA) / 2) << 8 | (0xFF + 0x55) / 2;
  const IconPoint points[] = {
      {0, 0, 0x00000000, "outside the rounded corner"},
      {63, 63, 0x00000000, "outside the opposite corner"},
      {32, 1, 0xFF0055AA, "background border"},
      {2, 32, 0xFF0055AA, "background border, left"},
      {32, 5, 0xFF55AA55, "menu box outside the frame"},
      {32, 7, 0xFFFFFFFF, "outer frame line, top"},
      {56, 32, 0xFFFFFFFF, "outer frame line, right"},
      {32, 10, 0xFF55AA55, "between the frame lines"},
      {12, 32, 0xFFFFFFFF, "inner frame line, left"},
      {32, 52, 0xFFFFFFFF, "inner frame line, bottom"},
      {20, 20, 0xFFFFFFFF, "left arm of the V"},
      {41, 30, 0xFFFFFFFF, "right arm of the V"},
      {32, 20, 0xFF55AA55, "between the arms"},
      {31, 46, 0xFFFFFFFF, "point of the V"},
      {32, 50, 0xFF55AA55, "below the point"},
      {18, 20, halfWhite, "edge of the left arm"},
  };
  const std::vector<uint32_t> pixels = WindowIconPixels();
  ASSERT_EQ(pixels.size(), static_cast<size_t>(WindowIconSize * WindowIconSize));
  for (const IconPoint& p : points) {
    SCOPED_TRACE(p.where);
    const uint32_t pixel = pixels[p.y * WindowIconSize + p.x];
    for (int shift : {24, 16, 8, 0})
      EXPECT_LE(std::abs(Channel(pixel, shift) - Channel(p.expected, shift)), 1);
  }
}

}  // namespace
