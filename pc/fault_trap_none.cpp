// SPDX-License-Identifier: GPL-2.0-or-later
// Fault handling where the processor cannot trap (WebAssembly): arithmetic gives
// infinities and NaNs silently, so nothing is ever noted here; the program's explicit
// checks (PcCheckValues, PcRaiseFault) end the run instead. There are no signals either:
// a break comes only from the host (PcPressBreak).
#include "pc/fault_trap.h"

#include <cstdint>
#include <cstring>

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

// The division checks the compiler inserts in the WebAssembly build
// (-fsanitize=integer-divide-by-zero,float-divide-by-zero) call these with the operands, in
// place of the trap: a floating dividend that is zero or not a number makes 0/0, an invalid
// operation (207); any other, and every integer one, a division by zero (200).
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
  PcRaiseFault(data->type->kind == 1 && ZeroOrNan(data->type, dividend) ? FaultInvalidOperation
                                                                        : FaultDivideByZero);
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
