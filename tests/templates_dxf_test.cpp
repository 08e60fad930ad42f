// SPDX-License-Identifier: GPL-2.0-or-later
// The templates' DXF files read back with dxflib: millimetres, the layers, each part's outline
// one closed polyline with its arcs as bulges, the dimensions apart from the marks, and on
// each layer the extent the drawing's parts have on the SVG sheet.
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "calculators/helical.h"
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

// A polyline as read: its layer, whether it is closed, its vertices with their bulges.
struct ReadPolyline {
  std::string layer;
  bool closed = false;
  std::vector<DL_VertexData> vertices;
};

// The circle through the run from vertex a to b that bulges by `bulge` (tan of a quarter of
// its sweep): its radius and sweep in degrees.
struct BulgeArc {
  double radius, sweep;
};
BulgeArc ArcOf(const DL_VertexData& a, const DL_VertexData& b) {
  const double sweep = 4 * std::atan(std::fabs(a.bulge));
  const double chord = std::hypot(b.x - a.x, b.y - a.y);
  return {chord / (2 * std::sin(sweep / 2)), sweep * 180 / Pi};
}

// What the file holds, layer by layer.
class Reader : public DL_CreationAdapter {
 public:
  int units = -1;
  std::map<std::string, Extent> extents;
  std::map<std::string, int> arcs, texts, lines, bulges;
  std::set<std::string> layers;
  std::vector<std::string> words;
  std::vector<ReadPolyline> polylines;
  std::map<std::string, std::vector<DL_LineData>> lineEnds;

  void setVariableInt(const std::string& key, int value, int) override {
    if (key == "$INSUNITS") units = value;
  }
  void addLayer(const DL_LayerData& data) override { layers.insert(data.name); }
  void addLine(const DL_LineData& d) override {
    ++lines[attributes.getLayer()];
    lineEnds[attributes.getLayer()].push_back(d);
    Here().Add(d.x1, d.y1);
    Here().Add(d.x2, d.y2);
  }
  void addPolyline(const DL_PolylineData& d) override {
    polylines.push_back({attributes.getLayer(), (d.flags & 1) != 0, {}});
  }
  void addVertex(const DL_VertexData& d) override {
    Here().Add(d.x, d.y);
    polylines.back().vertices.push_back(d);
  }
  void addCircle(const DL_CircleData& d) override {
    Here().Add(d.cx - d.radius, d.cy - d.radius);
    Here().Add(d.cx + d.radius, d.cy + d.radius);
  }
  // Anticlockwise from angle1 to angle2: its ends and every axis direction it passes.
  void addArc(const DL_ArcData& d) override {
    ++arcs[attributes.getLayer()];
    double to = d.angle2;
    while (to <= d.angle1) to += 360;
    AddArc(d.cx, d.cy, d.radius, d.angle1, to);
  }
  void addText(const DL_TextData& d) override {
    ++texts[attributes.getLayer()];
    words.push_back(d.text);
  }
  // The bulged runs of the polylines reach beyond their vertices: their extreme points.
  void EndFile() {
    for (const ReadPolyline& p : polylines) {
      const size_t n = p.vertices.size();
      for (size_t i = 0; i < n; ++i) {
        const DL_VertexData &a = p.vertices[i], &b = p.vertices[(i + 1) % n];
        if (a.bulge == 0 || (i + 1 == n && !p.closed)) continue;
        ++bulges[p.layer];
        // The centre lies to the left of a -> b for an anticlockwise (positive) bulge.
        const BulgeArc arc = ArcOf(a, b);
        const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
        const double chord = std::hypot(b.x - a.x, b.y - a.y);
        const double toCentre =
            std::sqrt(std::max(0.0, arc.radius * arc.radius - chord * chord / 4));
        const double side = a.bulge > 0 ? 1 : -1, sign = arc.sweep > 180 ? -1 : 1;
        const double nx = -(b.y - a.y) / chord, ny = (b.x - a.x) / chord;
        const double cx = mx + side * sign * nx * toCentre, cy = my + side * sign * ny * toCentre;
        double from = std::atan2((a.y - cy), (a.x - cx)) * 180 / Pi;
        double to = std::atan2((b.y - cy), (b.x - cx)) * 180 / Pi;
        if (a.bulge < 0) std::swap(from, to);
        while (to <= from) to += 360;
        layer_ = p.layer;
        AddArc(cx, cy, arc.radius, from, to);
        layer_.clear();
      }
    }
  }

 private:
  void AddArc(double cx, double cy, double radius, double from, double to) {
    auto at = [&](double degrees) {
      Here().Add(cx + radius * std::cos(degrees * Pi / 180),
                 cy + radius * std::sin(degrees * Pi / 180));
    };
    at(from);
    at(to);
    for (double q = std::ceil(from / 90) * 90; q < to; q += 90) at(q);
  }
  Extent& Here() { return extents[layer_.empty() ? attributes.getLayer() : layer_]; }
  std::string layer_;
};

Reader ReadBack(const Drawing& drawing, const std::string& date) {
  std::istringstream file(DxfTemplate(drawing, date));
  Reader reader;
  DL_Dxf dxf;
  EXPECT_TRUE(dxf.in(file, &reader));
  reader.EndFile();
  return reader;
}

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
    Reader reader = ReadBack(drawing, date);
    EXPECT_EQ(reader.units, 4);  // millimetres
    for (const char* layer : {"CUT", "FOLD", "MARK", "DIM", "TEXT", "REFERENCE"})
      EXPECT_EQ(reader.layers.count(layer), 1u);
    EXPECT_EQ(reader.bulges["CUT"] > 0, c.arcs);  // the sectors' and the discs' curves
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
    // Every label of the parts is a text of the file, as printed.
    size_t labels = 0;
    for (const Part& part : drawing.parts) {
      for (const Label& label : PartLabels(part)) {
        ++labels;
        EXPECT_NE(std::find(reader.words.begin(), reader.words.end(), label.text),
                  reader.words.end())
            << label.text;
      }
    }
    EXPECT_GE(static_cast<size_t>(reader.texts["TEXT"] + reader.texts["DIM"]), labels);
  }
}

TEST(TemplateDxf, TheConicalSectorIsTheDesignsArcAtFullSize) {
  // The 20 dBi horn at 20 GHz: S2 = 197.01 / 2 mm and the developed angle 120.95 degrees, as
  // the geometry test has it; the outer arc is the largest arc of the CUT layer.
  RunHeadless(Keys({{"5"}, EnterField("20.000")}));
  Drawing drawing;
  std::string message;
  ASSERT_EQ(CurrentTemplate(&drawing, &message), TemplateStatus::Made) << message;
  const Reader reader = ReadBack(drawing, "2011-07-07");
  BulgeArc outer{0, 0};
  for (const ReadPolyline& p : reader.polylines) {
    if (p.layer != "CUT") continue;
    for (size_t i = 0; i < p.vertices.size(); ++i) {
      if (p.vertices[i].bulge == 0) continue;
      const BulgeArc arc = ArcOf(p.vertices[i], p.vertices[(i + 1) % p.vertices.size()]);
      if (arc.radius > outer.radius) outer = arc;
    }
  }
  EXPECT_NEAR(outer.radius, 197.01 / 2, 0.05);
  EXPECT_NEAR(outer.sweep, 120.95, 0.1);
}

// What a cutter needs of every kind of part: one closed outline per part on CUT and nothing
// else there, the marks alone on MARK, each dimension's lines and label on DIM, and a part
// that is not cut (the corner's dipole) on REFERENCE.
TEST(TemplateDxf, EachPartIsOneClosedOutlineAndDimensionsAreOnTheirOwnLayer) {
  for (const DesignKeys& design : DefaultDesigns()) {
    SCOPED_TRACE(design.what);
    RunHeadless(design.keys);
    Drawing drawing;
    std::string message;
    ASSERT_EQ(CurrentTemplate(&drawing, &message), TemplateStatus::Made) << message;
    const Reader reader = ReadBack(drawing, "2011-07-07");
    size_t cutParts = 0, marks = 0, dimensionLines = 0, dimensionLabels = 0, referenceLines = 0;
    for (const Part& part : drawing.parts) {
      cutParts += part.reference ? 0 : 1;
      for (const Shape& shape : part.shapes) {
        if (const auto* dim = std::get_if<Dimension>(&shape)) {
          dimensionLines += DimensionLines(*dim).size();
          dimensionLabels += dim->label.empty() ? 0 : 1;
        } else if (const auto* line = std::get_if<Line>(&shape)) {
          if (line->stroke == Stroke::Dimension)
            ++dimensionLines;
          else if (part.reference)
            ++referenceLines;
          else if (line->stroke == Stroke::Mark)
            ++marks;
        }
      }
    }
    size_t cutOutlines = 0;
    for (const ReadPolyline& p : reader.polylines) {
      if (p.layer != "CUT") continue;
      ++cutOutlines;
      EXPECT_TRUE(p.closed);
      EXPECT_GE(p.vertices.size(), 2u);
    }
    EXPECT_EQ(cutOutlines, cutParts);
    EXPECT_EQ(reader.lines.count("CUT"), 0u);
    EXPECT_EQ(reader.arcs.count("CUT"), 0u);
    EXPECT_EQ(static_cast<size_t>(reader.lines.count("MARK") ? reader.lines.at("MARK") : 0), marks);
    EXPECT_EQ(static_cast<size_t>(reader.lines.count("DIM") ? reader.lines.at("DIM") : 0),
              dimensionLines);
    EXPECT_EQ(static_cast<size_t>(reader.texts.count("DIM") ? reader.texts.at("DIM") : 0),
              dimensionLabels);
    EXPECT_EQ(
        static_cast<size_t>(reader.lines.count("REFERENCE") ? reader.lines.at("REFERENCE") : 0),
        referenceLines);
  }
}

// The helix's conductor is a wire, not cut from the sheet: the DXF holds its first turn from
// A on REFERENCE as the former's marks lay it, one circumference (pi x inside diameter)
// across and one turn spacing up, rising to the right for a right-hand helix and to the left
// for a left-hand one (the file's y grows upwards, as A to B does), named with its developed
// length; CUT holds the former's and the reflector's outlines and nothing of the wire.
TEST(TemplateDxf, TheHelixConductorIsAReferencePartNotACut) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "right-hand" : "left-hand");
    RunHeadless(right ? std::vector<std::string>{"6"} : std::vector<std::string>{"6", "H"});
    const HelicalResults& helix = LastHelicalResults();
    ASSERT_EQ(helix.rightHanded, right);
    Drawing drawing;
    std::string message;
    ASSERT_EQ(CurrentTemplate(&drawing, &message), TemplateStatus::Made) << message;
    const Reader reader = ReadBack(drawing, "2011-07-07");
    ASSERT_EQ(reader.lineEnds.count("REFERENCE"), 1u);
    ASSERT_EQ(reader.lineEnds.at("REFERENCE").size(), 1u);
    const DL_LineData& turn = reader.lineEnds.at("REFERENCE")[0];
    const double across = turn.x2 - turn.x1, up = turn.y2 - turn.y1;
    EXPECT_NEAR(std::fabs(across), Pi * helix.insideDiameterMm, 0.01);
    EXPECT_NEAR(std::fabs(up), helix.turnSpacingMm, 0.01);
    EXPECT_EQ(across * up > 0, right);
    const std::string developed = "Developed length = " + Fixed(helix.conductorLengthMm, 1) + " mm";
    bool named = false;
    for (const std::string& word : reader.words) named |= word == developed;
    EXPECT_TRUE(named) << developed;
    // The former and the reflector alone are cut; no cut outline runs along the wire.
    size_t cut = 0;
    for (const ReadPolyline& p : reader.polylines) {
      if (p.layer != "CUT") continue;
      ++cut;
      for (size_t i = 0; i + 1 < p.vertices.size(); ++i) {
        const DL_VertexData &a = p.vertices[i], &b = p.vertices[i + 1];
        EXPECT_FALSE(std::fabs(b.x - a.x - across) < 0.01 && std::fabs(b.y - a.y - up) < 0.01);
      }
    }
    EXPECT_EQ(cut, 2u);
    EXPECT_EQ(reader.lines.count("CUT"), 0u);
  }
}

}  // namespace
