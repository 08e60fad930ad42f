// SPDX-License-Identifier: GPL-2.0-or-later
// The tiles of a template, put together at their overlaps, are the whole drawing: the PDF's
// tile pages and the sheet of the whole drawing rasterised at one scale hold the same lines
// at the same places.
#include <gtest/gtest.h>

#include <fstream>

#include "templates/cairo/cairo_canvas.h"
#include "templates/sheet.h"
#include "templates/template.h"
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
    // overlaps, which hold the alignment crosses; and every line of the part on the whole
    // sheet found on a tile that covers it, overlaps included.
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
      for (const TilePage& tile : part.tiles) {
        const auto [tx0, ty0] = tileOrigin(tile);
        const GreyImage& page = pages[static_cast<size_t>(tile.page)];
        for (int y = overlap; y < height - overlap; ++y) {
          for (int x = overlap; x < width - overlap; ++x) {
            if (!page.Dark(left + x, top + y)) continue;
            ++tileDark;
            if (!DarkNear(whole[0], ox + tx0 + x, oy + ty0 + y)) ++tileOnly;
          }
        }
      }
      const int partWidth = MmToPixels(part.box.Width(), Dpi),
                partHeight = MmToPixels(part.box.Height(), Dpi);
      for (int y = 0; y < partHeight; ++y) {
        for (int x = 0; x < partWidth; ++x) {
          if (!whole[0].Dark(ox + x, oy + y)) continue;
          ++wholeDark;
          bool found = false;
          for (size_t k = 0; k < part.tiles.size() && !found; ++k) {
            const auto [tx0, ty0] = tileOrigin(part.tiles[k]);
            const int tx = x - tx0, ty = y - ty0;
            if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
            found = DarkNear(pages[static_cast<size_t>(part.tiles[k].page)], left + tx, top + ty);
          }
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
