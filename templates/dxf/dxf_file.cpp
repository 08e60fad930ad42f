// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/dxf/dxf_file.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <cmath>
#include <cstdio>

#include "calc/maths.h"
#include "templates/outline.h"
#include "templates/sheet.h"

// Builds the text of a DXF file in memory from a drawing. DxfTemplate has dxflib write the header,
// the tables and blocks, the entities part by part and the closing objects, all into one
// StringWriter that only appends, so the order of the calls is the order of the file. Points pass
// through a Flip on their way out, and LayerOf picks the layer of a stroke. These names and
// LayerColours are indexed by DxfLayer's value, so all three must keep the same order.
const char* const DxfLayers[DxfLayerCount] = {"CUT", "FOLD", "MARK", "DIM", "TEXT", "REFERENCE"};

namespace {

constexpr int MillimetreUnits = 4;  // $INSUNITS
// The layers' colours in the CAD programs' palette: white (black on paper), blue, green,
// cyan, grey, magenta.
constexpr int LayerColours[DxfLayerCount] = {7, 5, 3, 4, 8, 6};
constexpr int CentredText = 1, MiddleText = 2;  // the text's alignment point is its middle

// dxflib's writer, into a string instead of a file: the same group codes and values, each
// on its own line. No file is opened (an empty name).
class StringWriter : public DL_WriterA {
 public:
  StringWriter() : DL_WriterA("", DL_VERSION_2000) {}
  // Six decimals with the trailing zeros cut, but one digit stays after the point: 2.500000
  // becomes 2.5 and 3.000000 becomes 3.0.
  void dxfReal(int gc, double value) const override {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string s = text;
    while (s.size() > 1 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
    Pair(gc, s);
  }
  void dxfInt(int gc, int value) const override { Pair(gc, std::to_string(value)); }
  void dxfHex(int gc, int value) const override {
    char text[32];
    std::snprintf(text, sizeof text, "%0X", static_cast<unsigned>(value));
    Pair(gc, text);
  }
  // Both string overloads are overridden, since the base class would send the text to its own file
  // stream.
  void dxfString(int gc, const char* value) const override { Pair(gc, value); }
  void dxfString(int gc, const std::string& value) const override { Pair(gc, value); }
  const std::string& Text() const { return out_; }

 private:
  // The code is padded to three columns and the value follows on the next line: 8 with CUT gives "
  // 8", then "CUT".
  void Pair(int gc, const std::string& value) const {
    char code[16];
    std::snprintf(code, sizeof code, "%3d\n", gc);
    out_ += code;
    out_ += value;
    out_ += '\n';
  }
  // Mutable because dxflib declares its writing methods const, yet they must append here.
  mutable std::string out_;
};

const char* Name(DxfLayer layer) { return DxfLayers[static_cast<int>(layer)]; }

// A line of a part cut from the sheet on the layer of its stroke; every line of a part that
// is not cut (dimensions aside) on REFERENCE.
DxfLayer LayerOf(Stroke stroke, bool reference) {
  // Tested before reference, so a dimension on a part that is not cut still goes on DIM.
  if (stroke == Stroke::Dimension) return DxfLayer::Dim;
  if (reference) return DxfLayer::Reference;
  switch (stroke) {
    case Stroke::Cut: return DxfLayer::Cut;
    case Stroke::Fold: return DxfLayer::Fold;
    case Stroke::Mark:
    case Stroke::Dimension: break;
  }
  return DxfLayer::Mark;
}

// Colour 256, width -1 and line type BYLAYER all defer to the layer, so its entry in the layer
// table sets how its entities look.
DL_Attributes On(DxfLayer layer) { return DL_Attributes(Name(layer), 256, -1, "BYLAYER", 1.0); }

// Sheet coordinates (y down) to the file's (y up from the sheet's foot).
struct Flip {
  Point origin;
  float height;
  double X(Point p) const { return static_cast<double>(p.x) + origin.x; }
  // With a height of 300, an origin.y of 20 and p.y of 30, the result is 250.
  double Y(Point p) const {
    return static_cast<double>(height) - (static_cast<double>(p.y) + origin.y);
  }
};

void WriteTables(DL_Dxf* dxf, StringWriter* dw) {
  dw->sectionTables();
  dxf->writeVPort(*dw);
  dw->tableLinetypes(3);
  dxf->writeLinetype(*dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf->writeLinetype(*dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf->writeLinetype(*dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  dw->tableEnd();
  // One more than DxfLayerCount, for layer 0, which is written first.
  dw->tableLayers(DxfLayerCount + 1);
  dxf->writeLayer(*dw, DL_LayerData("0", 0), DL_Attributes("", 7, 0, "CONTINUOUS", 1.0));
  for (int i = 0; i < DxfLayerCount; ++i) {
    dxf->writeLayer(*dw, DL_LayerData(DxfLayers[i], 0),
                    DL_Attributes("", LayerColours[i], 0, "CONTINUOUS", 1.0));
  }
  dw->tableEnd();
  dw->tableStyle(1);
  dxf->writeStyle(*dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
  dw->tableEnd();
  dxf->writeView(*dw);
  dxf->writeUcs(*dw);
  dw->tableAppid(1);
  dxf->writeAppid(*dw, "ACAD");
  dw->tableEnd();
  dxf->writeDimStyle(*dw, 2.5, 1.25, 0.625, 0.625, 2.5);
  // dxflib leaves this table open after its records, so the tableEnd below belongs to it.
  dxf->writeBlockRecord(*dw);
  dw->tableEnd();
  dw->sectionEnd();
  dw->sectionBlocks();
  // The same three names that dxflib puts in the block record table; the two must agree.
  for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
    dxf->writeBlock(*dw, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
    dxf->writeEndBlock(*dw, block);
  }
  dw->sectionEnd();
}

void WriteLine(DL_Dxf* dxf, StringWriter* dw, const Flip& f, Point a, Point b, DxfLayer layer) {
  dxf->writeLine(*dw, DL_LineData(f.X(a), f.Y(a), 0, f.X(b), f.Y(b), 0), On(layer));
}

// The centre is passed as both insertion and alignment point, as the text is aligned by its
// middle. The angle changes sign because y is turned over, and dxflib takes it in radians.
void WriteLabel(DL_Dxf* dxf, StringWriter* dw, const Flip& f, const Label& label, DxfLayer layer) {
  const double x = f.X(label.centre), y = f.Y(label.centre);
  dxf->writeText(
      *dw,
      DL_TextData(x, y, 0, x, y, 0, label.size, 1.0, 0, CentredText, MiddleText, label.text,
                  "Standard", -label.degrees * static_cast<double>(RadiansPerDegree)),
      On(layer));
}

// A chain of points as one polyline; y turned upwards keeps the bulges' signs, which are
// given for y upwards.
void WriteContour(DL_Dxf* dxf, StringWriter* dw, const Flip& f, const Contour& contour,
                  DxfLayer layer) {
  const int count = static_cast<int>(contour.points.size());
  // The closed flag makes the reader join the last vertex to the first, so the first point is not
  // repeated at the end.
  dxf->writePolyline(*dw, DL_PolylineData(count, 0, 0, contour.closed ? 1 : 0), On(layer));
  for (size_t i = 0; i < contour.points.size(); ++i) {
    const Point p = contour.points[i];
    // Bulge i bends the run from point i to the next, so there must be a bulge for each point.
    dxf->writeVertex(*dw, DL_VertexData(f.X(p), f.Y(p), 0, contour.bulges[i]));
  }
  dxf->writePolylineEnd(*dw);
}

void WriteArc(DL_Dxf* dxf, StringWriter* dw, const Flip& f, const Arc& arc, DxfLayer layer) {
  const double cx = f.X(arc.centre), cy = f.Y(arc.centre);
  // A full turn would give an arc equal start and end angles, so it is written as a circle.
  if (arc.to - arc.from >= 360) {
    dxf->writeCircle(*dw, DL_CircleData(cx, cy, 0, arc.radius), On(layer));
    return;
  }
  // Clockwise on the sheet is anticlockwise with y upwards: from -to round to -from.
  double start = std::fmod(-static_cast<double>(arc.to), 360.0);
  // fmod keeps the sign of a negative angle, so the start is brought into 0 to 360. An arc from
  // -30 to 60 starts at -60, which becomes 300; adding its sweep of 90 gives 390, and the end
  // wraps to 30.
  if (start < 0) start += 360;
  double end = start + (static_cast<double>(arc.to) - arc.from);
  if (end >= 360) end -= 360;
  dxf->writeArc(*dw, DL_ArcData(cx, cy, 0, arc.radius, start, end), On(layer));
}

void WritePart(DL_Dxf* dxf, StringWriter* dw, const Flip& f, const Part& part) {
  // The outline of a part that is cut, as the cutter follows it.
  if (!part.reference) {
    for (const Contour& contour : CutContours(part))
      WriteContour(dxf, dw, f, contour, DxfLayer::Cut);
  }
  for (const Shape& shape : part.shapes) {
    if (const auto* line = std::get_if<Line>(&shape)) {
      // Cut strokes of a cut part are already in the contours above; writing them again would put
      // the same line in the file twice.
      if (line->stroke != Stroke::Cut || part.reference)
        WriteLine(dxf, dw, f, line->a, line->b, LayerOf(line->stroke, part.reference));
    } else if (const auto* arc = std::get_if<Arc>(&shape)) {
      if (arc->stroke != Stroke::Cut || part.reference)
        WriteArc(dxf, dw, f, *arc, LayerOf(arc->stroke, part.reference));
    } else if (const auto* polygon = std::get_if<Polygon>(&shape)) {
      if (polygon->stroke != Stroke::Cut || part.reference) {
        // Straight sides have bulge 0, one for each point as WriteContour expects.
        const Contour contour{polygon->points, std::vector<double>(polygon->points.size(), 0),
                              polygon->closed};
        WriteContour(dxf, dw, f, contour, LayerOf(polygon->stroke, part.reference));
      }
    } else if (const auto* dim = std::get_if<Dimension>(&shape)) {
      for (const Line& l : DimensionLines(*dim)) WriteLine(dxf, dw, f, l.a, l.b, DxfLayer::Dim);
      // Without a label the dimension's lines are still drawn.
      if (!dim->label.empty()) WriteLabel(dxf, dw, f, DimensionLabel(*dim), DxfLayer::Dim);
    } else if (const auto* text = std::get_if<Text>(&shape)) {
      WriteLabel(dxf, dw, f, TextLabel(*text), DxfLayer::Text);
    }
  }
}

}  // namespace

std::string DxfTemplate(const Drawing& drawing, const std::string& date) {
  DL_Dxf dxf;
  StringWriter dw;
  // Leaves the header section open, so the unit variables can be added before sectionEnd closes
  // it.
  dxf.writeHeader(dw);
  dw.dxfString(9, "$INSUNITS");
  dw.dxfInt(70, MillimetreUnits);
  dw.dxfString(9, "$MEASUREMENT");
  dw.dxfInt(70, 1);  // metric
  dw.sectionEnd();
  WriteTables(&dxf, &dw);

  dw.sectionEntities();
  const Layout layout = PlaceParts(drawing);
  // Origin and height are taken for the same drawing and date, so that parts and sheet foot agree.
  const Point origin = WholeSheetDrawingOrigin(drawing, date);
  const float height = WholeSheetSize(drawing, date).height;
  for (size_t i = 0; i < drawing.parts.size(); ++i) {
    // The part's own offset is added to the origin shared by all parts, so its points can stay in
    // its own coordinates.
    const Flip f{{origin.x + layout.offsets[i].x, origin.y + layout.offsets[i].y}, height};
    WritePart(&dxf, &dw, f, drawing.parts[i]);
  }
  // The title is placed on the sheet itself, so its Flip has no offset.
  const Flip sheet{{0, 0}, height};
  Label title{{PageMargin, PageMargin}, 0, drawing.title, 6, {}};
  // The label must exist before its width and height can be asked for; half of each then moves the
  // centre so that the text's top left corner lies on the margins.
  title.centre = {PageMargin + title.Width() / 2, PageMargin + title.Height() / 2};
  WriteLabel(&dxf, &dw, sheet, title, DxfLayer::Text);
  dw.sectionEnd();
  dxf.writeObjects(dw);
  dxf.writeObjectsEnd(dw);
  dw.dxfEOF();
  return dw.Text();
}
