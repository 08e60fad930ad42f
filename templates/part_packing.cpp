// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/part_packing.h"

#include <algorithm>
#include <numeric>

namespace {

// Shelves of parts on pages: each part goes on the first shelf with room for it, or on a
// new shelf below, or on a new page.
class Packer {
 public:
  Packer(const Box& first, const Box& others) : first_(first), others_(others) {}
  // The top left corner for a part w x h, and its page, counted from the first.
  Point Place(float w, float h, int* page) {
    // First fit: earlier pages are tried again for each part, so a small part can still fill a gap
    // left on a page before the last one.
    for (size_t p = 0; p < pages_.size(); ++p) {
      PageShelves& sheet = pages_[p];
      const Box& area = p == 0 && usesFirst_ ? first_ : others_;
      for (Shelf& shelf : sheet.shelves) {
        // The gap is counted only between neighbours, not at the page's edge. With 50 mm used on
        // an area 190 wide, a part 40 wide needs 50 + 8 + 40 = 98, goes in 58 from the left, and
        // leaves 98 used.
        if (h <= shelf.height && shelf.used + PartGap + w <= area.Width()) {
          const Point at{area.left + shelf.used + PartGap, shelf.top};
          shelf.used += PartGap + w;
          *page = static_cast<int>(p);
          return at;
        }
      }
      const float top = sheet.shelves.empty() ? area.top : sheet.bottom + PartGap;
      if (top + h <= area.bottom && w <= area.Width()) {
        sheet.shelves.push_back({top, h, w});
        sheet.bottom = top + h;
        *page = static_cast<int>(p);
        return {area.left, top};
      }
    }
    // No size check here: the caller must pass only parts that fit an empty page.
    pages_.emplace_back();
    // The new page is already in the list, so a size of 1 means this is the first one.
    const Box& area = pages_.size() == 1 && usesFirst_ ? first_ : others_;
    pages_.back().shelves.push_back({area.top, h, w});
    pages_.back().bottom = area.top + h;
    *page = static_cast<int>(pages_.size() - 1);
    return {area.left, area.top};
  }
  void UseFirst() { usesFirst_ = true; }
  int Pages() const { return static_cast<int>(pages_.size()); }

 private:
  struct Shelf {
    float top, height, used;
  };
  struct PageShelves {
    std::vector<Shelf> shelves;
    float bottom = 0;
  };
  Box first_, others_;
  bool usesFirst_ = false;
  std::vector<PageShelves> pages_;
};

bool FitsIn(const Box& part, const Box& area, bool turned) {
  const float w = turned ? part.Height() : part.Width(), h = turned ? part.Width() : part.Height();
  return w <= area.Width() && h <= area.Height();
}

}  // namespace

// The offsets come out in the order of the boxes, so they share the parts' indices. With a shelf
// 190 wide, boxes 100 and 80 wide end at 188; a third, 50 wide, starts a new shelf.
Layout ShelfLayout(const std::vector<Box>& boxes, float shelfWidth) {
  Layout layout;
  float x = 0, y = 0, shelfHeight = 0;
  for (const Box& box : boxes) {
    // Without the test on x, a box wider than the shelf would first leave an empty shelf above
    // itself; it is placed alone and widens the layout instead.
    if (x > 0 && x + box.Width() > shelfWidth) {
      y += shelfHeight + PartGap;
      x = 0;
      shelfHeight = 0;
    }
    layout.offsets.push_back({x - box.left, y - box.top});
    layout.width = std::max(layout.width, x + box.Width());
    shelfHeight = std::max(shelfHeight, box.Height());
    layout.height = std::max(layout.height, y + box.Height());
    x += box.Width() + PartGap;
  }
  return layout;
}

Layout PlaceParts(const Drawing& drawing) {
  std::vector<Box> boxes;
  for (const Part& part : drawing.parts) boxes.push_back(PartBox(part));
  return ShelfLayout(boxes, ShelfWidth);
}

bool PackWhole(const Drawing& drawing, const Box& first, const Box& others, bool onFirst,
               int firstPage, std::vector<PlacedPart>* placed) {
  std::vector<size_t> order(drawing.parts.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<Box> boxes;
  for (const Part& part : drawing.parts) boxes.push_back(PartBox(part));
  // Upright wins wherever it fits. A part that fits neither way also counts as turned here, but is
  // left out below.
  auto turned = [&](size_t i) { return !FitsIn(boxes[i], others, false); };
  auto height = [&](size_t i) { return turned(i) ? boxes[i].Width() : boxes[i].Height(); };
  // Heights are compared as the parts will stand, after any turn. Tallest first means a shelf's
  // first part sets a height that the later ones fit under; equal heights keep the parts' order.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return height(a) > height(b); });
  Packer packer(first, others);
  if (onFirst) packer.UseFirst();
  bool all = true;
  for (size_t i : order) {
    const Box& b = boxes[i];
    const bool fits = FitsIn(b, others, false) || FitsIn(b, others, true);
    // A part left out does not stop the rest from being placed; the caller finds it by its absence
    // from `placed`.
    if (!fits || (onFirst && !FitsIn(b, first, turned(i)))) {
      all = false;
      continue;
    }
    const bool turn = turned(i);
    // On an area 190 x 260, a box 250 x 100 takes up 100 x 250.
    const float w = turn ? b.Height() : b.Width(), h = turn ? b.Width() : b.Height();
    int page = 0;
    const Point at = packer.Place(w, h, &page);
    PlacedPart part;
    part.part = i;
    part.page = firstPage + page;
    // Upright: the box's top left corner to `at`. Turned, (x, y) goes to (-y, x): the box's
    // bottom edge becomes its left, its left edge its top.
    part.transform = turn ? Transform{1, at.x + b.bottom, at.y - b.left, true}
                          : Transform{1, at.x - b.left, at.y - b.top, false};
    part.box = {at.x, at.y, at.x + w, at.y + h};
    placed->push_back(part);
  }
  if (onFirst && packer.Pages() > 1) all = false;
  // Packing went by height, so the parts' order is restored here, over the whole vector.
  std::sort(placed->begin(), placed->end(),
            [](const PlacedPart& a, const PlacedPart& b) { return a.part < b.part; });
  return all;
}
