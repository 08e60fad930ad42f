// SPDX-License-Identifier: GPL-2.0-or-later
// Run-time faults of the program's code: division by zero (200), floating-point overflow
// (205) and invalid operation (207) are trapped while the program runs; Ctrl+Break ends
// with 255. Host calls made from the emulated PC run with the traps masked.
#pragma once
#include <cstdint>

struct PcRunResult {
  int code = 0;             // the code given to PcEndRun, or the fault code
  bool hasLocation = false; // a fault: segment and offset name where it happened
  uint16_t segment = 0, offset = 0;
  bool stopped = false;     // the host stopped the run (PcStopRun)
};

// Runs body with the floating-point traps on; returns when body returns (code 0), ends the
// run with PcEndRun, faults, or the host stops it.
PcRunResult PcRunGuarded(void (*body)());
[[noreturn]] void PcEndRun(int code);
// Host side: abandon the run at once (no termination handler runs).
[[noreturn]] void PcStopRun();
// Makes a pending x87 exception (for example an overflow when storing into a float) fault now.
// Without traps it runs the host's value check instead.
void PcCheckFpu();
// Platforms without floating-point traps (WebAssembly): the build checks every division for
// a zero divisor and faults through PcRaiseFault, like a trap would (200, or 207 for 0/0),
// and a host names a check of the values the program has computed, run by PcCheckFpu: it
// gives 205 for an infinite value, 207 for one that is not a number, else 0.
[[noreturn]] void PcRaiseFault(int code);
void PcSetValueCheck(int (*check)());
// Ctrl+Break (and a terminal's SIGINT while a run is guarded) is only noted; the run ends
// with 255 at the program's next keyboard or DOS call, which call PcActOnBreak.
void PcRequestBreak();
bool PcBreakRequested();
void PcActOnBreak();
// A guarded run is in progress (PcEndRun and PcStopRun need one).
bool PcRunActive();
// No break pending (power-on state).
void FaultReset();

// Masks the traps while host or library code runs; restores them when it goes out of scope.
class PcTrapsOff {
 public:
  PcTrapsOff();
  ~PcTrapsOff();
  PcTrapsOff(const PcTrapsOff&) = delete;
  PcTrapsOff& operator=(const PcTrapsOff&) = delete;
 private:
  int saved_;
};
