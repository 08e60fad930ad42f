// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/cairo/cairo_canvas.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include "calc/maths.h"
#include "templates/svg_canvas.h"

namespace {

// Draws pages through one cairo surface and context, whose output is gathered in bytes_. The first
// BeginPage creates both, so it must come before any drawing; later calls reuse them. Coordinates
// are in millimetres throughout, as BeginPage sets the scale. The document is complete only after
// Finish, which closes the surface and lets cairo write what it still holds.
constexpr double PointsPerMm = 72.0 / 25.4;

// The closure is the canvas's own bytes_, so the canvas must stay where it is in memory while the
// surface lives.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// Has work only when Finish was not called. Destroying the surface may still call Append, which
// works because bytes_ is destroyed after this body.
CairoCanvas::~CairoCanvas() {
  if (cr_ != nullptr) cairo_destroy(cr_);
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

// A PDF page is measured in points; the SVG sheet in millimetres, its document unit, so that
// one unit of the drawing is one millimetre of the sheet.
void CairoCanvas::BeginPage(float widthMm, float heightMm) {
  // A sheet 210 mm wide becomes 210 * 72 / 25.4, about 595.3 points, in a PDF and stays 210 in an
  // SVG.
  const double scale = kind_ == Kind::Pdf ? PointsPerMm : 1.0;
  const double w = widthMm * scale, h = heightMm * scale;
  if (surface_ == nullptr) {
    if (kind_ == Kind::Pdf) {
      surface_ = cairo_pdf_surface_create_for_stream(Append, &bytes_, w, h);
      if (!createdAt_.empty()) {
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATE_DATE,
                                       createdAt_.c_str());
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_MOD_DATE, createdAt_.c_str());
      }
    } else {
      surface_ = cairo_svg_surface_create_for_stream(Append, &bytes_, w, h);
      cairo_svg_surface_set_document_unit(surface_, CAIRO_SVG_UNIT_MM);
    }
    cr_ = cairo_create(surface_);
  } else if (kind_ == Kind::Pdf) {
    cairo_pdf_surface_set_size(surface_, w, h);
  }
  // The context is kept from page to page, so the old scale must go first; otherwise the second
  // PDF page would be scaled by 2.83 twice, about 8.03.
  cairo_identity_matrix(cr_);
  cairo_scale(cr_, scale, scale);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
  cairo_select_font_face(cr_, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
}

void CairoCanvas::EndPage() {
  Unclip();
  cairo_show_page(cr_);
}

void CairoCanvas::Clip(const Box& box) {
  // cairo intersects a new clip with the one in force, so the earlier box is dropped first and
  // boxes replace each other.
  Unclip();
  clipped_ = true;
  cairo_save(cr_);
  cairo_rectangle(cr_, box.left, box.top, box.Width(), box.Height());
  cairo_clip(cr_);
}

void CairoCanvas::Unclip() {
  // A restore without a matching save would put the context into a lasting error state, hence the
  // flag.
  if (clipped_) cairo_restore(cr_);
  clipped_ = false;
}

void CairoCanvas::Stroke(const Pen& pen) {
  cairo_set_source_rgb(cr_, pen.grey, pen.grey, pen.grey);
  cairo_set_line_width(cr_, pen.width);
  if (pen.dash > 0) {
    const double dashes[2] = {pen.dash, pen.dash};
    cairo_set_dash(cr_, dashes, 2, 0);
  } else {
    // The context remembers its dashes, so a solid pen has to clear those of the pen before.
    cairo_set_dash(cr_, nullptr, 0, 0);
  }
  cairo_stroke(cr_);
}

void CairoCanvas::Polyline(const std::vector<Point>& points, bool closed, const Pen& pen) {
  if (points.size() < 2) return;
  cairo_move_to(cr_, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].x, points[i].y);
  if (closed) cairo_close_path(cr_);
  Stroke(pen);
}

void CairoCanvas::ArcStroke(Point centre, float radius, float from, float to, const Pen& pen) {
  // Without a new sub-path cairo would join the current point to the start of the arc with a line.
  cairo_new_sub_path(cr_);
  // Angles grow clockwise, as y points down, and cairo raises an end below the start by full
  // turns: 350 to 10 degrees draws 20 degrees.
  cairo_arc(cr_, centre.x, centre.y, radius, from * static_cast<double>(RadiansPerDegree),
            to * static_cast<double>(RadiansPerDegree));
  Stroke(pen);
}

void CairoCanvas::FillBox(const Box& box, float grey) {
  cairo_set_source_rgb(cr_, grey, grey, grey);
  cairo_rectangle(cr_, box.left, box.top, box.Width(), box.Height());
  cairo_fill(cr_);
}

void CairoCanvas::Write(Point at, const std::string& text, float size, Anchor anchor,
                        float degrees) {
  if (text.empty()) return;
  cairo_save(cr_);
  cairo_set_source_rgb(cr_, 0, 0, 0);
  cairo_set_font_size(cr_, size * FontSizePerCapital);
  // Moving the origin to the anchor point first makes the text turn about that point.
  cairo_translate(cr_, at.x, at.y);
  cairo_rotate(cr_, degrees * static_cast<double>(RadiansPerDegree));
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, text.c_str(), &extents);
  double x = 0;
  // Text with an advance of 40 starts at -20 when centred and at -40 when right-aligned.
  if (anchor == Anchor::Centre) x = -extents.x_advance / 2;
  if (anchor == Anchor::Right) x = -extents.x_advance;
  cairo_move_to(cr_, x, 0);
  cairo_show_text(cr_, text.c_str());
  // The text leaves a current point behind, and cairo_restore does not undo the path.
  cairo_new_path(cr_);
  cairo_restore(cr_);
}

bool CairoCanvas::Finish() {
  if (surface_ == nullptr) return false;
  cairo_destroy(cr_);
  cr_ = nullptr;
  cairo_surface_finish(surface_);
  // The status is read after finishing, which can still fail while writing, and before the surface
  // is released.
  const bool ok = cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  return ok;
}
