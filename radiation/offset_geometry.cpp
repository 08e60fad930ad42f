// SPDX-License-Identifier: GPL-2.0-or-later
#include "radiation/offset_geometry.h"

#include <cmath>

namespace {

constexpr double EdgeTaperDb = -10;

// The angle at the focus of the surface point at the distance x from the axis, in the plane
// of symmetry: tan(psi / 2) = x / (2 f).
double AngleOfPoint(double focalLength, double x) { return 2 * std::atan(x / (2 * focalLength)); }

// The full angle where a cos^q feed whose gain is `atEdgeDb` at `halfAngle` falls 10 dB.
double TenDbWidth(double halfAngle, double atEdgeDb) {
  const double q = atEdgeDb / (10 * std::log10(std::cos(halfAngle)));
  return 2 * std::acos(std::pow(10.0, -1 / q));
}

}  // namespace

bool IsParaboloidSection(const OffsetRim& rim) {
  return rim.width > 0 && rim.depth > 0 && rim.height >= rim.width &&
         std::isfinite(rim.width * rim.height * rim.depth);
}

double FocusToSurface(double focalLength, double angle) {
  return 2 * focalLength / (1 + std::cos(angle));
}

OffsetGeometry OffsetGeometryOf(const OffsetRim& rim) {
  OffsetGeometry g{};
  const double w = rim.width, h = rim.height;
  const double f = w * w * w / (16 * rim.depth * h);
  g.focalLength = f;
  g.offsetAngle = std::acos(w / h);
  g.projectedRadius = w / 2;
  // x0 = 2 f m with m the plane's slope tan a = sqrt(H^2 - W^2) / W.
  g.centreFromAxis = 2 * f * std::sqrt(h * h - w * w) / w;
  const double bottom = g.centreFromAxis - g.projectedRadius;
  const double top = g.centreFromAxis + g.projectedRadius;
  g.parentDiameter = 2 * top;
  g.parentFOverD = f / g.parentDiameter;
  // A point of the paraboloid lies as far from the focus as from the directrix z = -f.
  g.focusToBottom = f + bottom * bottom / (4 * f);
  g.focusToTop = f + top * top / (4 * f);
  g.bottomAngle = AngleOfPoint(f, bottom);
  g.topAngle = AngleOfPoint(f, top);
  g.feedAxisAngle = (g.bottomAngle + g.topAngle) / 2;
  g.halfAngleVertical = (g.topAngle - g.bottomAngle) / 2;
  const double x0 = g.centreFromAxis, r = g.projectedRadius;
  g.focusToSide = f + (x0 * x0 + r * r) / (4 * f);
  g.halfAngleHorizontal = std::asin(r / g.focusToSide);
  g.focusAlongFeedAxis = FocusToSurface(f, g.feedAxisAngle);
  return g;
}

TaperBeamwidths FeedBeamwidthsForTenDbTaper(const OffsetGeometry& g) {
  auto spaceLossDb = [&](double distance) {
    return 20 * std::log10(g.focusAlongFeedAxis / distance);
  };
  const double vertical = (spaceLossDb(g.focusToBottom) + spaceLossDb(g.focusToTop)) / 2;
  const double horizontal = spaceLossDb(g.focusToSide);
  return {TenDbWidth(g.halfAngleVertical, EdgeTaperDb - vertical),
          TenDbWidth(g.halfAngleHorizontal, EdgeTaperDb - horizontal)};
}
