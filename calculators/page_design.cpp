// SPDX-License-Identifier: GPL-2.0-or-later
#include "calculators/page_design.h"

namespace {

// Compares two designs' results by overload choice: a pair of one type goes by value, a mixed pair
// is always different.
struct Same {
  template <typename Results>
  bool operator()(const Results& a, const Results& b) const {
    return a == b;
  }
  // Not being a template, this wins over the equally exact templates below and above, so == is
  // never used here.
  bool operator()(const OffsetDishResults&, const OffsetDishResults&) const { return false; }
  template <typename A, typename B>
  bool operator()(const A&, const B&) const {
    return false;  // another calculator's results
  }
};

}  // namespace

bool SameDesign(const PageDesign& a, const PageDesign& b) {
  // A NaN dishFdRatio makes a design differ even from itself.
  return std::visit(Same{}, a.results, b.results) && a.dishFdRatio == b.dishFdRatio &&
         a.feeds.pyramidal == b.feeds.pyramidal && a.feeds.conical == b.feeds.conical;
}
