// SPDX-License-Identifier: GPL-2.0-or-later
// How finely a wire is cut, by the method's own guidance: no segment longer than a tenth of
// the shortest wavelength of the run, and, where the wire is long enough for it, none
// shorter than eight radii, below which the thin-wire kernel loses its accuracy of about a
// percent. A shorter wire is one segment.
#pragma once
#include <vector>

#include "nec/wire_model.h"

// The free-space wavelength in metres.
long double NecWavelengthM(long double frequencyGhz);

// The largest segment, in wavelengths of the highest frequency simulated.
constexpr long double NecMaxSegmentWavelengths = 0.1L;

// maxSegmentWavelengths is NecMaxSegmentWavelengths but where a finer cut is wanted (to see
// that the results have settled). odd: an odd count, so that a centre feed has a segment
// of its own.
int NecSegments(long double lengthM, long double radiusM, long double shortestWavelengthM,
                long double maxSegmentWavelengths, bool odd);

// A wire cut finer towards its start, where it meets a short feed segment, so that no
// segment is more than twice its neighbour: pieces of firstM, 2 firstM, 4 firstM, ... (one
// segment each) while they are shorter than longestM, then the rest in segments of at most
// longestM.
void AddTaperedWire(NecPoint from, NecPoint to, float radiusM, long double firstM,
                    long double longestM, std::vector<NecWire>* wires);
