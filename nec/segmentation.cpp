// SPDX-License-Identifier: GPL-2.0-or-later
#include "nec/segmentation.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns wire lengths into segment counts and appends wires whose segments grow along their length.
// NecSegments weighs a wavelength limit against a radius limit, and the radius limit wins where
// they conflict. AddTaperedWire takes its segment lengths from the caller and checks neither limit
// itself.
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
  // An even count goes up by one if the radius limit allows, else down: with most = 4, n = 4
  // becomes 3. An even n is at least 2, so this cannot reach zero.
  if (odd && n % 2 == 0) n = n + 1 <= most ? n + 1 : n - 1;
  return n;
}

long double NecWavelengthM(long double frequencyGhz) {
  return SpeedOfLightMPerS / (frequencyGhz * 1e9L);
}

void AddTaperedWire(NecPoint from, NecPoint to, float radiusM, long double firstM,
                    long double longestM, std::vector<NecWire>* wires) {
  const long double dx = to.xM - from.xM, dy = to.yM - from.yM, dz = to.zM - from.zM;
  const long double length = std::sqrt(dx * dx + dy * dy + dz * dz);
  auto at = [&](long double t) {
    return NecPoint{static_cast<float>(from.xM + dx * t), static_cast<float>(from.yM + dy * t),
                    static_cast<float>(from.zM + dz * t)};
  };
  long double done = 0, piece = firstM;
  NecPoint start = from;
  // Length 10, firstM 1 and longestM 4 give pieces of 1 and 2, then the remaining 7 in two
  // segments of 3.5.
  while (piece < longestM && done + 2 * piece < length) {
    const NecPoint end = at((done + piece) / length);
    wires->push_back({start, end, radiusM, 1});
    start = end;
    done += piece;
    piece *= 2;
  }
  const int n = std::max(1, static_cast<int>(std::ceil((length - done) / longestM - 1e-9L)));
  wires->push_back({start, to, radiusM, n});
}
