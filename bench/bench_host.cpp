// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/bench_host.h"

namespace {

// Gives the emulated PC one shared, unchanging source of time, so clock-dependent work gets the
// same input in every pass.
class StillHost : public PcHost {
 public:
  uint32_t Ticks() override { return 0; }
  PcDateTime Now() override { return PcDateTime{2024, 1, 1, 1, 12, 0, 0, 0}; }
  void Idle(bool, uint16_t) override {}
};

}  // namespace

PcHost* BenchHost() {
  static StillHost host;
  return &host;
}
