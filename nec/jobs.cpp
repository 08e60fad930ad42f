// SPDX-License-Identifier: GPL-2.0-or-later
#include "nec/jobs.h"

#include <algorithm>
#include <cmath>

// Cuts a run into decks: the sweep in ascending order, each part with a model made for its own top
// frequency, then the design frequency, which alone keeps the pattern cuts and the average.
std::vector<NecJob> SplitRun(const NecRun& whole,
                             const std::function<NecModel(long double topMhz)>& modelFor) {
  std::vector<NecJob> jobs;
  for (int first = 0; first < whole.sweepCount; first += NecPartFrequencies) {
    // An odd count leaves a short last part: 11 frequencies make five parts of two and one of one.
    const int count = std::min(NecPartFrequencies, whole.sweepCount - first);
    const long double start =
        whole.sweepStartMhz + static_cast<long double>(whole.sweepStepMhz) * first;
    NecRun part = whole;
    part.sweepStartMhz = static_cast<float>(start);
    part.sweepCount = count;
    part.cuts.clear();
    part.averageOverSphere = false;
    part.atDesign = false;
    jobs.push_back(
        {modelFor(start + static_cast<long double>(whole.sweepStepMhz) * (count - 1)), part});
  }
  NecRun design = whole;
  design.sweepCount = 0;
  design.sweepStartMhz = design.sweepStepMhz = 0.0f;
  jobs.push_back({modelFor(whole.designMhz), design});
  return jobs;
}

void SetSweep(long double designMhz, long double lowest, long double highest, long double step,
              NecRun* run) {
  run->sweepStartMhz = static_cast<float>(lowest * designMhz);
  run->sweepStepMhz = static_cast<float>(step * designMhz);
  // Rounded because the quotient can fall just under a whole number; the 1 counts both ends, so
  // 0.9 to 1.1 by 0.02 gives 11.
  run->sweepCount = static_cast<int>(std::lround((highest - lowest) / step)) + 1;
}
