// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_icon.h"

#include <algorithm>
#include <cmath>

namespace {

struct IconRect {
  long double x, y, w, h;
  long double radius;  // of rounded corners, 0 for square ones
  uint32_t colour;     // 0xAARRGGBB
};

constexpr uint32_t Background = 0xFF0055AA;
constexpr uint32_t Menu = 0xFF55AA55;
constexpr uint32_t White = 0xFFFFFFFF;

// The shapes of desktop/veldran.svg in its units (one per icon pixel), bottom first: the
// background, the menu-coloured box, its double frame (the SVG's two outlines, two units
// wide, as four bars each) and the big V.
constexpr IconRect Shapes[] = {
    {0, 0, 64, 64, 8, Background},
    {4, 4, 56, 56, 0, Menu},
    {7, 7, 50, 2, 0, White},
    {7, 55, 50, 2, 0, White},
    {7, 7, 2, 50, 0, White},
    {55, 7, 2, 50, 0, White},
    {11, 11, 42, 2, 0, White},
    {11, 51, 42, 2, 0, White},
    {11, 11, 2, 42, 0, White},
    {51, 11, 2, 42, 0, White},
    {18.4L, 15.0L, 6.8L, 23.8L, 0, White},
    {38.8L, 15.0L, 6.8L, 23.8L, 0, White},
    {21.8L, 38.8L, 6.8L, 3.4L, 0, White},
    {35.4L, 38.8L, 6.8L, 3.4L, 0, White},
    {25.2L, 42.2L, 13.6L, 3.4L, 0, White},
    {28.6L, 45.6L, 6.8L, 3.4L, 0, White},
};

bool Inside(const IconRect& r, long double px, long double py) {
  if (px < r.x || px >= r.x + r.w || py < r.y || py >= r.y + r.h) return false;
  if (r.radius == 0) return true;
  // Distance to the nearest corner's centre, where the point lies in a corner square.
  const long double cx = std::clamp(px, r.x + r.radius, r.x + r.w - r.radius);
  const long double cy = std::clamp(py, r.y + r.radius, r.y + r.h - r.radius);
  return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r.radius * r.radius;
}

// Each pixel is the mean of a grid of samples, so that the edges that fall between
// pixels are smooth.
constexpr int SamplesPerSide = 4;

uint32_t Pixel(int x, int y) {
  long double sum[4] = {0, 0, 0, 0};  // alpha, and red, green, blue weighted by alpha
  for (int sy = 0; sy < SamplesPerSide; ++sy) {
    for (int sx = 0; sx < SamplesPerSide; ++sx) {
      const long double px = x + (sx + 0.5L) / SamplesPerSide;
      const long double py = y + (sy + 0.5L) / SamplesPerSide;
      uint32_t colour = 0;
      for (const IconRect& shape : Shapes) {
        if (Inside(shape, px, py)) colour = shape.colour;
      }
      const long double alpha = (colour >> 24) / 255.0L;
      sum[0] += alpha;
      for (int c = 1; c < 4; ++c) sum[c] += alpha * ((colour >> (24 - 8 * c)) & 0xFF);
    }
  }
  if (sum[0] == 0) return 0;
  uint32_t pixel =
      static_cast<uint32_t>(std::lround(sum[0] * 255 / (SamplesPerSide * SamplesPerSide))) << 24;
  for (int c = 1; c < 4; ++c)
    pixel |= static_cast<uint32_t>(std::lround(sum[c] / sum[0])) << (24 - 8 * c);
  return pixel;
}

}  // namespace

std::vector<uint32_t> WindowIconPixels() {
  std::vector<uint32_t> pixels(WindowIconSize * WindowIconSize);
  for (int y = 0; y < WindowIconSize; ++y) {
    for (int x = 0; x < WindowIconSize; ++x) pixels[y * WindowIconSize + x] = Pixel(x, y);
  }
  return pixels;
}
