// SPDX-License-Identifier: GPL-2.0-or-later
// Bessel functions of the first kind of orders 0, 1 and 2, for the fields of round apertures.
#pragma once

struct BesselJ012 {
  double j0, j1, j2;
};

// J0(x), J1(x), J2(x) for x >= 0, to about 1e-15, by Miller's backward recurrence
// normalised with J0 + 2 (J2 + J4 + ...) = 1.
BesselJ012 Bessel012(double x);
