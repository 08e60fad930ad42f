// SPDX-License-Identifier: GPL-2.0-or-later
// The templates' DXF files read back with dxflib: millimetres, the four layers, arcs as
// arcs, and on each layer the extent the drawing's parts have on the SVG sheet.
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "shell/page_snapshot.h"
#include "templates/dxf/dxf_file.h"
#include "templates/sheet.h"
#include "templates/template.h"
#include "tests/support/template_run.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Tolerance = 0.01;  // mm

struct Extent {
  double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
  void Add(double x, double y) {
    left = std::min(left, x);
    right = std::max(right, x);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
  }
};

// What the file holds, layer by layer.
class Reader : public DL_CreationAdapter {
 public:
  int units = -1;
  std::map<std::string, Extent> extents;
  std::map<std::string, int> arcs, texts;
  std::set<std::string> layers;
  std::vector<std::string> words;

  void setVariableInt(const std::string& key, int value, int) override {
    if (key == "$INSUNITS") units = value;
  }
  void addLayer(const DL_LayerData& data) override { layers.insert(data.name); }
  void addLine(const DL_LineData& d) override {
    Here().Add(d.x1, d.y1);
    Here().Add(d.x2, d.y2);
  }
  void addVertex(const DL_VertexData& d) override { Here().Add(d.x, d.y); }
  void addCircle(const DL_CircleData& d) override {
    Here().Add(d.cx - d.radius, d.cy - d.radius);
    Here().Add(d.cx + d.radius, d.cy + d.radius);
  }
  // Anticlockwise from angle1 to angle2: its ends and every axis direction it passes.
  void addArc(const DL_ArcData& d) override {
    ++arcs[attributes.getLayer()];
    double to = d.angle2;
    while (to <= d.angle1) to += 360;
    auto at = [&](double degrees) {
      Here().Add(d.cx + d.radius * std::cos(degrees * Pi / 180),
                 d.cy + d.radius * std::sin(degrees * Pi / 180));
    };
    at(d.angle1);
    at(to);
    for (double q = std::ceil(d.angle1 / 90) * 90; q < to; q += 90) at(q);
  }
  void addText(const DL_TextData& d) override {
    ++texts[attributes.getLayer()];
    words.push_back(d.text);
  }

 private:
  Extent& Here() { return extents[attributes.getLayer()]; }
};

// The shapes of one kind of stroke of every part, where the SVG sheet has them, with y
// upwards from the sheet's foot as in the file.
Extent ModelExtent(const Drawing& drawing, Stroke stroke, const std::string& date) {
  const Layout layout = PlaceParts(drawing);
  const Point origin = WholeSheetDrawingOrigin(drawing, date);
  const float height = WholeSheetSize(drawing, date).height;
  Extent extent;
  for (size_t i = 0; i < drawing.parts.size(); ++i) {
    Part only;
    for (const Shape& shape : drawing.parts[i].shapes) {
      const auto* line = std::get_if<Line>(&shape);
      const auto* arc = std::get_if<Arc>(&shape);
      const auto* polygon = std::get_if<Polygon>(&shape);
      if ((line && line->stroke == stroke) || (arc && arc->stroke == stroke) ||
          (polygon && polygon->stroke == stroke))
        only.shapes.push_back(shape);
    }
    if (only.shapes.empty()) continue;
    const Box box = PartBox(only);
    const double dx = origin.x + layout.offsets[i].x, dy = origin.y + layout.offsets[i].y;
    extent.Add(box.left + dx, height - (box.bottom + dy));
    extent.Add(box.right + dx, height - (box.top + dy));
  }
  return extent;
}

TEST(TemplateDxf, ReadBackItHoldsThePartsAtFullSizeOnTheirLayers) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    bool arcs, folds;
  } cases[] = {
      {"conical horn at 20 GHz", Keys({{"5"}, EnterField("20.000")}), true, true},
      {"W2IMU horn at 10.368 GHz", Keys({{"2"}, EnterField("10.368")}), true, true},
      {"pyramidal horn of 17 dBi at 24 GHz",
       Keys({{"4"}, EnterField("24.000"), {"Down", "Down"}, EnterField("17"), {"Down"}}), false,
       true},
      {"dish of 0.6 m at 10 GHz",
       Keys({{"1"}, EnterField("10.000"), {"Down"}, EnterField("0.600")}), false, false},
      {"corner reflector at 3 GHz", Keys({{"8"}, EnterField("3.000")}), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunHeadless(c.keys);
    Drawing drawing;
    std::string message;
    ASSERT_EQ(CurrentTemplate(&drawing, &message), TemplateStatus::Made) << message;
    const std::string date = "2011-07-07";
    std::istringstream file(DxfTemplate(drawing, date));
    Reader reader;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in(file, &reader));
    EXPECT_EQ(reader.units, 4);  // millimetres
    for (const char* layer : {"CUT", "FOLD", "MARK", "TEXT"})
      EXPECT_EQ(reader.layers.count(layer), 1u);
    EXPECT_EQ(reader.arcs["CUT"] > 0, c.arcs);  // the sectors' and the discs' curves
    EXPECT_EQ(reader.extents.count("FOLD") > 0, c.folds);
    for (auto [stroke, layer] : {std::pair{Stroke::Cut, "CUT"}, std::pair{Stroke::Fold, "FOLD"}}) {
      if (reader.extents.count(layer) == 0) continue;
      SCOPED_TRACE(layer);
      const Extent model = ModelExtent(drawing, stroke, date), read = reader.extents[layer];
      EXPECT_NEAR(read.left, model.left, Tolerance);
      EXPECT_NEAR(read.right, model.right, Tolerance);
      EXPECT_NEAR(read.bottom, model.bottom, Tolerance);
      EXPECT_NEAR(read.top, model.top, Tolerance);
    }
    // Every label of the parts is a text of the TEXT layer, as printed.
    size_t labels = 0;
    for (const Part& part : drawing.parts) {
      for (const Label& label : PartLabels(part)) {
        ++labels;
        EXPECT_NE(std::find(reader.words.begin(), reader.words.end(), label.text),
                  reader.words.end())
            << label.text;
      }
    }
    EXPECT_GE(static_cast<size_t>(reader.texts["TEXT"]), labels);
  }
}

TEST(TemplateDxf, TheConicalSectorIsTheDesignsArcAtFullSize) {
  // The 20 dBi horn at 20 GHz: S2 = 197.01 / 2 mm and the developed angle 120.95 degrees, as
  // the geometry test has it; the outer arc is the largest arc of the CUT layer.
  RunHeadless(Keys({{"5"}, EnterField("20.000")}));
  Drawing drawing;
  std::string message;
  ASSERT_EQ(CurrentTemplate(&drawing, &message), TemplateStatus::Made) << message;
  struct Arcs : DL_CreationAdapter {
    double radius = 0, sweep = 0;
    void addArc(const DL_ArcData& d) override {
      if (attributes.getLayer() != "CUT" || d.radius <= radius) return;
      radius = d.radius;
      sweep = std::fmod(d.angle2 - d.angle1 + 360, 360);
    }
  } arcs;
  std::istringstream file(DxfTemplate(drawing, "2011-07-07"));
  DL_Dxf dxf;
  ASSERT_TRUE(dxf.in(file, &arcs));
  EXPECT_NEAR(arcs.radius, 197.01 / 2, 0.05);
  EXPECT_NEAR(arcs.sweep, 120.95, 0.1);
}

}  // namespace
