// SPDX-License-Identifier: GPL-2.0-or-later
// Traps of the program's arithmetic faults.
//
// While PcRunGuarded runs the program, division by zero, overflow and invalid operation
// are unmasked (x87 and SSE) and a SIGFPE handler turns the fault into a jump back to
// PcRunGuarded with the run-time fault code. An x87 exception is only raised at the next
// x87 instruction that waits, so PcCheckFpu issues one where a report must not be late.
//
// The fault location: the faulting instruction's offset from the start of the
// executable's own image, split into a 16-bit segment (offset >> 16) and a 16-bit offset,
// so that the same build reports the same numbers for the same fault. A fault inside a
// shared library (outside the executable's code) is reported at 0:0.
#include "pc/fault.h"

#include <csetjmp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fenv.h>

#ifdef __EMSCRIPTEN__
// WebAssembly has neither floating-point traps nor exception flags.
#define VELDRAN_FPU_TRAPS 0
#else
#define VELDRAN_FPU_TRAPS 1
extern "C" const char __executable_start;
extern "C" const char etext;
#endif

namespace {

#if VELDRAN_FPU_TRAPS
constexpr int Traps = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;
#endif

struct RunFrame {
  sigjmp_buf jump;
  PcRunResult result;
  RunFrame* outer = nullptr;
};

RunFrame* CurrentRun = nullptr;
volatile sig_atomic_t BreakRequested = 0;
int (*ValueCheck)() = nullptr;

#if VELDRAN_FPU_TRAPS
int FaultCode(int siCode) {
  switch (siCode) {
    case FPE_INTDIV:
    case FPE_FLTDIV:
      return 200;
    case FPE_FLTOVF:
      return 205;
    default:
      return 207;
  }
}

void OnFpe(int, siginfo_t* info, void*) {
  RunFrame* frame = CurrentRun;
  if (frame == nullptr) {
    signal(SIGFPE, SIG_DFL);
    return;
  }
  frame->result.code = FaultCode(info->si_code);
  frame->result.hasLocation = true;
  auto address = reinterpret_cast<uintptr_t>(info->si_addr);
  auto start = reinterpret_cast<uintptr_t>(&__executable_start);
  auto end = reinterpret_cast<uintptr_t>(&etext);
  uintptr_t offset = address >= start && address < end ? address - start : 0;
  frame->result.segment = static_cast<uint16_t>(offset >> 16);
  frame->result.offset = static_cast<uint16_t>(offset);
  siglongjmp(frame->jump, 1);
}
#endif

void OnInterrupt(int) { BreakRequested = 1; }

[[noreturn]] void JumpBack(RunFrame* frame, const char* what) {
  if (frame == nullptr) {
    std::fprintf(stderr, "%s outside a guarded run\n", what);
    std::abort();
  }
  siglongjmp(frame->jump, 1);
}

}  // namespace

PcRunResult PcRunGuarded(void (*body)()) {
  RunFrame frame;
  frame.outer = CurrentRun;
  fenv_t savedEnvironment;
  fegetenv(&savedEnvironment);

  struct sigaction interrupt = {}, oldInterrupt = {};
#if VELDRAN_FPU_TRAPS
  struct sigaction fpe = {}, oldFpe = {};
  fpe.sa_sigaction = OnFpe;
  fpe.sa_flags = SA_SIGINFO;
  sigemptyset(&fpe.sa_mask);
  sigaction(SIGFPE, &fpe, &oldFpe);
#endif
  interrupt.sa_handler = OnInterrupt;
  sigemptyset(&interrupt.sa_mask);
  sigaction(SIGINT, &interrupt, &oldInterrupt);

  CurrentRun = &frame;
  if (sigsetjmp(frame.jump, 1) == 0) {
#if VELDRAN_FPU_TRAPS
    feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(Traps);
#endif
    body();
    PcCheckFpu();
#if VELDRAN_FPU_TRAPS
    fedisableexcept(FE_ALL_EXCEPT);
#endif
  }
  // The handler ran on a fresh FPU state, so nothing is pending when the environment
  // of the caller is put back.
  fesetenv(&savedEnvironment);
  CurrentRun = frame.outer;
#if VELDRAN_FPU_TRAPS
  sigaction(SIGFPE, &oldFpe, nullptr);
#endif
  sigaction(SIGINT, &oldInterrupt, nullptr);
  return frame.result;
}

void PcEndRun(int code) {
  if (CurrentRun != nullptr) {
    CurrentRun->result = PcRunResult{};
    CurrentRun->result.code = code;
  }
  JumpBack(CurrentRun, "PcEndRun");
}

void PcStopRun() {
  if (CurrentRun != nullptr) {
    CurrentRun->result = PcRunResult{};
    CurrentRun->result.stopped = true;
  }
  JumpBack(CurrentRun, "PcStopRun");
}

void PcCheckFpu() {
#if VELDRAN_FPU_TRAPS
  __asm__ __volatile__("fwait" ::: "memory");
#else
  if (ValueCheck == nullptr || CurrentRun == nullptr) return;
  if (int code = ValueCheck()) PcRaiseFault(code);
#endif
}

// A fault found by a check rather than a trap has no instruction address: its location is
// 0:0, as for a fault outside the program's own code.
void PcRaiseFault(int code) {
  if (CurrentRun != nullptr) {
    CurrentRun->result = PcRunResult{};
    CurrentRun->result.code = code;
    CurrentRun->result.hasLocation = true;
  }
  JumpBack(CurrentRun, "PcRaiseFault");
}

void PcSetValueCheck(int (*check)()) { ValueCheck = check; }

#if !VELDRAN_FPU_TRAPS
// The division checks the compiler inserts (-fsanitize=integer-divide-by-zero and
// float-divide-by-zero) call these with the operands. A floating dividend that is zero or
// not a number makes 0/0, an invalid operation; any other a division by zero.
namespace {

struct TypeDescriptor {
  uint16_t kind;  // 0 integer, 1 floating point
  uint16_t bits;  // of a floating-point type
};
struct SourceLocation {
  const char* file;
  uint32_t line, column;
};
struct DivisionData {
  SourceLocation location;
  const TypeDescriptor* type;
};

bool ZeroOrNan(const TypeDescriptor* type, uintptr_t value) {
  if (type->bits <= sizeof value * 8) {
    float f;
    uint32_t bits = static_cast<uint32_t>(value);
    std::memcpy(&f, &bits, sizeof f);
    return !(f != 0);
  }
  if (type->bits == 64) return !(*reinterpret_cast<const double*>(value) != 0);
  return !(*reinterpret_cast<const long double*>(value) != 0);
}

[[noreturn]] void DivisionFault(const DivisionData* data, uintptr_t dividend) {
  bool invalid = data->type->kind == 1 && ZeroOrNan(data->type, dividend);
  PcRaiseFault(invalid ? 207 : 200);
}

}  // namespace

extern "C" void __ubsan_handle_divrem_overflow(const DivisionData* data, uintptr_t lhs, uintptr_t) {
  DivisionFault(data, lhs);
}
extern "C" void __ubsan_handle_divrem_overflow_abort(const DivisionData* data, uintptr_t lhs,
                                                     uintptr_t) {
  DivisionFault(data, lhs);
}
#endif

void PcRequestBreak() { BreakRequested = 1; }

bool PcBreakRequested() { return BreakRequested != 0; }

void PcActOnBreak() {
  if (BreakRequested == 0 || CurrentRun == nullptr) return;
  BreakRequested = 0;
  PcEndRun(255);
}

bool PcRunActive() { return CurrentRun != nullptr; }

void FaultReset() { BreakRequested = 0; }

// Flags raised by host code while the traps are masked are dropped, so that unmasking
// them again cannot fault on something the program did not do.
#if VELDRAN_FPU_TRAPS
PcTrapsOff::PcTrapsOff() : saved_(fegetexcept()) {
  if (saved_ != 0) fedisableexcept(FE_ALL_EXCEPT);
}

PcTrapsOff::~PcTrapsOff() {
  if (saved_ == 0) return;
  feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(saved_);
}
#else
PcTrapsOff::PcTrapsOff() : saved_(0) {}

PcTrapsOff::~PcTrapsOff() { (void)saved_; }
#endif
