// SPDX-License-Identifier: GPL-2.0-or-later
// The layout of the templates' pages as a model: for every kind of part, from the smallest
// to the largest design the pages allow, on both papers, the labels stay clear of the
// outlines and on the paper, the parts that fit a page are whole on one page, and every
// printed page has some of a part on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "shell/page_snapshot.h"
#include "templates/sheet.h"
#include "templates/template.h"
#include "templates/text_measure.h"
#include "tests/support/template_run.h"

namespace {

constexpr float EdgeClearance = 6;  // mm from the paper's edge that many printers do not print

// One design to lay out: the keys replay it from the start of a headless run, and `what` serves to
// name it in the trace of a failed check.
struct Design {
  const char* what;
  std::vector<std::string> keys;
};

// The table is built on the first call and kept for the whole run, so the reference stays valid
// for each test. The first key of an entry picks the page (1 dish, 2 W2IMU, 4 pyramidal, 5
// conical, 6 helix, 7 discone, 8 corner). Pages 3 and 9 must stay out: they have no part to build,
// and DrawingOf expects a drawing to be made.
const std::vector<Design>& Designs() {
  static const std::vector<Design> designs = {
      {"dish defaults", {"1"}},
      {"dish 0.1 m at 50 GHz", Keys({{"1"}, EnterField("50.000"), {"Down"}, EnterField("0.100")})},
      {"dish 12 m at 0.1 GHz", Keys({{"1"}, EnterField("0.100")})},
      {"dish 0.15 m at 20 GHz, a curve table of 52 rows", Keys({{"1"},
                                                                EnterField("20.000"),
                                                                {"Down"},
                                                                EnterField("0.150"),
                                                                {"Up", "Up"},
                                                                EnterField("1.000")})},
      {"dish 100 m", Keys({{"1", "Down"}, EnterField("100.0")})},
      {"W2IMU at 50 GHz", Keys({{"2"}, EnterField("50.000")})},
      {"W2IMU at 10.368 GHz", Keys({{"2"}, EnterField("10.368")})},
      {"W2IMU at 0.1 GHz", Keys({{"2"}, EnterField("0.100")})},
      {"pyramidal 15 dBi at 50 GHz",
       Keys({{"4"}, EnterField("50.000"), {"Down", "Down"}, EnterField("15"), {"Down"}})},
      {"pyramidal defaults", {"4"}},
      {"pyramidal 30 dBi at 10 GHz", Keys({{"4", "Down"}, EnterField("30")})},
      {"pyramidal 30 dBi at 1 GHz",
       Keys({{"4"}, EnterField("1.000"), {"Down", "Down"}, EnterField("30"), {"Down"}})},
      {"pyramidal at 10.368 GHz", Keys({{"4"}, EnterField("10.368")})},
      {"pyramidal 17 dBi at 24 GHz",
       Keys({{"4"}, EnterField("24.000"), {"Down", "Down"}, EnterField("17"), {"Down"}})},
      {"conical 10 dBi at 50 GHz", Keys({{"5"}, EnterField("50.000"), {"Down"}, EnterField("10")})},
      {"conical defaults", {"5"}},
      {"conical 30 dBi at 0.75 GHz",
       Keys({{"5"}, EnterField("0.750"), {"Down"}, EnterField("30")})},
      {"helix at 5 GHz", Keys({{"6"}, EnterField("5.000")})},
      {"helix defaults", {"6"}},
      {"helix 35 turns at 0.125 GHz",
       Keys({{"6"}, EnterField("0.125"), {"Down"}, EnterField("35")})},
      {"discone at 3 GHz", Keys({{"7"}, EnterField("3.000")})},
      {"discone at 0.1 GHz", Keys({{"7"}, EnterField("0.100")})},
      {"corner at 3 GHz", Keys({{"8"}, EnterField("3.000")})},
      {"corner defaults", {"8"}},
      {"corner 45 deg long at 0.1 GHz", Keys({{"8", "F7", "F8"}, EnterField("0.100")})},
  };
  return designs;
}

// CurrentTemplate takes its values from the state the headless run leaves behind, so the run has
// to come first, and the next call replaces that state. A status other than Made is reported but
// does not stop the test; the caller still gets the drawing as it stands.
Drawing DrawingOf(const Design& design) {
  RunHeadless(design.keys);
  Drawing drawing;
  std::string message;
  EXPECT_EQ(CurrentTemplate(&drawing, &message), TemplateStatus::Made) << message;
  return drawing;
}

// The box is convex, so testing the corners is enough for a straight-edged label. The 0.01 mm of
// slack absorbs float rounding: with a right side at 200, a corner at 200.005 passes and one at
// 200.02 does not.
bool Inside(const Label& label, const Box& box) {
  for (Point p : label.Corners()) {
    if (p.x < box.left - 0.01f || p.x > box.right + 0.01f || p.y < box.top - 0.01f ||
        p.y > box.bottom + 0.01f)
      return false;
  }
  return true;
}

// Tries the part upright and after a quarter turn, no other angles. In an area of 190 x 250, a
// part of 240 x 180 fails upright (240 > 190) but fits turned (180 <= 190 and 240 <= 250).
bool FitsWhole(const Box& part, const Box& area) {
  return (part.Width() <= area.Width() && part.Height() <= area.Height()) ||
         (part.Height() <= area.Width() && part.Width() <= area.Height());
}

TEST(TemplateLayout, NoLabelCrossesACutOrFoldLineOfItsPart) {
  for (const Design& design : Designs()) {
    SCOPED_TRACE(design.what);
    const Drawing drawing = DrawingOf(design);
    for (const Part& part : drawing.parts) {
      // Outline and labels are both taken in the part's own coordinates, before it is placed, so
      // this check needs no paper size.
      const std::vector<Segment> outline = OutlineSegments(part);
      for (const Label& label : PartLabels(part)) {
        const bool crosses = std::any_of(outline.begin(), outline.end(), [&](const Segment& s) {
          return SegmentMeetsLabel(s, label);
        });
        EXPECT_FALSE(crosses) << part.name << ": \"" << label.text << "\"";
      }
    }
  }
}

TEST(TemplateLayout, PartsThatFitAPageAreWholeOnOneAndEveryLabelIsOnThePaper) {
  for (Paper paper : {Paper::A4, Paper::Letter}) {
    for (const Design& design : Designs()) {
      SCOPED_TRACE(std::string(design.what) + (paper == Paper::A4 ? " on A4" : " on Letter"));
      const Drawing drawing = DrawingOf(design);
      const PagePlan plan = PlanPages(drawing, paper);
      // On A4, 210 x 297 mm, this runs from 6 to 204 across and from 6 to 291 down.
      const Box paperBox{EdgeClearance, EdgeClearance, plan.paper.width - EdgeClearance,
                         plan.paper.height - EdgeClearance};
      // The title, the lists and the table fit the first page above its foot.
      EXPECT_LE(plan.listHeight, plan.area.Height());
      // Indexed as drawing.parts. A placement adds one and tiling sets -1, so after both loops 1
      // means placed once, -1 tiled, 0 left out and 2 or more placed repeatedly.
      std::vector<int> pagesOf(drawing.parts.size(), 0);
      for (const PlacedPart& p : plan.placed) {
        ++pagesOf[p.part];
        // Inside the drawing area, which keeps the margins and the foot free.
        EXPECT_GE(p.box.left, plan.area.left - 0.01f);
        EXPECT_LE(p.box.right, plan.area.right + 0.01f);
        EXPECT_GE(p.box.top, plan.area.top - 0.01f);
        EXPECT_LE(p.box.bottom, plan.area.bottom + 0.01f);
        for (const Label& label : PlacedLabels(drawing.parts[p.part], p.transform))
          EXPECT_TRUE(Inside(label, p.box)) << "\"" << label.text << "\"";
      }
      for (const TiledPart& t : plan.tiled) {
        EXPECT_FALSE(FitsWhole(t.box, plan.area)) << drawing.parts[t.part].name;
        // Has to be read before the -1 is written, which would wipe out the count of a part both
        // placed and tiled. A part tiled twice fails here too, its entry being -1 already.
        EXPECT_EQ(pagesOf[t.part], 0);
        pagesOf[t.part] = -1;
      }
      for (size_t i = 0; i < drawing.parts.size(); ++i) {
        if (pagesOf[i] >= 0) {
          EXPECT_EQ(pagesOf[i], 1) << drawing.parts[i].name;
        }
      }
      // Every label of every part is printed once, whole, clear of the paper's edge.
      size_t printed = 0;
      for (int page = 0; page < plan.Pages(); ++page) {
        for (const Label& label : PageLabels(drawing, plan, page)) {
          ++printed;
          EXPECT_TRUE(Inside(label, paperBox))
              << "page " << page + 1 << ": \"" << label.text << "\"";
        }
      }
      // A part given by its sides prints none; each printed tile also names its part.
      if (!plan.mapOnly) {
        // The expected count starts from all parts' labels, then is corrected for the tiled ones.
        // With parts of 5 and 3 labels, the second on 4 tiles, it is 8 + 4 = 12, or 8 - 3 + 4 = 9
        // when that part is given by its sides.
        size_t labels = 0;
        for (size_t i = 0; i < drawing.parts.size(); ++i)
          labels += PartLabels(drawing.parts[i]).size();
        for (const TiledPart& t : plan.tiled) {
          if (t.byDimensions) labels -= PartLabels(drawing.parts[t.part]).size();
          labels += t.tiles.size();
        }
        EXPECT_EQ(printed, labels);
      }
    }
  }
}

TEST(TemplateLayout, EveryPrintedTileHoldsACutFoldOrMarkLineOfItsPart) {
  // A dimension or a label alone is no reason for a page: they move onto the part's pages.
  for (Paper paper : {Paper::A4, Paper::Letter}) {
    for (const Design& design : Designs()) {
      SCOPED_TRACE(std::string(design.what) + (paper == Paper::A4 ? " on A4" : " on Letter"));
      const Drawing drawing = DrawingOf(design);
      const PagePlan plan = PlanPages(drawing, paper);
      // Such a plan prints the map but none of its tiles, so there is no tile page to justify.
      if (plan.mapOnly) continue;
      for (const TiledPart& t : plan.tiled) {
        Part lines;  // the part without its dimensions
        for (const Shape& shape : drawing.parts[t.part].shapes) {
          // Null for a shape that is not a Line, hence the test for null before the stroke is
          // read. Lines drawn with the dimension stroke are dropped along with the Dimension
          // shapes.
          const auto* line = std::get_if<Line>(&shape);
          if (std::holds_alternative<Dimension>(shape) || std::holds_alternative<Text>(shape) ||
              (line != nullptr && line->stroke == Stroke::Dimension))
            continue;
          lines.shapes.push_back(shape);
        }
        const std::vector<Segment> segments = InkSegments(lines);
        for (const TilePage& tile : t.tiles) {
          // The tile's box is compared with the untransformed part's segments, so both are in the
          // part's coordinates. A part left without segments fails on each of its tiles.
          const Box box = plan.TileBox(t, tile.row, tile.column);
          EXPECT_TRUE(std::any_of(segments.begin(), segments.end(),
                                  [&](const Segment& s) { return SegmentMeetsBox(s, box); }))
              << drawing.parts[t.part].name << " " << TileName(tile.row, tile.column);
        }
      }
    }
  }
}

// Every word the pages print, as the renderer measures it: its box, turned with it.
class WordBoxes : public Canvas {
 public:
  // The page counts from 0 and indexes `pages`. The corners run top left, top right, foot right,
  // foot left as seen before turning; the foot check below relies on that order.
  struct Word {
    int page;
    std::string text;
    std::vector<Point> corners;
  };
  std::vector<Word> words;
  std::vector<PaperSize> pages;

  // Has to come before the page's first Write, which takes the last entry as its page.
  void BeginPage(float w, float h) override { pages.push_back({w, h}); }
  void EndPage() override {}
  // Clipping is ignored, so a word is recorded at its full extent even where a clip would cut it.
  void Clip(const Box&) override {}
  void Unclip() override {}
  void Polyline(const std::vector<Point>&, bool, const Pen&) override {}
  void ArcStroke(Point, float, float, float, const Pen&) override {}
  void FillBox(const Box&, float) override {}
  void Write(Point at, const std::string& text, float size, Anchor anchor, float degrees) override {
    const float w = TextWidth(text, size);
    // The left edge relative to the anchor point: for a word 20 wide it is 0, -10 or -20.
    const float left = anchor == Anchor::Left ? 0 : anchor == Anchor::Centre ? -w / 2 : -w;
    // With y growing downwards a positive angle turns clockwise: at 90 degrees the word's end
    // moves from (w, 0) to (0, w), so it reads down the page.
    const double r = degrees * 3.14159265358979323846 / 180, c = std::cos(r), s = std::sin(r);
    Word word{static_cast<int>(pages.size()) - 1, text, {}};
    // From the capitals' top to the descenders' foot.
    for (auto [x, y] : {std::pair{left, -size},
                        {left + w, -size},
                        {left + w, 0.3f * size},
                        {left, 0.3f * size}}) {
      // Turned about the anchor point, then moved to it. A left-anchored word 20 wide, size 5, at
      // (100, 50) without a turn gets (100, 45), (120, 45), (120, 51.5) and (100, 51.5).
      word.corners.push_back(
          {static_cast<float>(at.x + x * c - y * s), static_cast<float>(at.y + x * s + y * c)});
    }
    words.push_back(word);
  }
};

TEST(TemplateLayout, EveryWordStaysClearOfThePapersEdgeAndTheFootsWordsApart) {
  for (Paper paper : {Paper::A4, Paper::Letter}) {
    for (const Design& design : Designs()) {
      SCOPED_TRACE(std::string(design.what) + (paper == Paper::A4 ? " on A4" : " on Letter"));
      const Drawing drawing = DrawingOf(design);
      WordBoxes boxes;
      // Goes through the page renderer itself, so titles, lists and the foot are covered as well
      // as the parts' labels.
      RenderPages(drawing, "2011-07-07", paper, &boxes);
      for (const WordBoxes::Word& word : boxes.words) {
        const PaperSize page = boxes.pages[static_cast<size_t>(word.page)];
        for (Point p : word.corners) {
          EXPECT_TRUE(p.x >= EdgeClearance && p.x <= page.width - EdgeClearance &&
                      p.y >= EdgeClearance && p.y <= page.height - EdgeClearance)
              << "page " << word.page + 1 << ": \"" << word.text << "\"";
        }
      }
      // On the foot's line the scale bar's length and the page's name keep apart.
      for (size_t i = 0; i < boxes.words.size(); ++i) {
        if (boxes.words[i].text != "100 mm") continue;
        const float barLabelEnd = boxes.words[i].corners[1].x;
        for (const WordBoxes::Word& other : boxes.words) {
          // The word itself is told apart by address, since another word may have the same text;
          // compared with itself it would fail, starting left of its own end.
          if (other.page != boxes.words[i].page || &other == &boxes.words[i]) continue;
          // Words whose feet differ by no more than 1 mm count as standing on the same line.
          if (std::fabs(other.corners[2].y - boxes.words[i].corners[2].y) > 1) continue;
          // One-sided: the other word has to start more than 2 mm right of the bar's label. If
          // that ends at 120, a start at 121 fails, and so does any word to its left.
          EXPECT_GT(other.corners[0].x, barLabelEnd + 2) << "\"" << other.text << "\"";
        }
      }
    }
  }
}

}  // namespace
