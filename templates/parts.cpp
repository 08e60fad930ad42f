// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/parts.h"

#include <algorithm>
#include <cmath>

namespace {

using Ext = long double;

constexpr Ext DegreesPerRadian = 57.295779513082320877L;
constexpr float LargestTab = 10;
constexpr float SmallestTab = 3;
constexpr Ext TabChamfer = 0.5L;  // a tab's ends slope in by this fraction of its width

Point At(Ext x, Ext y) { return {static_cast<float>(x), static_cast<float>(y)}; }

Point Polar(Ext radius, Ext degrees) {
  return At(radius * std::cos(degrees / DegreesPerRadian),
            radius * std::sin(degrees / DegreesPerRadian));
}

// A tab beyond the edge a -> b, on its left on the page; the edge itself becomes a fold.
void AddTab(Part* part, Point a, Point b, float width) {
  const Ext dx = b.x - a.x, dy = b.y - a.y;
  const Ext length = std::hypot(dx, dy);
  const Ext ux = dx / length, uy = dy / length, nx = uy * width, ny = -ux * width;
  const Ext inset = std::min<Ext>(width * TabChamfer, length / 4);
  part->shapes.push_back(Polygon{{a, At(a.x + nx + ux * inset, a.y + ny + uy * inset),
                                  At(b.x + nx - ux * inset, b.y + ny - uy * inset), b},
                                 false,
                                 Stroke::Cut});
  part->shapes.push_back(Line{a, b, Stroke::Fold});
}

}  // namespace

float TabWidth(float size) {
  const float tab = std::round(size / 10 * 2) / 2;
  return std::clamp(tab, SmallestTab, LargestTab);
}

void AddCentreMark(Part* part, Point at, float arm) {
  part->shapes.push_back(Line{{at.x - arm, at.y}, {at.x + arm, at.y}, Stroke::Mark});
  part->shapes.push_back(Line{{at.x, at.y - arm}, {at.x, at.y + arm}, Stroke::Mark});
}

void AddLabel(Part* part, Point at, const std::string& text, float size) {
  part->shapes.push_back(Text{at, text, size, Anchor::Centre});
}

void AddSector(Part* part, float outer, float inner, float degrees, float tab) {
  const Ext from = 90.0L - degrees / 2.0L, to = 90.0L + degrees / 2.0L;
  part->shapes.push_back(
      Arc{{0, 0}, outer, static_cast<float>(from), static_cast<float>(to), Stroke::Cut});
  if (inner > 0) {
    part->shapes.push_back(
        Arc{{0, 0}, inner, static_cast<float>(from), static_cast<float>(to), Stroke::Cut});
  }
  // The edge at `from` is cut; the one at `to` folds, with the tab beyond it.
  part->shapes.push_back(Line{Polar(inner, from), Polar(outer, from), Stroke::Cut});
  AddTab(part, Polar(outer, to), Polar(inner, to), tab);
  AddCentreMark(part, {0, 0}, 3);
}

void AddSectorLabel(Part* part, float outer, float inner, float degrees, const std::string& text,
                    float size) {
  const Point at = Polar(inner + (static_cast<Ext>(outer) - inner) / 2.0L, 90.0L + degrees / 4.0L);
  part->shapes.push_back(Text{at, text, size, Anchor::Right});
}

void AddWrap(Part* part, float circumference, float length, float tab) {
  part->shapes.push_back(Polygon{
      {{circumference, 0}, {0, 0}, {0, length}, {circumference, length}}, false, Stroke::Cut});
  AddTab(part, {circumference, 0}, {circumference, length}, tab);
}

void AddDisc(Part* part, float diameter) {
  part->shapes.push_back(Arc{{0, 0}, diameter / 2, 0, 360, Stroke::Cut});
  AddCentreMark(part, {0, 0}, std::min(3.0f, diameter / 4));
}

void AddTrapezoid(Part* part, float top, float bottom, float height, float tab) {
  const Point tl{-top / 2, 0}, tr{top / 2, 0}, br{bottom / 2, height}, bl{-bottom / 2, height};
  part->shapes.push_back(Line{tl, tr, Stroke::Cut});
  part->shapes.push_back(Line{bl, br, Stroke::Cut});
  if (tab > 0) {
    AddTab(part, bl, tl, tab);
    AddTab(part, tr, br, tab);
  } else {
    part->shapes.push_back(Line{tr, br, Stroke::Cut});
    part->shapes.push_back(Line{tl, bl, Stroke::Cut});
  }
  // Centre marks at the middle of both parallel sides.
  part->shapes.push_back(Line{{0, 0}, {0, std::min(3.0f, height / 4)}, Stroke::Mark});
  part->shapes.push_back(Line{{0, height}, {0, height - std::min(3.0f, height / 4)}, Stroke::Mark});
}
