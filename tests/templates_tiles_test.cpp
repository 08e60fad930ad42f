// SPDX-License-Identifier: GPL-2.0-or-later
// The tiles of a template, put together at their overlaps, are the whole drawing: the PDF's
// tile pages and the sheet of the whole drawing rasterised at one scale hold the same lines
// at the same places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "shell/page_snapshot.h"
#include "templates/cairo/cairo_canvas.h"
#include "templates/sheet.h"
#include "templates/template.h"
#include "templates/tiling.h"
#include "tests/support/template_run.h"

namespace {

constexpr int Dpi = 127;  // 0.2 mm a pixel: the page's margins and the tile steps are whole pixels

bool DarkNear(const GreyImage& image, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (image.Dark(x + dx, y + dy)) return true;
    }
  }
  return false;
}

TEST(TemplateTiles, TilesPutTogetherAreTheWholeDrawing) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
  } cases[] = {{"conical horn, two tiles side by side", {"5"}},
               {"dish of 3 m at 10 GHz, two rows of tiles with tiles left out",
                Keys({{"1"}, EnterField("10.000"), {"Down"}, EnterField("3.000")})},
               {"W2IMU horn at 3 GHz, rows and columns with tiles left out",
                Keys({{"2"}, EnterField("3.000")})}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TemplateRun run = RunTemplate(c.keys);
    Drawing drawing;
    std::string message;
    ASSERT_EQ(CurrentTemplate(&drawing, &message), TemplateStatus::Made) << message;
    const Layout layout = PlaceParts(drawing);
    const PagePlan plan = PlanPages(drawing, Paper::A4);
    ASSERT_FALSE(plan.OnePage());
    ASSERT_FALSE(plan.mapOnly);
    ASSERT_FALSE(plan.tiled.empty());
    const std::vector<GreyImage> pages = RasterisePdf(run.pdf, Dpi, 1, plan.Pages());
    ASSERT_EQ(pages.size(), static_cast<size_t>(plan.Pages()));

    CairoCanvas canvas(CairoCanvas::Kind::Pdf);
    RenderWholeSheet(drawing, "2011-07-07", &canvas);
    ASSERT_TRUE(canvas.Finish());
    const std::string wholePath = MakeTempDir() + "/whole.pdf";
    std::ofstream(wholePath, std::ios::binary) << canvas.Bytes();
    const std::vector<GreyImage> whole = RasterisePdf(wholePath, Dpi, 1, 1);
    ASSERT_EQ(whole.size(), 1u);
    const Point origin = WholeSheetDrawingOrigin(drawing, "2011-07-07");

    // Each tile's drawing area against the same place of the whole sheet, leaving out the
    // overlaps, which hold the alignment crosses and the part's name; and every line of the
    // part on the whole sheet that a printed tile covers found on it, overlaps included.
    const int left = MmToPixels(plan.area.left, Dpi), top = MmToPixels(plan.area.top, Dpi);
    const int width = MmToPixels(plan.area.Width(), Dpi),
              height = MmToPixels(plan.area.Height(), Dpi);
    const int overlap = MmToPixels(TileOverlap, Dpi);
    long tileDark = 0, tileOnly = 0, wholeDark = 0, wholeOnly = 0;
    for (const TiledPart& part : plan.tiled) {
      // The part's box on the whole sheet, in pixels.
      const Point at = layout.offsets[part.part];
      const int ox = MmToPixels(origin.x + at.x + part.box.left, Dpi),
                oy = MmToPixels(origin.y + at.y + part.box.top, Dpi);
      auto tileOrigin = [&](const TilePage& tile) {
        const Box b = plan.TileBox(part, tile.row, tile.column);
        return std::pair{MmToPixels(b.left - part.box.left, Dpi),
                         MmToPixels(b.top - part.box.top, Dpi)};
      };
      // The labels, which may stand elsewhere on the tiles than on the whole sheet, are left
      // out: their own tests place them. Boxes in pixels, grown by a millimetre.
      auto pixelBox = [&](const Label& label, double dx, double dy) {
        const Box b = LabelExtent(label);
        return Box{static_cast<float>(MmToPixels(b.left + dx - 1, Dpi)),
                   static_cast<float>(MmToPixels(b.top + dy - 1, Dpi)),
                   static_cast<float>(MmToPixels(b.right + dx + 1, Dpi)),
                   static_cast<float>(MmToPixels(b.bottom + dy + 1, Dpi))};
      };
      auto inAny = [](const std::vector<Box>& boxes, int x, int y) {
        return std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
          return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
        });
      };
      std::vector<Box> wholeLabels;
      for (const Label& label : PartLabels(drawing.parts[part.part]))
        wholeLabels.push_back(pixelBox(label, origin.x + at.x, origin.y + at.y));
      for (const TilePage& tile : part.tiles) {
        const auto [tx0, ty0] = tileOrigin(tile);
        const GreyImage& page = pages[static_cast<size_t>(tile.page)];
        const Transform t = plan.TileTransform(part, tile.row, tile.column);
        std::vector<Box> tileLabels;
        for (const std::vector<TileLabel>* labels : {&part.labels, &part.names}) {
          for (const TileLabel& label : *labels) {
            if (label.tile.page == tile.page)
              tileLabels.push_back(pixelBox(label.label, t.dx, t.dy));
          }
        }
        for (int y = overlap; y < height - overlap; ++y) {
          for (int x = overlap; x < width - overlap; ++x) {
            if (!page.Dark(left + x, top + y) || inAny(tileLabels, left + x, top + y)) continue;
            ++tileDark;
            if (!DarkNear(whole[0], ox + tx0 + x, oy + ty0 + y)) ++tileOnly;
          }
        }
      }
      const int partWidth = MmToPixels(part.box.Width(), Dpi),
                partHeight = MmToPixels(part.box.Height(), Dpi);
      for (int y = 0; y < partHeight; ++y) {
        for (int x = 0; x < partWidth; ++x) {
          if (!whole[0].Dark(ox + x, oy + y) || inAny(wholeLabels, ox + x, oy + y)) continue;
          bool covered = false, found = false;
          for (size_t k = 0; k < part.tiles.size() && !found; ++k) {
            const auto [tx0, ty0] = tileOrigin(part.tiles[k]);
            const int tx = x - tx0, ty = y - ty0;
            if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
            covered = true;
            found = DarkNear(pages[static_cast<size_t>(part.tiles[k].page)], left + tx, top + ty);
          }
          // Straight stretches between the printed tiles are left to the straightedge.
          if (!covered) continue;
          ++wholeDark;
          if (!found) ++wholeOnly;
        }
      }
    }
    EXPECT_GT(tileDark, 1000);
    EXPECT_GT(wholeDark, 1000);
    EXPECT_LT(tileOnly, tileDark / 200) << tileOnly << " of " << tileDark;
    EXPECT_LT(wholeOnly, wholeDark / 200) << wholeOnly << " of " << wholeDark;
  }
}

}  // namespace

namespace {

TEST(TemplateTiles, ALabelAtATileEdgeIsPrintedWholeOnOneTile) {
  // The default helix's former is 756 mm round: its "pi x inside diameter" label, centred
  // over the top edge, would straddle two tiles; it slides along its dimension line onto
  // one of them and is printed there whole, inside the drawing area.
  const TemplateRun run = RunTemplate({"6"});
  Drawing drawing;
  std::string message;
  ASSERT_EQ(CurrentTemplate(&drawing, &message), TemplateStatus::Made) << message;
  const PagePlan plan = PlanPages(drawing, Paper::A4);
  ASSERT_FALSE(plan.mapOnly);
  const TiledPart* former = nullptr;
  for (const TiledPart& t : plan.tiled) {
    if (t.part == 0) former = &t;
  }
  ASSERT_NE(former, nullptr);
  const TileLabel* label = nullptr;
  for (const TileLabel& l : former->labels) {
    if (l.label.text.rfind("pi x inside diameter", 0) == 0) label = &l;
  }
  ASSERT_NE(label, nullptr);
  // Where the part has it, it reaches past the tile's edge.
  const Box tile = plan.TileBox(*former, label->tile.row, label->tile.column);
  for (const Label& own : PartLabels(drawing.parts[0])) {
    if (own.text != label->label.text) continue;
    const float halfWidth = own.Width() / 2;
    EXPECT_TRUE(own.centre.x - halfWidth < tile.left || own.centre.x + halfWidth > tile.right);
  }
  const Transform t = plan.TileTransform(*former, label->tile.row, label->tile.column);
  const Label placed = Placed(label->label, 0, 1, {t.dx, t.dy});
  Box box{1e9f, 1e9f, -1e9f, -1e9f};
  for (Point p : placed.Corners()) {
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
           std::max(box.bottom, p.y)};
  }
  EXPECT_GE(box.left, plan.area.left);
  EXPECT_LE(box.right, plan.area.right);
  const std::vector<GreyImage> page =
      RasterisePdf(run.pdf, Dpi, label->tile.page + 1, label->tile.page + 1);
  ASSERT_EQ(page.size(), 1u);
  // The text's ink: from its first letter to its last, about its estimated width, all of it
  // on this page.
  int first = -1, last = -1;
  for (int x = MmToPixels(box.left - 3, Dpi); x <= MmToPixels(box.right + 3, Dpi); ++x) {
    for (int y = MmToPixels(box.top, Dpi); y <= MmToPixels(box.bottom, Dpi); ++y) {
      if (!page[0].Dark(x, y)) continue;
      if (first < 0) first = x;
      last = x;
    }
  }
  ASSERT_GE(first, 0);
  EXPECT_GT(PixelsToMm(last - first, Dpi), 0.6 * box.Width());
  EXPECT_GT(PixelsToMm(first, Dpi), plan.area.left - 0.5);
  EXPECT_LT(PixelsToMm(last, Dpi), plan.area.right + 0.5);
}

}  // namespace

namespace {

TEST(TemplateTiles, EveryPrintedTileHasSomeOfItsPart) {
  // The alignment crosses are printed on every tile; away from them each printed tile must
  // show a line or a label of its part.
  struct Case {
    const char* what;
    std::vector<std::string> keys;
  } cases[] = {
      {"dish of 3 m at 10 GHz", Keys({{"1"}, EnterField("10.000"), {"Down"}, EnterField("3.000")})},
      {"W2IMU horn at 3 GHz", Keys({{"2"}, EnterField("3.000")})},
      {"discone at 0.1 GHz", Keys({{"7"}, EnterField("0.100")})}};
  constexpr int InkDpi = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TemplateRun run = RunTemplate(c.keys);
    Drawing drawing;
    std::string message;
    ASSERT_EQ(CurrentTemplate(&drawing, &message), TemplateStatus::Made) << message;
    const PagePlan plan = PlanPages(drawing, Paper::A4);
    ASSERT_FALSE(plan.mapOnly);
    const std::vector<GreyImage> pages = RasterisePdf(run.pdf, InkDpi, 1, plan.Pages());
    ASSERT_GE(pages.size(), static_cast<size_t>(plan.Pages()));
    for (const TiledPart& part : plan.tiled) {
      for (const TilePage& tile : part.tiles) {
        SCOPED_TRACE(TileName(tile.row, tile.column));
        const GreyImage& page = pages[static_cast<size_t>(tile.page)];
        // The crosses sit 5 mm inside the area's edges at a quarter, half and three quarters.
        std::vector<Point> crosses;
        const Box a = plan.area;
        for (float f : {0.25f, 0.5f, 0.75f}) {
          const float x = a.left + f * a.Width(), y = a.top + f * a.Height();
          crosses.insert(crosses.end(),
                         {{a.left + 5, y}, {a.right - 5, y}, {x, a.top + 5}, {x, a.bottom - 5}});
        }
        long ink = 0;
        for (int py = MmToPixels(a.top, InkDpi); py < MmToPixels(a.bottom, InkDpi); ++py) {
          for (int px = MmToPixels(a.left, InkDpi); px < MmToPixels(a.right, InkDpi); ++px) {
            if (page.pixels[static_cast<size_t>(py) * page.width + px] > 160) continue;
            const double x = PixelsToMm(px, InkDpi), y = PixelsToMm(py, InkDpi);
            const bool nearCross = std::any_of(crosses.begin(), crosses.end(), [&](Point p) {
              return std::fabs(x - p.x) < 6 && std::fabs(y - p.y) < 6;
            });
            if (!nearCross) ++ink;
          }
        }
        EXPECT_GT(ink, 0);
      }
    }
  }
}

}  // namespace

// The Vee gauge's angle is written at the apex it measures, on the tile that prints the apex,
// however long the panels make the gauge (the 45 degree long design's gauge is 2.8 m long).
// Its centre stands no further from the apex than half its own width (about 12 mm for
// "A = 45.0 deg" in 3.5 mm capitals) and a few millimetres of clearance: 25 mm.
TEST(TemplateTiles, TheVeeAngleIsLabelledAtTheApex) {
  constexpr float Nearest = 25;  // mm
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    const char* angle;
  } cases[] = {{"90 degrees short", {"8"}, "A = 90.0 deg"},
               {"45 degrees short", {"8", "F7"}, "A = 45.0 deg"},
               {"45 degrees long", {"8", "F7", "F8"}, "A = 45.0 deg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunHeadless(c.keys);
    Drawing drawing;
    std::string message;
    ASSERT_EQ(CurrentTemplate(&drawing, &message), TemplateStatus::Made) << message;
    size_t gauge = drawing.parts.size();
    for (size_t i = 0; i < drawing.parts.size(); ++i) {
      if (drawing.parts[i].name.rfind("Vee gauge", 0) == 0) gauge = i;
    }
    ASSERT_LT(gauge, drawing.parts.size());
    const PagePlan plan = PlanPages(drawing, Paper::A4);
    const TiledPart* tiled = nullptr;
    for (const TiledPart& t : plan.tiled) {
      if (t.part == gauge) tiled = &t;
    }
    // The apex is the gauge's (0, 0).
    bool found = false;
    if (tiled == nullptr) {
      for (const Label& label : PartLabels(drawing.parts[gauge])) {
        if (label.text != c.angle) continue;
        found = true;
        EXPECT_LT(std::hypot(label.centre.x, label.centre.y), Nearest);
      }
    } else {
      for (const TileLabel& label : tiled->labels) {
        if (label.label.text != c.angle) continue;
        found = true;
        EXPECT_LT(std::hypot(label.label.centre.x, label.label.centre.y), Nearest);
        const Box tile = plan.TileBox(*tiled, label.tile.row, label.tile.column);
        EXPECT_TRUE(tile.left <= 0 && tile.right >= 0 && tile.top <= 0 && tile.bottom >= 0);
      }
    }
    EXPECT_TRUE(found);
  }
}
