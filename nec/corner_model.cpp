// SPDX-License-Identifier: GPL-2.0-or-later
// The corner reflector: the dipole along z at S from the apex on the +x axis, fed at its
// middle segment, and each panel as rods parallel to it, at most a tenth of a wavelength
// apart, a rod at the apex and one at each edge. Rods so close act as a sheet for a wave
// polarised along them. Every wire is 0.003 wavelength in radius.
#include <algorithm>
#include <cmath>

#include "calc/maths.h"
#include "nec/designs.h"

namespace {

constexpr long double RodSpacingWavelengths = 0.1L;
constexpr long double WireWavelengths = 0.003L;
// The beam is along +x. E plane: the xz plane, theta 0..90 at phi 0 and at phi 180; H plane:
// the xy plane, phi 0..180 at theta 90. One-degree steps.
const NecPatternCut EPlaneFront = {0.0f, 1.0f, 91, 0.0f, 0.0f, 1};
const NecPatternCut EPlaneBack = {0.0f, 1.0f, 91, 180.0f, 0.0f, 1};
const NecPatternCut HPlane = {90.0f, 0.0f, 1, 0.0f, 1.0f, 181};

NecWire Rod(long double xM, long double yM, long double lengthM, long double radiusM,
            int segments) {
  return {{static_cast<float>(xM), static_cast<float>(yM), static_cast<float>(-lengthM / 2)},
          {static_cast<float>(xM), static_cast<float>(yM), static_cast<float>(lengthM / 2)},
          static_cast<float>(radiusM),
          segments};
}

}  // namespace

NecModel CornerModel(const CornerDesign& d, long double maxSegment) {
  const long double wavelengthM = NecWavelengthM(d.frequencyGhz);
  const long double radiusM = WireWavelengths * wavelengthM;
  const long double half = d.veeAngleDeg / 2.0L * Pi / 180.0L;
  NecModel model;
  model.title = "corner reflector, rods parallel to the dipole";
  model.fedWire = 1;
  const int dipoleSegments = NecSegments(d.dipoleLengthM, radiusM, wavelengthM, maxSegment, true);
  model.fedSegment = dipoleSegments / 2 + 1;
  model.wires.push_back(Rod(d.apexToDipoleM, 0, d.dipoleLengthM, radiusM, dipoleSegments));
  const int rodSegments = NecSegments(d.panelWidthM, radiusM, wavelengthM, maxSegment, false);
  model.wires.push_back(Rod(0, 0, d.panelWidthM, radiusM, rodSegments));
  const int rods = std::max(
      1,
      static_cast<int>(std::ceil(d.panelLengthM / (RodSpacingWavelengths * wavelengthM) - 1e-3L)));
  for (int side : {1, -1}) {
    for (int i = 1; i <= rods; ++i) {
      const long double r = static_cast<long double>(d.panelLengthM) * i / rods;
      model.wires.push_back(
          Rod(r * std::cos(half), side * r * std::sin(half), d.panelWidthM, radiusM, rodSegments));
    }
  }
  return model;
}

NecRun CornerRun(const CornerDesign& d) {
  return {static_cast<float>(d.frequencyGhz * 1000.0L),
          0.0f,
          0.0f,
          0,
          {EPlaneFront, EPlaneBack, HPlane},
          true};
}
