// SPDX-License-Identifier: GPL-2.0-or-later
#include "radiation/figures.h"

#include <algorithm>

namespace {

size_t PeakIndex(const std::vector<float>& g) {
  return static_cast<size_t>(std::max_element(g.begin(), g.end()) - g.begin());
}

// Where the gain first falls to `level` walking from the peak by `step` (+1 or -1).
std::optional<double> Crossing(const std::vector<float>& t, const std::vector<float>& g,
                               size_t peak, int step, double level) {
  for (size_t i = peak; i < g.size(); i += static_cast<size_t>(step)) {
    const size_t next = i + static_cast<size_t>(step);
    if (next >= g.size()) break;  // also below 0, as size_t
    if (g[next] <= level) {
      const double f = (g[i] - level) / (static_cast<double>(g[i]) - g[next]);
      return t[i] + f * (static_cast<double>(t[next]) - t[i]);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> BeamWidthDeg(const std::vector<float>& thetaDeg,
                                   const std::vector<float>& gainDbi, double dropDb) {
  if (gainDbi.size() < 2) return std::nullopt;
  const size_t peak = PeakIndex(gainDbi);
  const double level = gainDbi[peak] - dropDb;
  const std::optional<double> right = Crossing(thetaDeg, gainDbi, peak, 1, level);
  std::optional<double> left = Crossing(thetaDeg, gainDbi, peak, -1, level);
  if (!left && thetaDeg.front() == 0) left = right ? std::optional<double>(-*right) : left;
  if (!left || !right) return std::nullopt;
  return *right - *left;
}

std::optional<double> FirstSidelobeDb(const std::vector<float>& gainDbi) {
  const size_t n = gainDbi.size();
  if (n < 3) return std::nullopt;
  const size_t peak = PeakIndex(gainDbi);
  // The main lobe ends at the first minimum on each side: it runs on while the gain does not
  // rise, so a flat top (or a flat stretch on the way down, as gains rounded to a few decimals
  // give) belongs to it, and so does the rest of a peak that lies off the axis.
  size_t high = peak;
  while (high + 1 < n && gainDbi[high + 1] <= gainDbi[high]) ++high;
  size_t low = peak;
  while (low > 0 && gainDbi[low - 1] <= gainDbi[low]) --low;
  std::optional<double> best;
  for (size_t i = 1; i + 1 < n; ++i) {
    if (i >= low && i <= high) continue;
    if (gainDbi[i] >= gainDbi[i - 1] && gainDbi[i] > gainDbi[i + 1]) {
      const double relative = static_cast<double>(gainDbi[i]) - gainDbi[peak];
      if (relative > LowestSidelobeDb && (!best || relative > *best)) best = relative;
    }
  }
  return best;
}

std::optional<double> FirstSidelobeEndDeg(const std::vector<float>& thetaDeg,
                                          const std::vector<float>& gainDbi) {
  const size_t n = std::min(thetaDeg.size(), gainDbi.size());
  size_t i = n == 0 ? 0 : PeakIndex(gainDbi);
  // Down the main lobe, up the sidelobe, down to its end.
  while (i + 1 < n && gainDbi[i + 1] <= gainDbi[i]) ++i;
  if (i + 1 >= n) return std::nullopt;
  while (i + 1 < n && gainDbi[i + 1] >= gainDbi[i]) ++i;
  while (i + 1 < n && gainDbi[i + 1] <= gainDbi[i]) ++i;
  if (i + 1 >= n) return std::nullopt;
  return thetaDeg[i];
}
