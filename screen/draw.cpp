// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/draw.h"

#include "pc/bios_video.h"
#include "pc/vga.h"
#include "screen/text.h"

namespace {

// The five lengths (taken modulo 256) that give a dashed dimension line.
bool DashedLength(int16_t length) {
  switch (static_cast<uint8_t>(length)) {
    case 44:
    case 74:
    case 132:
    case 200:
    case 242: return true;
    default: return false;
  }
}

uint16_t GroupAddress(int16_t x, int16_t y) {
  return static_cast<uint16_t>(BytesPerPixelLine * static_cast<uint16_t>(y) +
                               static_cast<uint16_t>(x) / 8);
}

}  // namespace

// White goes straight into video memory; the read-modify-write rewrites the other seven
// pixels of the group as well (odd colours to 15, even ones to 0), which is harmless on
// the black sketch background.
void PutPixel(int16_t x, int16_t y) {
  if (TextColour == 15) {
    uint16_t address = GroupAddress(x, y);
    uint8_t bit = static_cast<uint8_t>(1 << (7 - (static_cast<uint16_t>(x) % 8)));
    VgaWriteByte(address, static_cast<uint8_t>(VgaReadByte(address) | bit));
  } else {
    BiosWritePixel(TextColour, 0, static_cast<uint16_t>(x), static_cast<uint16_t>(y));
  }
}

// Patterns 00h, F0h and FFh draw a horizontal run of whole pixel groups; any other
// pattern draws a vertical line in column x. The run starts one step after (x, y).
void DrawLine(int16_t x, int16_t y, int16_t length, uint8_t pattern) {
  uint16_t step = 1;
  if (pattern != 0x00 && pattern != 0xF0 && pattern != 0xFF) {
    step = BytesPerPixelLine;
    pattern = static_cast<uint8_t>(1 << (static_cast<uint16_t>(7 - x) % 8));
  }
  bool dashed = DashedLength(length);
  uint16_t start = GroupAddress(x, y);
  for (int i = 1; i <= length; ++i) {
    if (dashed && i % 8 >= 4) continue;
    uint16_t address = static_cast<uint16_t>(start + static_cast<uint16_t>(i) * step);
    uint8_t under = pattern == 0x00 ? 0 : VgaReadByte(address);
    VgaWriteByte(address, static_cast<uint8_t>(pattern | under));
  }
}

void DrawSketchLine(const SketchLine& line) { DrawLine(line.x, line.y, line.length, line.pattern); }

// Midpoint circle, eight-way symmetric; every point goes through PutPixel, so it takes
// the current TextColour.
void DrawCircle(int16_t cx, int16_t cy, int16_t r) {
  int16_t x = -1;
  int16_t y = r;
  int16_t d = static_cast<int16_t>(3 - 2 * r);
  auto at = [](int16_t a, int16_t b) { return static_cast<int16_t>(a + b); };
  auto from = [](int16_t a, int16_t b) { return static_cast<int16_t>(a - b); };
  while (x < y) {
    if (d < 0) {
      d = static_cast<int16_t>(d + 4 * x + 6);
    } else {
      d = static_cast<int16_t>(d + 4 * (x - y) + 10);
      --y;
    }
    ++x;
    PutPixel(at(cx, x), at(cy, y));
    PutPixel(at(cx, x), from(cy, y));
    PutPixel(from(cx, x), at(cy, y));
    PutPixel(from(cx, x), from(cy, y));
    PutPixel(at(cx, y), at(cy, x));
    PutPixel(at(cx, y), from(cy, x));
    PutPixel(from(cx, y), at(cy, x));
    PutPixel(from(cx, y), from(cy, x));
  }
}

// Bresenham's line, one point per step of the longer axis.
void DrawSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour, int dotEvery) {
  const int dx = x1 > x0 ? x1 - x0 : x0 - x1, dy = y1 > y0 ? y0 - y1 : y1 - y0;
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int x = x0, y = y0, error = dx + dy;
  for (int point = 0;; ++point) {
    if (point % dotEvery == 0 && x >= 0 && x < ScreenPixelWidth && y >= 0 && y < ScreenPixelHeight)
      BiosWritePixel(colour, 0, static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    if (x == x1 && y == y1) break;
    const int twice = 2 * error;
    if (twice >= dy) error += dy, x += sx;
    if (twice <= dx) error += dx, y += sy;
  }
}
