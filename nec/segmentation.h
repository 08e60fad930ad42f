// SPDX-License-Identifier: GPL-2.0-or-later
// How finely a wire is cut, by the method's own guidance: no segment longer than a tenth of
// the shortest wavelength of the run, and, where the wire is long enough for it, none
// shorter than eight radii, below which the thin-wire kernel loses its accuracy of about a
// percent. A shorter wire is one segment.
#pragma once

// The free-space wavelength in metres.
long double NecWavelengthM(long double frequencyGhz);

// The largest segment, in wavelengths of the highest frequency simulated.
constexpr long double NecMaxSegmentWavelengths = 0.1L;

// maxSegmentWavelengths is NecMaxSegmentWavelengths but where a finer cut is wanted (to see
// that the results have settled). odd: an odd count, so that a centre feed has a segment
// of its own.
int NecSegments(long double lengthM, long double radiusM, long double shortestWavelengthM,
                long double maxSegmentWavelengths, bool odd);
