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
               {"pyramidal horn, three tiles one above the other", {"4"}},
               {"W2IMU horn at 3 GHz, rows and columns with tiles left out",
                Keys({{"2"}, EnterField("3.000")})}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TemplateRun run = RunTemplate(c.keys);
    Drawing drawing;
    std::string message;
    ASSERT_EQ(CurrentTemplate(&drawing, &message), TemplateStatus::Made) << message;
    const Layout layout = PlaceParts(drawing);
    const PagePlan plan = PlanPages(drawing, layout, Paper::A4);
    ASSERT_FALSE(plan.onePage);
    ASSERT_FALSE(plan.mapOnly);
    const std::vector<GreyImage> tiles = RasterisePdf(run.pdf, Dpi, 2, plan.Pages());
    ASSERT_EQ(tiles.size(), static_cast<size_t>(plan.Pages() - 1));

    CairoCanvas canvas(CairoCanvas::Kind::Pdf);
    RenderWholeSheet(drawing, "2011-07-07", &canvas);
    ASSERT_TRUE(canvas.Finish());
    const std::string wholePath = MakeTempDir() + "/whole.pdf";
    std::ofstream(wholePath, std::ios::binary) << canvas.Bytes();
    const std::vector<GreyImage> whole = RasterisePdf(wholePath, Dpi, 1, 1);
    ASSERT_EQ(whole.size(), 1u);
    const Point origin = WholeSheetDrawingOrigin(drawing, "2011-07-07");
    const int ox = MmToPixels(origin.x, Dpi), oy = MmToPixels(origin.y, Dpi);

    // Each tile's drawing area against the same place of the whole sheet, leaving out the
    // overlaps, which hold the alignment crosses; and every line of the whole drawing found
    // on a tile that covers it, overlaps included.
    const int left = MmToPixels(plan.area.left, Dpi), top = MmToPixels(plan.area.top, Dpi);
    const int width = MmToPixels(plan.area.Width(), Dpi),
              height = MmToPixels(plan.area.Height(), Dpi);
    const int stepX = MmToPixels(plan.StepX(), Dpi), stepY = MmToPixels(plan.StepY(), Dpi);
    const int overlap = MmToPixels(TileOverlap, Dpi);
    long tileDark = 0, tileOnly = 0, wholeDark = 0, wholeOnly = 0;
    std::vector<std::pair<int, int>> placed;  // the tile pages' rows and columns, in page order
    for (int r = 0; r < plan.rows; ++r) {
      for (int col = 0; col < plan.columns; ++col) {
        if (plan.Used(r, col)) placed.push_back({r, col});
      }
    }
    for (size_t k = 0; k < tiles.size(); ++k) {
      const auto [r, col] = placed[k];
      for (int y = overlap; y < height - overlap; ++y) {
        for (int x = overlap; x < width - overlap; ++x) {
          if (!tiles[k].Dark(left + x, top + y)) continue;
          ++tileDark;
          if (!DarkNear(whole[0], ox + col * stepX + x, oy + r * stepY + y)) ++tileOnly;
        }
      }
    }
    const int drawingWidth = MmToPixels(layout.width, Dpi),
              drawingHeight = MmToPixels(layout.height, Dpi);
    for (int y = 0; y < drawingHeight; ++y) {
      for (int x = 0; x < drawingWidth; ++x) {
        if (!whole[0].Dark(ox + x, oy + y)) continue;
        ++wholeDark;
        bool found = false;
        for (size_t k = 0; k < tiles.size() && !found; ++k) {
          const auto [r, col] = placed[k];
          const int tx = x - col * stepX, ty = y - r * stepY;
          if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
          found = DarkNear(tiles[k], left + tx, top + ty);
        }
        if (!found) ++wholeOnly;
      }
    }
    EXPECT_GT(tileDark, 1000);
    EXPECT_GT(wholeDark, 1000);
    EXPECT_LT(tileOnly, tileDark / 200) << tileOnly << " of " << tileDark;
    EXPECT_LT(wholeOnly, wholeDark / 200) << wholeOnly << " of " << wholeDark;
  }
}

}  // namespace
