// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzz target: any bytes as nec2c's output of a small run (a dipole: two frequencies of a
// sweep, then the design frequency and one cut of 19 points; the seed is nec2c's own). The
// reader may refuse it; what it takes must be the run's: one impedance per frequency at the
// frequencies asked for, the cut's points at its angles, every number finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "nec/output.h"
#include "nec/polarisation.h"

namespace {

const NecRun Run = {1000.0f, 900.0f, 100.0f, 2, {{0.0f, 10.0f, 19, 0.0f, 0.0f, 1}}};
const float Frequencies[3] = {900.0f, 1000.0f, 1000.0f};

bool Finite(float v) { return std::isfinite(v); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Expected<NecOutput> parsed = ParseNecOutput(text, Run);
  if (parsed.IsFailed()) {
    if (parsed.Message().empty()) FuzzFailure("a failure that says nothing");
    return 0;
  }
  const NecOutput& out = parsed.Value();
  if (out.impedances.size() != 3 || out.pattern.size() != 19) FuzzFailure("counts not the run's");
  for (size_t i = 0; i < 3; ++i) {
    const NecImpedance& z = out.impedances[i];
    if (std::fabs(z.frequencyMhz - Frequencies[i]) > 1.0f) FuzzFailure("a frequency not asked for");
    if (!Finite(z.resistanceOhm) || !Finite(z.reactanceOhm)) FuzzFailure("an impedance not finite");
  }
  for (size_t i = 0; i < 19; ++i) {
    const NecPatternPoint& p = out.pattern[i];
    if (std::fabs(p.thetaDeg - 10.0f * i) > 0.011f) FuzzFailure("an angle not asked for");
    const CircularGains g = CircularGainsOf(p);
    if (!Finite(p.totalGainDbi) || !Finite(g.rightDbi) || !Finite(g.leftDbi) ||
        !Finite(AxialRatioDb(p))) {
      FuzzFailure("a gain not finite at theta " + std::to_string(p.thetaDeg));
    }
  }
  return 0;
}
