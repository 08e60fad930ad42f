// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/web/web_faults.h"

#include <cmath>

#include "calc/params.h"

namespace {

int FaultOf(float value) {
  if (std::isnan(value)) return 207;
  if (std::isinf(value)) return 205;
  return 0;
}

}  // namespace

int CheckComputedValues() {
  // Every value a page shows is one of these, or derived from the wavelength.
  for (float value : ParamValue) {
    if (int code = FaultOf(value)) return code;
  }
  if (int code = FaultOf(Wavelength)) return code;
  return FaultOf(WavelengthMm);
}
