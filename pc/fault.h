// SPDX-License-Identifier: GPL-2.0-or-later
// Run-time faults of the program's code: division by zero (200), floating-point overflow
// (205) and invalid operation (207) are noted while the program runs and end the run at
// the program's next check (PcCheckFpu, or any call of the emulated PC); Ctrl+Break ends
// with 255 at the next keyboard or DOS call. Host calls made from the emulated PC run with
// the traps masked.
#pragma once
#include <csignal>
#include <cstdint>

// The processor traps arithmetic faults (x86-64 Linux). Where it cannot (a WebAssembly
// build), arithmetic gives infinities and NaNs silently, and the program's explicit checks
// (PcCheckValues, PcRaiseFault) find the same faults. VELDRAN_NO_FP_TRAPS builds the
// trap-less variant on any machine.
#if defined(__linux__) && defined(__x86_64__) && !defined(VELDRAN_NO_FP_TRAPS)
#define PC_FP_TRAPS 1
#else
#define PC_FP_TRAPS 0
#endif

// The codes of the faults the run-time names, and of a user break.
constexpr int FaultDivideByZero = 200;
constexpr int FaultOverflow = 205;
constexpr int FaultInvalidOperation = 207;
constexpr int BreakCode = 255;

struct PcRunResult {
  int code = 0;              // the code given to PcEndRun, or the fault code
  bool hasLocation = false;  // a fault: segment and offset name where it happened
  uint16_t segment = 0, offset = 0;
  bool stopped = false;  // the host stopped the run (PcStopRun)
};

// Runs body with the floating-point traps on; returns when body returns (code 0), ends the
// run with PcEndRun, faults, or the host stops it. Every frame between is left normally
// (its destructors run).
PcRunResult PcRunGuarded(void (*body)());
[[noreturn]] void PcEndRun(int code);
// Host side: abandon the run at once (no termination handler runs).
[[noreturn]] void PcStopRun();
// Ends the run with a fault found by an explicit check (one of the codes above), reported at the
// code that calls this where the platform can name it.
[[noreturn]] void PcRaiseFault(int code);
// Ends the run now if a fault has happened: a pending x87 exception (for example an
// overflow when storing into a float) is raised first. Called where a report must not be
// late, before results are shown, and at the entry of every service of the emulated PC
// that acts (so it is inline: video memory writes call it for every byte).
inline void PcCheckFpu();
// PcCheckFpu, and then: an infinity among values is an overflow (205), a NaN an invalid
// operation (207). Where the processor traps, neither can be there without a fault noted
// first; elsewhere this is how the fault is found.
void PcCheckValues(const float* values, int count);
// Ctrl+Break (and a terminal's SIGINT while a run is guarded, where the host leaves it to the
// run) is only noted; the run ends with 255 at the program's next keyboard or DOS call,
// which call PcActOnFaultOrBreak.
void PcRequestBreak();
bool PcBreakRequested();
// Ends the run for a fault noted (as PcCheckFpu) or else for a break requested.
void PcActOnFaultOrBreak();
// A guarded run is in progress (PcEndRun and PcStopRun need one).
bool PcRunActive();
// No break pending (power-on state).
void FaultReset();

// Set by the platform half (fault_trap_*.cpp) when a trapped fault has been noted and not
// yet acted on; never where the processor cannot trap. PcCheckFpu reads it.
extern volatile std::sig_atomic_t PcFaultNoted;
[[noreturn]] void PcActOnNotedFault();

inline void PcCheckFpu() {
#if PC_FP_TRAPS
  __asm__ __volatile__("fwait" ::: "memory");
#endif
  if (PcFaultNoted != 0) PcActOnNotedFault();
}

// Masks the traps while host or library code runs; restores them when it goes out of scope.
// Entering it first acts on a fault noted (as PcCheckFpu), so that the host never sees a
// run that has faulted.
class PcTrapsOff {
 public:
  PcTrapsOff();
  ~PcTrapsOff();
  PcTrapsOff(const PcTrapsOff&) = delete;
  PcTrapsOff& operator=(const PcTrapsOff&) = delete;

 private:
  int saved_;
};
