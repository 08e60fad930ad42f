// SPDX-License-Identifier: GPL-2.0-or-later
// How a run of the program ends: returning, PcEndRun, a host's PcStopRun, a break, or an
// arithmetic fault.
//
// Every ending is a C++ exception of a type private to this file, thrown from ordinary
// code and caught only in PcRunGuarded, so each frame of the program between is left
// through its destructors: nothing the program held is lost or leaked, and nothing jumps
// past a C++ object.
//
// An arithmetic fault arrives as SIGFPE, and a signal handler can neither throw (the
// faulting instruction need not be one the unwinder can leave from: x87 reports a fault at
// the next x87 instruction, which the compiler's tables do not cover, and clang makes no
// such tables at all) nor jump out (the frames between hold strings). So the handler only
// notes the first fault with its code and location, lets the interrupted code go on with
// the traps masked (past an integer division, with a zero result), and the run ends at the
// program's next check: PcCheckFpu where results are about to be shown, and every call of
// the emulated PC (every host call passes PcTrapsOff, which checks first), before anything
// of the faulted computation can reach the screen, a file or the host. This is the same
// point at which a platform without traps finds the fault by its explicit checks, so both
// report the same code at the same moment; the location is where the fault happened.
#include "pc/fault.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "pc/fault_trap.h"

namespace {

// Thrown to end a run. Nothing in the program catches every exception, so only the
// PcRunGuarded of the run stops it.
struct RunEnded {};

struct RunFrame {
  PcRunResult result;
  RunFrame* outer = nullptr;
};

RunFrame* CurrentRun = nullptr;

[[noreturn]] void EndRun(const PcRunResult& result, const char* what) {
  if (CurrentRun == nullptr) {
    std::fprintf(stderr, "%s outside a guarded run\n", what);
    std::abort();
  }
  CurrentRun->result = result;
  throw RunEnded{};
}

[[noreturn]] void EndWithFault(int code, uint16_t segment, uint16_t offset) {
  PcRunResult result;
  result.code = code;
  result.hasLocation = true;
  result.segment = segment;
  result.offset = offset;
  EndRun(result, "a fault");
}

// A fault found by a check is reported at the code that asked for the check.
[[noreturn]] void RaiseFaultAt(int code, const void* address) {
  uint16_t segment = 0, offset = 0;
  CodeLocation(address, &segment, &offset);
  EndWithFault(code, segment, offset);
}

}  // namespace

// Where the processor cannot trap (WebAssembly) a return address is no location the report
// could name, and asking for one there needs the runtime's help.
#if PC_FP_TRAPS
#define CallerAddress() __builtin_return_address(0)
#else
#define CallerAddress() nullptr
#endif

PcRunResult PcRunGuarded(void (*body)()) {
  PcCheckFpu();  // a fault of an enclosing run is its own, not this run's
  RunFrame frame;
  frame.outer = CurrentRun;
  TrapSession session;
  TrapsArm(&session);
  CurrentRun = &frame;
  try {
    body();
    PcCheckFpu();
  } catch (const RunEnded&) {
  }
  TrapsDisarm(session);
  CurrentRun = frame.outer;
  return frame.result;
}

void PcEndRun(int code) {
  PcCheckFpu();  // the fault came first
  PcRunResult result;
  result.code = code;
  EndRun(result, "PcEndRun");
}

void PcStopRun() {
  PcRunResult result;
  result.stopped = true;
  EndRun(result, "PcStopRun");
}

void PcRaiseFault(int code) { RaiseFaultAt(code, CallerAddress()); }

void PcActOnNotedFault() {
  TrappedFault fault;
  // PcCheckFpu calls this only with a fault noted, so there is always one to take.
  (void)TakeTrappedFault(&fault);
  EndWithFault(fault.code, fault.segment, fault.offset);
}

void PcCheckValues(const float* values, int count) {
  PcCheckFpu();
  for (int i = 0; i < count; ++i) {
    if (std::isinf(values[i])) RaiseFaultAt(FaultOverflow, CallerAddress());
    if (std::isnan(values[i])) RaiseFaultAt(FaultInvalidOperation, CallerAddress());
  }
}

void PcRequestBreak() { NoteBreak(); }

bool PcBreakRequested() { return BreakNoted(); }

void PcActOnFaultOrBreak() {
  PcCheckFpu();
  if (!BreakNoted() || CurrentRun == nullptr) return;
  ClearBreak();
  PcEndRun(BreakCode);
}

bool PcRunActive() { return CurrentRun != nullptr; }

void FaultReset() { ClearBreak(); }

PcTrapsOff::PcTrapsOff() {
  PcCheckFpu();
  saved_ = TrapsMask();
}

PcTrapsOff::~PcTrapsOff() { TrapsUnmask(saved_); }
