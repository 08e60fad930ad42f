// SPDX-License-Identifier: GPL-2.0-or-later
// Fault handling where the processor cannot trap (WebAssembly): arithmetic gives
// infinities and NaNs silently, so nothing is ever noted here; the program's explicit
// checks (PcCheckValues, PcRaiseFault) end the run instead. There are no signals either:
// a break comes only from the host (PcPressBreak).
#include "pc/fault_trap.h"

#if !PC_FP_TRAPS

namespace {

bool BreakRequested = false;

}  // namespace

volatile sig_atomic_t PcFaultNoted = 0;

void TrapsArm(TrapSession*) {}

void TrapsDisarm(const TrapSession&) {}

bool TakeTrappedFault(TrappedFault*) { return false; }

int TrapsMask() { return 0; }

void TrapsUnmask(int) {}

void CodeLocation(const void*, uint16_t* segment, uint16_t* offset) {
  *segment = 0;
  *offset = 0;
}

void NoteBreak() { BreakRequested = true; }

bool BreakNoted() { return BreakRequested; }

void ClearBreak() { BreakRequested = false; }

#endif
