// SPDX-License-Identifier: GPL-2.0-or-later
// The figures read off a principal plane's pattern: gains in dBi at angles in degrees, the
// angles rising.
#pragma once
#include <optional>
#include <vector>

// The full width between the two points where the gain is dropDb below the plane's peak,
// found by linear interpolation in dB between samples. A plane that begins at 0 (the axis)
// is one half of a cut through the axis, and the other half is its mirror image. Empty when
// the gain does not fall that far.
std::optional<double> BeamWidthDeg(const std::vector<float>& thetaDeg,
                                   const std::vector<float>& gainDbi, double dropDb);

// The highest local maximum outside the main lobe (which ends at the first minimum on either
// side of the peak, where the gain begins to rise again), relative to the peak; empty where
// none rises above -60 dB.
std::optional<double> FirstSidelobeDb(const std::vector<float>& gainDbi);

// The angle where the first sidelobe beyond the main lobe ends: the first minimum after the
// first maximum outside the main lobe (for the Airy pattern its second null). Empty where the
// plane has no such lobe.
std::optional<double> FirstSidelobeEndDeg(const std::vector<float>& thetaDeg,
                                          const std::vector<float>& gainDbi);

// Only sidelobes above this are reported.
constexpr double LowestSidelobeDb = -60;
