// SPDX-License-Identifier: GPL-2.0-or-later
// A calculator page's design as the outputs read it: the page's results, whose alternative
// tells which calculator made them, and the inputs from other pages that an output depends
// on. An output is a function of a PageDesign that visits `results` with one overload per
// calculator: a new calculator is a new alternative, and the compiler names every output
// that has no overload for it.
#pragma once
#include <variant>

#include "calculators/corner.h"
#include "calculators/discone.h"
#include "calculators/dish.h"
#include "calculators/helical.h"
#include "calculators/horns.h"
#include "calculators/mesh.h"
#include "calculators/noisefigure.h"
#include "calculators/offset_dish.h"
#include "calculators/w2imu.h"

// In menu order, as the calculators' table is, then the dish page's offset dish: alternative i
// is calculator CalculatorOfResults(i).
using PageResults = std::variant<DishResults, W2imuResults, MeshResults, PyramidalHornResults,
                                 ConicalHornResults, HelicalResults, DisconeResults, CornerResults,
                                 NoiseFigureResults, OffsetDishResults>;

// The horns the feed pages hold (zeros for a page not computed yet), which the dish's list
// of feeds measures on the dish.
struct FeedPages {
  PyramidalHornResults pyramidal;
  ConicalHornResults conical;
};

struct PageDesign {
  PageResults results;
  // The dish page's F/D, at which a horn's figures as a dish feed are given.
  float dishFdRatio;
  FeedPages feeds;
};

// Whether two designs are the same, so that what was made from one serves the other: the
// same calculator's results, value for value, and the same inputs from other pages. The
// offset dish is never the same as it was (its results hold the feeds' figures, which are
// made again each time).
bool SameDesign(const PageDesign& a, const PageDesign& b);
