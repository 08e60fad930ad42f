// SPDX-License-Identifier: GPL-2.0-or-later
// The processor's side of fault handling, one file per platform variant (fault_trap_*.cpp):
// arming the traps for a run, noting a trapped fault, and the break flag that a terminal's
// interrupt sets. Only pc/fault.cpp uses it.
#pragma once
#include <cstdint>

#include "pc/fault.h"

#if PC_FP_TRAPS
#include <fenv.h>
#include <csignal>
#endif

// What a run's arming replaced, given back when the run ends.
struct TrapSession {
#if PC_FP_TRAPS
  fenv_t environment;
  struct sigaction fpe, interrupt;
#endif
};

struct TrappedFault {
  int code = 0;
  uint16_t segment = 0, offset = 0;
};

// Unmasks division by zero, overflow and invalid operation and takes SIGFPE and, unless the
// host has a handler of its own for it, SIGINT, with nothing noted.
void TrapsArm(TrapSession* session);
// Puts back the floating-point environment and the handlers of before; drops a fault noted.
void TrapsDisarm(const TrapSession& session);
// The first fault trapped since the run was armed or the last take (PcFaultNoted says
// whether there is one); false if none.
[[nodiscard]] bool TakeTrappedFault(TrappedFault* fault);
// Masks the traps and returns those that were on; TrapsUnmask turns them on again with
// the flags raised meanwhile dropped.
int TrapsMask();
void TrapsUnmask(int saved);
// The executable's address as the run-time report names it (0:0 where it cannot).
void CodeLocation(const void* address, uint16_t* segment, uint16_t* offset);

// The break flag; a terminal's interrupt during a run sets it too.
void NoteBreak();
bool BreakNoted();
void ClearBreak();
