// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/outline.h"

#include <cmath>

#include "calc/maths.h"

namespace {

using Ext = long double;

Point OnArc(const Arc& arc, Ext degrees) {
  return {
      static_cast<float>(arc.centre.x + arc.radius * std::cos(degrees / ExactDegreesPerRadian)),
      static_cast<float>(arc.centre.y + arc.radius * std::sin(degrees / ExactDegreesPerRadian))};
}

// The arc's angles grow clockwise on the page, which with y turned upwards is clockwise
// too: a negative bulge.
double Bulge(Ext sweepDegrees) {
  return static_cast<double>(-std::tan(sweepDegrees / ExactDegreesPerRadian / 4.0L));
}

bool Meet(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) <= JoinTolerance; }

Contour Reversed(const Contour& c) {
  Contour r;
  r.closed = c.closed;
  for (size_t i = c.points.size(); i-- > 0;) {
    r.points.push_back(c.points[i]);
    // The run from point i to i + 1, walked backwards, bends the other way.
    r.bulges.push_back(i > 0 ? -c.bulges[i - 1] : 0);
  }
  return r;
}

// Each cut shape as a run of its own: closed when it is a whole circle or a closed polygon.
std::vector<Contour> Runs(const Part& part) {
  std::vector<Contour> runs;
  for (const Shape& shape : part.shapes) {
    if (const auto* line = std::get_if<Line>(&shape)) {
      if (line->stroke == Stroke::Cut) runs.push_back({{line->a, line->b}, {0, 0}, false});
    } else if (const auto* arc = std::get_if<Arc>(&shape)) {
      if (arc->stroke != Stroke::Cut) continue;
      const Ext sweep = static_cast<Ext>(arc->to) - arc->from;
      if (sweep >= 360) {
        runs.push_back({{OnArc(*arc, arc->from), OnArc(*arc, arc->from + 180.0L)},
                        {Bulge(180), Bulge(180)},
                        true});
      } else {
        runs.push_back({{OnArc(*arc, arc->from), OnArc(*arc, arc->to)}, {Bulge(sweep), 0}, false});
      }
    } else if (const auto* polygon = std::get_if<Polygon>(&shape)) {
      if (polygon->stroke != Stroke::Cut || polygon->points.size() < 2) continue;
      runs.push_back({polygon->points, std::vector<double>(polygon->points.size(), 0),
                      polygon->closed && polygon->points.size() > 2});
    }
  }
  return runs;
}

}  // namespace

std::vector<Contour> CutContours(const Part& part) {
  std::vector<Contour> runs = Runs(part);
  std::vector<bool> used(runs.size(), false);
  std::vector<Contour> contours;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (used[i]) continue;
    used[i] = true;
    Contour chain = runs[i];
    // Follow the chain's end from run to run until it comes back to its start or stops.
    while (!chain.closed) {
      if (chain.points.size() > 2 && Meet(chain.points.back(), chain.points.front())) {
        chain.points.pop_back();
        chain.bulges.pop_back();
        chain.closed = true;
        break;
      }
      bool grown = false;
      for (size_t k = 0; k < runs.size() && !grown; ++k) {
        if (used[k] || runs[k].closed) continue;
        const Contour next = Meet(runs[k].points.front(), chain.points.back())  ? runs[k]
                             : Meet(runs[k].points.back(), chain.points.back()) ? Reversed(runs[k])
                                                                                : Contour{};
        if (next.points.empty()) continue;
        used[k] = true;
        grown = true;
        chain.bulges.back() = next.bulges.front();
        chain.points.insert(chain.points.end(), next.points.begin() + 1, next.points.end());
        chain.bulges.insert(chain.bulges.end(), next.bulges.begin() + 1, next.bulges.end());
      }
      if (!grown) break;
    }
    contours.push_back(chain);
  }
  return contours;
}
