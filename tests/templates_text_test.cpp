// SPDX-License-Identifier: GPL-2.0-or-later
// The templates' layout measures text as it is printed: the width the layout uses is the
// width of the ink on the rasterised page, for wide and for narrow letters alike (an
// estimate by the number of characters makes "WWWWMMMM" and "iiiiiiii" equally wide).
#include <gtest/gtest.h>

#include <fstream>

#include "templates/cairo/cairo_canvas.h"
#include "templates/text_measure.h"
#include "tests/support/template_run.h"

namespace {

constexpr int Dpi = 600;
constexpr float Size = 5;  // mm, capital height

// From the first dark column to the last of the page: the text's ink.
double InkWidthMm(const GreyImage& page) {
  int first = -1, last = -1;
  for (int x = 0; x < page.width; ++x) {
    for (int y = 0; y < page.height; ++y) {
      if (!page.Dark(x, y)) continue;
      if (first < 0) first = x;
      last = x;
      break;
    }
  }
  return first < 0 ? 0 : PixelsToMm(last - first + 1, Dpi);
}

TEST(TemplateText, TheLayoutMeasuresTextAsItIsPrinted) {
  // The ink of a line is its advance less the side bearings of its first and last glyphs:
  // up to about 0.14 of the capital height each ("i" has the widest), 1.4 mm at this size.
  for (const char* text : {"WWWWMMMM", "iiiiiiii", "S2 - S1 (apex to throat) = 29.8 mm"}) {
    SCOPED_TRACE(text);
    CairoCanvas canvas(CairoCanvas::Kind::Pdf);
    canvas.BeginPage(200, 20);
    canvas.Write({10, 12}, text, Size, Anchor::Left, 0);
    canvas.EndPage();
    ASSERT_TRUE(canvas.Finish());
    const std::string path = MakeTempDir() + "/text.pdf";
    std::ofstream(path, std::ios::binary) << canvas.Bytes();
    const std::vector<GreyImage> pages = RasterisePdf(path, Dpi, 1, 1);
    ASSERT_EQ(pages.size(), 1u);
    const double ink = InkWidthMm(pages[0]);
    EXPECT_GE(TextWidth(text, Size), ink);
    EXPECT_LT(TextWidth(text, Size), ink + 0.3 * Size);
  }
}

}  // namespace
