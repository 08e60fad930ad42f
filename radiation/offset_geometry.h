// SPDX-License-Identifier: GPL-2.0-or-later
// An offset dish: the plane section of a paraboloid of revolution z = r^2 / (4 f), measured
// at its rim. The rim is an ellipse; its projection on the plane square to the axis is a
// circle of the ellipse's smaller axis W, and the larger axis H runs in the paraboloid's
// plane of symmetry. The depth d is the surface's largest distance below the rim's plane,
// square to that plane. Lengths in any one unit; angles in radians.
//
// With the rim's plane z = m x + c, the points on both the plane and the paraboloid satisfy
// (x - 2 f m)^2 + y^2 = 4 f c + 4 f^2 m^2: a circle of radius R = W / 2 about x0 = 2 f m. The
// plane is tilted by the offset angle a (tan a = m) to the plane square to the axis, so
// H = W / cos a. Below the plane the surface lies (R^2 - s^2) / (4 f) lower along the axis at
// the distance s from the circle's centre, deepest at the centre: d = R^2 cos a / (4 f), so
// f = W^3 / (16 d H).
#pragma once

struct OffsetRim {
  double width, height, depth;  // W, H, d
};

// A rim that a paraboloid section gives: every length positive and H at least W.
bool IsParaboloidSection(const OffsetRim& rim);

// The focus lies on the axis at z = f. Angles at the focus are measured from the axis
// towards the vertex, positive towards the dish; in the plane of symmetry the rim's bottom
// edge is its point nearer the axis and the top edge the farther.
struct OffsetGeometry {
  double focalLength;
  double offsetAngle;      // the rim's plane against the plane square to the axis
  double centreFromAxis;   // x0: the centre of the rim's projection
  double projectedRadius;  // R = W / 2
  double parentDiameter;   // twice the top edge's distance from the axis
  double parentFOverD;
  double focusToBottom, focusToTop;  // straight distances from the focus to the two edges
  double bottomAngle, topAngle;      // of the lines to the two edges
  double feedAxisAngle;              // the bisector of those lines: where the feed looks
  double halfAngleVertical;          // half the angle between the lines to the two edges
  double halfAngleHorizontal;        // half the angle between the lines to the smaller axis's ends
  double focusToSide;                // the distance from the focus to an end of the smaller axis
  double focusAlongFeedAxis;  // the distance from the focus to the surface along the feed's axis
};

// For a rim that IsParaboloidSection accepts.
OffsetGeometry OffsetGeometryOf(const OffsetRim& rim);

// The distance from the focus to the surface along a line at `angle` from the axis (in the
// plane of symmetry or not): 2 f / (1 + cos angle).
double FocusToSurface(double focalLength, double angle);

// The full -10 dB beamwidth of a cos^q feed aimed along the bisector whose edge taper, its
// pattern with the space loss 20 log10(rho_axis / rho_edge) of the longer path to the rim,
// is -10 dB at the rim: in the plane of symmetry (the mean of the two edges' space losses,
// in dB) and across it.
struct TaperBeamwidths {
  double vertical, horizontal;
};
TaperBeamwidths FeedBeamwidthsForTenDbTaper(const OffsetGeometry& g);
