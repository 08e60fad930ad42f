// SPDX-License-Identifier: GPL-2.0-or-later
// The sheets of the templates: paper, the scale bar on every page, the tiling and the pages
// that have nothing to build.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "shell/page_snapshot.h"
#include "templates/sheet.h"
#include "templates/sheet_lists.h"
#include "templates/template.h"
#include "tests/support/template_run.h"

namespace {

struct Bar {
  double length = 0, height = 0;  // mm
};

// The longest run of dark pixels in any row is the bar's length; the rows that hold a run
// of most of that length are its height.
double SvgWidthMm(const std::string& svg) {
  std::smatch width;
  if (!std::regex_search(svg, width, std::regex("<svg[^>]* width=\"([0-9.]+)mm\""))) return 0;
  return std::stod(width[1]);
}

Bar MeasureBar(const GreyImage& strip) {
  std::vector<int> runs(static_cast<size_t>(strip.height), 0);
  for (int y = 0; y < strip.height; ++y) {
    int run = 0;
    for (int x = 0; x < strip.width; ++x) {
      run = strip.Dark(x, y) ? run + 1 : 0;
      runs[static_cast<size_t>(y)] = std::max(runs[static_cast<size_t>(y)], run);
    }
  }
  const int longest = *std::max_element(runs.begin(), runs.end());
  const long rows =
      std::count_if(runs.begin(), runs.end(), [&](int r) { return r > longest * 9 / 10; });
  return {PixelsToMm(longest), PixelsToMm(static_cast<double>(rows))};
}

void ExpectScaleBarOnEveryPage(const std::string& pdf, double pageHeightMm, int pages) {
  // The foot of each page, where the bar is: 10 mm above the edge, 5 mm high.
  const int top = MmToPixels(pageHeightMm - 25);
  const std::vector<GreyImage> strips =
      RasterisePdf(pdf, RasterDpi, 1, pages, 0, top, MmToPixels(150), MmToPixels(17));
  ASSERT_EQ(strips.size(), static_cast<size_t>(pages));
  for (size_t i = 0; i < strips.size(); ++i) {
    const Bar bar = MeasureBar(strips[i]);
    EXPECT_NEAR(bar.length, 100.0, 0.3) << "page " << i + 1;
    EXPECT_NEAR(bar.height, 5.0, 0.3) << "page " << i + 1;
  }
}

TEST(TemplateSheets, EveryPageIsThePaperWithAFullSizeScaleBar) {
  struct Paper {
    const char* name;
    double widthPt, heightPt, heightMm;
  } papers[] = {{"a4", 210 / MmPerInch * 72, 297 / MmPerInch * 72, 297},
                {"letter", 8.5 * 72, 11 * 72, 279.4}};
  for (const Paper& paper : papers) {
    for (const DesignKeys& design : DefaultDesigns()) {
      SCOPED_TRACE(std::string(paper.name) + " " + design.what);
      const TemplateRun run = RunTemplate(design.keys, paper.name);
      const std::vector<PageSize> sizes = PdfPageSizes(run.pdf);
      ASSERT_FALSE(sizes.empty());
      for (const PageSize& size : sizes) {
        EXPECT_NEAR(size.width, paper.widthPt, 0.1);
        EXPECT_NEAR(size.height, paper.heightPt, 0.1);
      }
      ExpectScaleBarOnEveryPage(run.pdf, paper.heightMm, static_cast<int>(sizes.size()));
      const std::string text = PdfText(run.pdf);
      EXPECT_NE(text.find("print at 100 % / actual size"), std::string::npos);
      EXPECT_NE(text.find("100 mm"), std::string::npos);
      EXPECT_NE(text.find("Date: 2011-07-07"), std::string::npos);
    }
  }
}

TEST(TemplateSheets, TilePagesAreLabelledAndTheFirstIsTheMap) {
  // The conical horn at its defaults is about 345 mm wide and 200 mm high: two tiles side
  // by side on A4 (180 mm steps across, 253 mm down), then the horn's pattern.
  const TemplateRun run = RunTemplate({"5"});
  const std::string text = PdfText(run.pdf);
  EXPECT_EQ(PdfPageSizes(run.pdf).size(), 4u);
  for (const char* label : {"Map, page 1 of 4", "A1, page 2 of 4", "A2, page 3 of 4", "Horn wall",
                            "Pattern, page 4 of 4"}) {
    EXPECT_NE(text.find(label), std::string::npos) << label;
  }
}

TEST(TemplateSheets, DrawingsBeyondAHundredPagesGiveTheMapAndTheFullSvg) {
  // A 100 m dish: a rib gauge 50 m long and 12.5 m deep.
  const TemplateRun run = RunTemplate(Keys({{"1", "Down"}, EnterField("100.0")}));
  EXPECT_EQ(PdfPageSizes(run.pdf).size(), 2u);  // the map, and the dish's pattern
  const std::string text = PdfText(run.pdf);
  EXPECT_NE(text.find("only the map and the lists are printed"), std::string::npos);
  // The parts list names no page that is not printed.
  EXPECT_NE(text.find("1. Rib gauge"), std::string::npos);
  EXPECT_EQ(text.find("pages 2 to"), std::string::npos) << text;
  // The rib 50000 mm long, the sheet's margins 10 mm.
  EXPECT_NEAR(SvgWidthMm(ReadWholeFile(run.svg)), 50000 + 2 * 10, 15);
}

TEST(TemplateSheets, BothSvgRenderersMakeTheWholeDrawingAtFullSize) {
  // The conical horn's sector: a chord of 2 x 197.01 x sin(120.95 / 2) = 342.9 mm across,
  // plus the tab beyond its fold line and the sheet's margins of 10 mm.
  const TemplateRun run = RunTemplate({"5"});
  Drawing drawing;
  std::string message;
  ASSERT_EQ(CurrentTemplate(&drawing, &message), TemplateStatus::Made) << message;
  const std::string plain = PlainSvgTemplate(drawing, "2011-07-07");
  const double width = SvgWidthMm(ReadWholeFile(run.svg));
  EXPECT_GT(width, 342.9 + 20);
  EXPECT_LT(width, 342.9 + 20 + 15);
  EXPECT_NEAR(SvgWidthMm(plain), width, 0.01);
  for (const std::string& line : drawing.dimensions)
    EXPECT_NE(plain.find(line), std::string::npos) << line;
  EXPECT_NE(plain.find("print at 100 % / actual size"), std::string::npos);
}

TEST(TemplateSheets, PagesWithNothingToBuildWriteNoFileAndTheRunGoesOn) {
  struct Case {
    const char* page;
    const char* says;
  } cases[] = {{"3", "mesh leakage page has no part to build"},
               {"9", "noise figure page has no part to build"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    HeadlessResult r = RunHeadless({c.page, "template:t", "Esc", "dump:menu"});
    EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
    EXPECT_EQ(r.exitStatus, 1);  // a template was asked for and not written
    EXPECT_FALSE(FileExists(r.outDir + "/t.pdf"));
    EXPECT_FALSE(FileExists(r.outDir + "/t.svg"));
    EXPECT_FALSE(FileExists(r.outDir + "/t.dxf"));
    EXPECT_EQ(r.dumps.count("menu"), 1u);
  }
}

TEST(TemplateSheets, OnlyA4AndLetterAreTakenAsPaper) {
  for (const char* paper : {"a3", "A4", "legal", ""}) {
    HeadlessResult r = RunHeadless({"--paper", paper, "5", "template:t"});
    EXPECT_EQ(r.exitStatus, 2) << paper;
    EXPECT_NE(r.errors.find("--paper: one of a4, letter"), std::string::npos) << r.errors;
    EXPECT_FALSE(FileExists(r.outDir + "/t.pdf"));
  }
}

TEST(TemplateSheets, TileNamesRunThroughTheAlphabetAndBeyond) {
  struct Case {
    int row, column;
    const char* name;
  } cases[] = {{0, 0, "A1"}, {1, 2, "B3"}, {25, 9, "Z10"}, {26, 0, "AA1"}, {27, 1, "AB2"}};
  for (const Case& c : cases) EXPECT_EQ(TileName(c.row, c.column), c.name);
}

TEST(TemplateSheets, TitlesEndInsideTheRightMargin) {
  // The longest titles are a dish's: three decimals of a frequency above 10 GHz and of a
  // diameter of 100 m. The first page and the pattern page carry the title in the top 22 mm;
  // right of the 10 mm margin of A4 (200 mm from the left edge) nothing may be printed there.
  const struct {
    const char* what;
    std::vector<std::string> keys;
    const char* title;
  } designs[] = {
      {"dish defaults", {"1"}, "Parabolic dish 1.296 GHz 10.000 m F/D 0.500"},
      {"dish 100 m at 50 GHz", Keys({{"1"}, EnterField("50.000"), {"Down"}, EnterField("100.0")}),
       "Parabolic dish 50.000 GHz 100.000 m F/D 0.500"},
  };
  for (const auto& design : designs) {
    SCOPED_TRACE(design.what);
    const TemplateRun run = RunTemplate(design.keys, "a4");
    EXPECT_NE(PdfText(run.pdf).find(design.title), std::string::npos);
    const int pages = static_cast<int>(PdfPageSizes(run.pdf).size());
    const std::vector<GreyImage> strips = RasterisePdf(
        run.pdf, RasterDpi, 1, pages, MmToPixels(200.5), 0, MmToPixels(9.5), MmToPixels(22));
    for (int page : {0, pages - 1}) {
      const GreyImage& strip = strips.at(static_cast<size_t>(page));
      bool inked = false;
      for (int y = 0; y < strip.height; ++y)
        for (int x = 0; x < strip.width; ++x) inked = inked || strip.Dark(x, y);
      EXPECT_FALSE(inked) << "page " << page + 1;
    }
  }
}

}  // namespace

// The sheet names the way to set another thickness only where the program has one: the
// desktop programs' option, not the browser.
TEST(TemplateLists, TheThicknessSettingIsNamedWhereThereIsOne) {
  Drawing drawing;
  const auto thicknessLine = [&] {
    for (const std::string& line : ListLines(drawing, "2011-07-07", nullptr))
      if (line.find("Sheet thickness") != std::string::npos) return line;
    return std::string();
  };
  EXPECT_EQ(thicknessLine().find("--"), std::string::npos) << thicknessLine();
  drawing.sheetSetting = "--sheet-thickness";
  EXPECT_NE(thicknessLine().find("(--sheet-thickness)"), std::string::npos) << thicknessLine();
  drawing.sheetMm = 0.5f;
  EXPECT_EQ(thicknessLine().find("--"), std::string::npos) << thicknessLine();
}
