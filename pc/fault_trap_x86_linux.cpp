// SPDX-License-Identifier: GPL-2.0-or-later
// Fault traps on x86-64 Linux: division by zero, overflow and invalid operation unmasked on
// the x87 and SSE units, and a SIGFPE handler that notes the fault and lets the code go on.
//
// The handler returns into the interrupted code with the traps masked in the state the
// kernel restores, so the faulting floating-point instruction runs again without trapping
// (what it leaves is never shown: the run ends at the next check); an integer division,
// which cannot be masked, is stepped over with a zero quotient and remainder. The fault's
// location is the faulting instruction's
// offset from the start of the executable's own image, split into a 16-bit segment
// (offset >> 16) and a 16-bit offset, so that the same build reports the same numbers for
// the same fault. A fault inside a shared library (outside the executable's code) is
// reported at 0:0.
#include "pc/fault_trap.h"

#if PC_FP_TRAPS

#include <ucontext.h>
#include <atomic>

extern "C" const char __executable_start;
extern "C" const char etext;

namespace {

// The FE_ values are also the x87 control word's mask bits for these exceptions.
constexpr int Traps = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;
// x87 status word: the exception flags, stack fault, error summary and busy bits.
constexpr unsigned X87StatusFaultBits = 0x80FF;
// MXCSR: the exception flags in bits 0-5, the mask of each seven bits above its flag.
constexpr unsigned MxcsrFlagBits = 0x3F;
constexpr int MxcsrMaskShift = 7;

volatile sig_atomic_t BreakRequested = 0;
TrappedFault Noted;

int FaultCode(int siCode) {
  switch (siCode) {
    case FPE_INTDIV:
    case FPE_INTOVF:
    case FPE_FLTDIV: return FaultDivideByZero;
    case FPE_FLTOVF: return FaultOverflow;
    default: return FaultInvalidOperation;
  }
}

bool IsLegacyPrefix(uint8_t byte) {
  switch (byte) {
    case 0x66:
    case 0x67:
    case 0xF0:
    case 0xF2:
    case 0xF3:
    case 0x26:
    case 0x2E:
    case 0x36:
    case 0x3E:
    case 0x64:
    case 0x65: return true;
    default: return false;
  }
}

struct Division {
  int length = 0;  // bytes of the instruction; 0: not a DIV or IDIV
  int operandBits = 0;
};

// Decodes DIV or IDIV (F6/F7 with ModRM reg 6 or 7): prefixes, REX, opcode, ModRM, SIB
// and displacement; the instruction has no immediate.
Division DecodeDivision(const uint8_t* code) {
  Division division;
  int i = 0;
  bool operandSize16 = false;
  while (i < 14 && IsLegacyPrefix(code[i])) operandSize16 = code[i++] == 0x66 || operandSize16;
  bool rexW = false;
  if ((code[i] & 0xF0) == 0x40) rexW = (code[i++] & 0x08) != 0;
  const uint8_t opcode = code[i++];
  if (opcode != 0xF6 && opcode != 0xF7) return division;
  const uint8_t modrm = code[i++];
  const int reg = (modrm >> 3) & 7, mod = modrm >> 6, rm = modrm & 7;
  if (reg != 6 && reg != 7) return division;
  if (mod != 3 && rm == 4) {
    const uint8_t sib = code[i++];
    if (mod == 0 && (sib & 7) == 5) i += 4;  // no base: a 32-bit displacement
  }
  if (mod == 0 && rm == 5) i += 4;  // RIP-relative
  if (mod == 1) i += 1;
  if (mod == 2) i += 4;
  division.length = i;
  division.operandBits = opcode == 0xF6 ? 8 : rexW ? 64 : operandSize16 ? 16 : 32;
  return division;
}

// Steps over the division with a zero result; false if the instruction is not one.
bool StepOverDivision(mcontext_t* machine) {
  greg_t& ip = machine->gregs[REG_RIP];
  const Division division = DecodeDivision(reinterpret_cast<const uint8_t*>(ip));
  if (division.length == 0) return false;
  ip += division.length;
  greg_t& ax = machine->gregs[REG_RAX];
  greg_t& dx = machine->gregs[REG_RDX];
  switch (division.operandBits) {
    case 8:  // AL quotient, AH remainder
      ax &= ~greg_t{0xFFFF};
      break;
    case 16:
      ax &= ~greg_t{0xFFFF};
      dx &= ~greg_t{0xFFFF};
      break;
    default: ax = 0; dx = 0;
  }
  return true;
}

// The interrupted code resumes with the traps masked and no flag or pending x87 exception.
void MaskTrapsOnReturn(mcontext_t* machine) {
  _libc_fpstate* fpu = machine->fpregs;
  fpu->cwd = static_cast<uint16_t>(fpu->cwd | Traps);
  fpu->swd = static_cast<uint16_t>(fpu->swd & ~X87StatusFaultBits);
  fpu->mxcsr = (fpu->mxcsr | Traps << MxcsrMaskShift) & ~MxcsrFlagBits;
}

void OnFpe(int, siginfo_t* info, void* context) {
  mcontext_t* machine = &static_cast<ucontext_t*>(context)->uc_mcontext;
  if (PcFaultNoted == 0) {
    Noted.code = FaultCode(info->si_code);
    CodeLocation(info->si_addr, &Noted.segment, &Noted.offset);
    std::atomic_signal_fence(std::memory_order_release);
    PcFaultNoted = 1;
  }
  const bool integer = info->si_code == FPE_INTDIV || info->si_code == FPE_INTOVF;
  if (integer ? !StepOverDivision(machine) : machine->fpregs == nullptr) {
    signal(SIGFPE, SIG_DFL);  // cannot go on: the fault recurs and ends the process
    return;
  }
  if (!integer) MaskTrapsOnReturn(machine);
}

void OnInterrupt(int) { BreakRequested = 1; }

}  // namespace

volatile sig_atomic_t PcFaultNoted = 0;

void TrapsArm(TrapSession* session) {
  fegetenv(&session->environment);
  struct sigaction fpe = {}, interrupt = {};
  fpe.sa_sigaction = OnFpe;
  fpe.sa_flags = SA_SIGINFO;
  sigemptyset(&fpe.sa_mask);
  sigaction(SIGFPE, &fpe, &session->fpe);
  // A host that takes SIGINT itself (the headless runner ends a run with it) keeps it.
  sigaction(SIGINT, nullptr, &session->interrupt);
  if (session->interrupt.sa_handler == SIG_DFL) {
    interrupt.sa_handler = OnInterrupt;
    sigemptyset(&interrupt.sa_mask);
    sigaction(SIGINT, &interrupt, nullptr);
  }
  PcFaultNoted = 0;
  feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(Traps);
}

void TrapsDisarm(const TrapSession& session) {
  // An x87 instruction that faulted left its operands on the register stack, which no
  // code will pop now; no x87 register holds a value across a call, so all are emptied.
  __asm__ __volatile__("fninit" ::: "memory");
  fedisableexcept(FE_ALL_EXCEPT);
  feclearexcept(FE_ALL_EXCEPT);
  fesetenv(&session.environment);
  PcFaultNoted = 0;
  sigaction(SIGFPE, &session.fpe, nullptr);
  sigaction(SIGINT, &session.interrupt, nullptr);
}

bool TakeTrappedFault(TrappedFault* fault) {
  if (PcFaultNoted == 0) return false;
  std::atomic_signal_fence(std::memory_order_acquire);
  *fault = Noted;
  PcFaultNoted = 0;
  return true;
}

// Flags raised by host code while the traps are masked are dropped, so that unmasking
// them again cannot fault on something the program did not do.
int TrapsMask() {
  const int saved = fegetexcept();
  if (saved != 0) fedisableexcept(FE_ALL_EXCEPT);
  return saved;
}

void TrapsUnmask(int saved) {
  if (saved == 0) return;
  feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(saved);
}

void CodeLocation(const void* address, uint16_t* segment, uint16_t* offset) {
  const auto at = reinterpret_cast<uintptr_t>(address);
  const auto start = reinterpret_cast<uintptr_t>(&__executable_start);
  const auto end = reinterpret_cast<uintptr_t>(&etext);
  const uintptr_t image = at >= start && at < end ? at - start : 0;
  *segment = static_cast<uint16_t>(image >> 16);
  *offset = static_cast<uint16_t>(image);
}

void NoteBreak() { BreakRequested = 1; }

bool BreakNoted() { return BreakRequested != 0; }

void ClearBreak() { BreakRequested = 0; }

#endif
