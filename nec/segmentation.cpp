// SPDX-License-Identifier: GPL-2.0-or-later
#include "nec/segmentation.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long double ShortestSegmentRadii = 8.0L;
constexpr long double SpeedOfLightMPerS = 299792458.0L;

}  // namespace

int NecSegments(long double lengthM, long double radiusM, long double shortestWavelengthM,
                long double maxSegmentWavelengths, bool odd) {
  const long double longest = maxSegmentWavelengths * shortestWavelengthM;
  // A length of a whole number of segments (within rounding) is cut into that many.
  int n = std::max(1, static_cast<int>(std::ceil(lengthM / longest - 1e-9L)));
  const int most = std::max(1, static_cast<int>(lengthM / (ShortestSegmentRadii * radiusM)));
  n = std::min(n, most);
  if (odd && n % 2 == 0) n = n + 1 <= most ? n + 1 : n - 1;
  return n;
}

long double NecWavelengthM(long double frequencyGhz) {
  return SpeedOfLightMPerS / (frequencyGhz * 1e9L);
}
