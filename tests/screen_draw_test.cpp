// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "pc/vga.h"
#include "screen/draw.h"
#include "screen/text.h"
#include "tests/support/screen_fixture.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

class DrawScreen : public GraphicsScreen {
 protected:
  // Every pixel of the screen that is not colour 0.
  static Pixels Lit() {
    Pixels lit;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (VgaPixel(x, y) != 0) lit.insert({x, y});
      }
    }
    return lit;
  }
};

Pixels ColumnRuns(int x, const std::vector<std::pair<int, int>>& runs) {
  Pixels p;
  for (auto [from, to] : runs) {
    for (int y = from; y <= to; ++y) p.insert({x, y});
  }
  return p;
}

Pixels RowRuns(int y, const std::vector<std::pair<int, int>>& runs) {
  Pixels p;
  for (auto [from, to] : runs) {
    for (int x = from; x <= to; ++x) p.insert({x, y});
  }
  return p;
}

TEST_F(DrawScreen, DashedVerticalLine) {
  DrawLine(129, 65, 242, 1);
  std::vector<std::pair<int, int>> runs = {{66, 68}};
  for (int start = 73; start <= 297; start += 8) runs.push_back({start, start + 3});
  runs.push_back({305, 307});
  EXPECT_EQ(Lit(), ColumnRuns(129, runs));
}

// Five lengths, taken modulo 256, give a dashed line; every other one a solid line.
TEST_F(DrawScreen, DashedLengths) {
  const struct {
    int16_t length;
    bool dashed;
  } cases[] = {{44, true},  {74, true},  {132, true},  {200, true}, {242, true}, {300, true},
               {45, false}, {43, false}, {256, false}, {8, false},  {201, false}};
  for (const auto& c : cases) {
    BiosSetVideoMode(0x12);
    DrawLine(300, 10, c.length, 0x55);
    int lit = static_cast<int>(Lit().size());
    int expected = c.length;
    if (c.dashed) {
      expected = 0;
      for (int i = 1; i <= c.length; ++i) expected += i % 8 < 4;
    }
    EXPECT_EQ(lit, expected) << "length " << c.length;
    EXPECT_EQ(VgaPixel(300, 14), c.dashed ? 0 : 15) << "length " << c.length;
  }
}

// The line starts one step after its point: the pixel below it, or the next group.
TEST_F(DrawScreen, HorizontalRuns) {
  // clang-format off
  const struct {
    int16_t x, y, length;
    uint8_t pattern;
    std::vector<std::pair<int, int>> runs;
  } cases[] = {
      {128, 273, 22, 0xFF, {{136, 311}}},
      {131, 273, 22, 0xFF, {{136, 311}}},
      {0, 0, 1, 0xFF, {{8, 15}}},
      {496, 180, 11, 0xF0, {{504, 507}, {512, 515}, {520, 523}, {528, 531}, {536, 539}, {544, 547},
                            {552, 555}, {560, 563}, {568, 571}, {576, 579}, {584, 587}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    BiosSetVideoMode(0x12);
    DrawLine(c.x, c.y, c.length, c.pattern);
    EXPECT_EQ(Lit(), RowRuns(c.y, c.runs)) << c.x << "," << c.y << " length " << c.length;
  }
}

TEST_F(DrawScreen, VerticalLineTakesTheColumnOfX) {
  for (int16_t x : {int16_t(0), int16_t(7), int16_t(13), int16_t(639)}) {
    BiosSetVideoMode(0x12);
    DrawLine(x, 100, 3, 0x01);
    EXPECT_EQ(Lit(), ColumnRuns(x, {{101, 103}})) << "x " << x;
  }
}

TEST_F(DrawScreen, NothingForLengthZeroOrBelow) {
  for (uint8_t pattern : {uint8_t(0x01), uint8_t(0xFF), uint8_t(0xF0)}) {
    DrawLine(100, 100, 0, pattern);
    DrawLine(100, 100, -5, pattern);
  }
  EXPECT_TRUE(Lit().empty());
}

TEST_F(DrawScreen, PatternZeroErasesWholeGroups) {
  Fill(4, 0, 10, 79, 10);  // pixel lines 160..175 in colour 4
  DrawLine(20, 165, 3, 0x00);
  for (int x = 0; x < 640; ++x) {
    bool erased = x >= 24 && x < 48;
    ASSERT_EQ(VgaPixel(x, 165), erased ? 0 : 4) << "x " << x;
    ASSERT_EQ(VgaPixel(x, 166), 4) << "x " << x;
  }
}

// A direct write rewrites the whole group: odd colours become 15, even ones 0.
TEST_F(DrawScreen, WhiteRewritesTheGroup) {
  const struct {
    uint8_t neighbour, becomes;
  } cases[] = {{4, 0}, {11, 15}, {1, 15}, {14, 0}, {15, 15}};
  for (const auto& c : cases) {
    BiosSetVideoMode(0x12);
    VgaSetPixel(42, 50, c.neighbour);  // same group as x = 44
    VgaSetPixel(40, 51, c.neighbour);  // same group as the line pixel (47, 51)
    VgaSetPixel(48, 50, c.neighbour);  // the next group stays as it is
    TextColour = 15;
    PutPixel(44, 50);
    DrawLine(47, 50, 1, 0x01);
    EXPECT_EQ(VgaPixel(44, 50), 15);
    EXPECT_EQ(VgaPixel(42, 50), c.becomes) << "colour " << int(c.neighbour);
    EXPECT_EQ(VgaPixel(47, 51), 15);
    EXPECT_EQ(VgaPixel(40, 51), c.becomes) << "colour " << int(c.neighbour);
    EXPECT_EQ(VgaPixel(48, 50), c.neighbour);
  }
}

// Other colours go through the BIOS: only the addressed pixel changes, bit 7 draws by XOR.
TEST_F(DrawScreen, OtherColoursChangeOnlyThePixel) {
  const struct {
    uint8_t colour, under, result;
  } cases[] = {{4, 11, 4}, {12, 0, 12}, {0x8C, 3, 15}, {0x87, 3, 4}, {0x84, 4, 0}};
  for (const auto& c : cases) {
    BiosSetVideoMode(0x12);
    for (int x = 40; x < 48; ++x) VgaSetPixel(x, 60, c.under);
    TextColour = c.colour;
    PutPixel(43, 60);
    for (int x = 40; x < 48; ++x) {
      EXPECT_EQ(VgaPixel(x, 60), x == 43 ? c.result : c.under)
          << "colour " << int(c.colour) << " x " << x;
    }
  }
}

TEST_F(DrawScreen, SmallCircles) {
  const struct {
    int16_t r;
    Pixels points;
  } cases[] = {
      {0, {{99, 50}, {101, 50}, {100, 49}, {100, 51}}},
      {1, {{100, 50}}},
      {2, {{98, 50}, {102, 50}, {100, 48}, {100, 52}, {99, 49}, {101, 49}, {99, 51}, {101, 51}}},
  };
  TextColour = 15;
  for (const auto& c : cases) {
    BiosSetVideoMode(0x12);
    DrawCircle(100, 50, c.r);
    EXPECT_EQ(Lit(), c.points) << "radius " << c.r;
  }
}

// A large circle: a closed outline, symmetric in all eight octants, each point within a
// pixel of the radius, in the current colour.
TEST_F(DrawScreen, LargeCircle) {
  const int cx = 320, cy = 240, r = 100;
  TextColour = 12;
  DrawCircle(cx, cy, r);
  Pixels lit = Lit();
  ASSERT_FALSE(lit.empty());
  std::set<int> rows;
  for (auto [x, y] : lit) {
    EXPECT_EQ(VgaPixel(x, y), 12);
    int dx = x - cx, dy = y - cy;
    EXPECT_LT(std::fabs(std::hypot(dx, dy) - r), 1.0) << x << "," << y;
    for (auto [sx, sy] : {std::pair{dy, dx}, {-dx, dy}, {dx, -dy}, {-dy, -dx}}) {
      EXPECT_TRUE(lit.count({cx + sx, cy + sy})) << "mirror of " << x << "," << y;
    }
    rows.insert(y);
  }
  EXPECT_EQ(rows.size(), static_cast<size_t>(2 * r + 1));
}

}  // namespace
