// SPDX-License-Identifier: GPL-2.0-or-later
#include "radiation/bessel.h"

#include <cmath>

BesselJ012 Bessel012(double x) {
  if (x == 0) return {1, 0, 0};
  // Start well above the order where J_n(x) has died away; even, so that the sum of the
  // even orders ends on the start.
  int top = 2 * static_cast<int>((x + 16 + std::sqrt(40 * x)) / 2);
  double above = 0, here = 1e-30, evenSum = 0;
  double j0 = 0, j1 = 0, j2 = 0;
  for (int n = top; n > 0; --n) {
    const double below = 2 * n / x * here - above;
    above = here;
    here = below;
    // `here` is now J_{n-1}, `above` J_n (unnormalised).
    if (n - 1 == 2) j2 = here;
    if (n - 1 == 1) j1 = here;
    if ((n - 1) % 2 == 0 && n - 1 > 0) evenSum += here;
    if (std::fabs(here) > 1e250) {  // rescale before the numbers overflow
      above *= 1e-250, here *= 1e-250, evenSum *= 1e-250, j1 *= 1e-250, j2 *= 1e-250;
    }
  }
  j0 = here;
  const double norm = j0 + 2 * evenSum;
  return {j0 / norm, j1 / norm, j2 / norm};
}
