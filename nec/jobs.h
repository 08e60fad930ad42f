// SPDX-License-Identifier: GPL-2.0-or-later
// A run split into parts of a few frequencies each, every part a deck of its own, so that
// nec2c runs them side by side. Every frequency is solved afresh (NEC-2 fills and solves its
// matrix per frequency), so the parts give to the last digit what the whole deck gives for
// the same model.
#pragma once
#include <functional>
#include <vector>

#include "nec/wire_model.h"

// Frequencies of the sweep in one part.
constexpr int NecPartFrequencies = 2;

// The sweep's parts in order, then the design frequency with its patterns. modelFor: the
// model for a part whose highest frequency is topMhz.
std::vector<NecJob> SplitRun(const NecRun& whole,
                             const std::function<NecModel(long double topMhz)>& modelFor);
// The sweep of a run: from lowest to highest times designMhz in steps of step.
void SetSweep(long double designMhz, long double lowest, long double highest, long double step,
              NecRun* run);
