// SPDX-License-Identifier: GPL-2.0-or-later
// Run-time faults of guarded runs and the ways a run ends.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <csignal>
#include <limits>

#include "pc/bios_keyboard.h"
#include "pc/bios_video.h"
#include "pc/dos.h"
#include "pc/fault.h"
#include "pc/host.h"
#include "pc/speaker.h"
#include "pc/timer.h"
#include "pc/vga.h"
#include "tests/support/fake_host.h"

namespace {

// Runs small bodies under PcRunGuarded and checks how each run ended: its code, whether it has a
// location, and whether it was stopped. The bodies are functions without arguments or captures, so
// they share data through file-level and static variables, which the tests set before a run.
// Arithmetic operands are volatile so that the operation really happens at run time. A fault is
// noted where it occurs and the body goes on until a later check ends the run, so many tests look
// at what happened in between. Tests that need the processor's traps are built only with
// PC_FP_TRAPS.
volatile long double Huge = 1e300L;

// Faults only the processor's traps find (a platform without them gives Inf or NaN).
#if PC_FP_TRAPS
volatile int IntZero = 0;
volatile long double Negative = -1.0L;
volatile float StoredFloat = 0;

// The stepped-over division gives a zero quotient, so IntZero stays 0 and the body faults again on
// each further run.
void DivideIntegers() { IntZero = 10 / IntZero; }
// Needs a finite, nonzero Huge: then the divisor is 0 and this is a division by zero. With
// infinity or zero in Huge it would be an invalid operation instead, which has another code.
void DivideFloats() { Huge = Huge / (Huge - Huge); }
void OverflowIntoFloat() {
  StoredFloat = static_cast<float>(Huge);  // 1e300 does not fit; x87 reports it late
  // The pending exception would otherwise wait for some later x87 instruction, so the check
  // collects it before the body returns.
  PcCheckFpu();
}
void OverflowLongDouble() {
  long double x = Huge;
  // Extended precision ends near 1e4932. Four squarings take 1e300 to 1e4800, which fits, and the
  // fifth would be 1e9600, so 20 rounds are more than enough.
  for (int i = 0; i < 20; ++i) x = x * x;
  Huge = x;
}
void InvalidSquareRoot() { Huge = std::sqrt(Negative); }
#endif
void EndWith42() { PcEndRun(42); }
void Stop() { PcStopRun(); }
void Normal() { Huge = 1e300L; }

// Counts the destructors of the frames a run leaves.
int Destroyed = 0;
struct Counted {
  ~Counted() { ++Destroyed; }
};
// The way to end the run, set by the test before each run because a guarded body takes no
// arguments.
void (*EndHow)() = nullptr;
// Ends the run two frames deep, with one Counted in each, so a proper unwinding adds exactly 2 to
// Destroyed.
void EndInsideFrames() {
  Counted outer;
  [] {
    Counted inner;
    EndHow();
  }();
}

#if PC_FP_TRAPS
// Divisions by zero in the encodings a compiler emits, each written out so that the
// division is exactly that instruction. After the trap the code goes on at the next
// instruction (which sets Resumed) with a zero quotient and remainder.
volatile int Resumed = 0;
uint64_t Result = 0;
// Covers the farthest operand used below: 8 bytes at offset 0x100 end at byte 264 of 320.
uint32_t ZeroWords[80] = {};

// The division is a template argument, so each case is a plain function that PcRunGuarded can
// take.
template <void (*Divide)()>
void DivideThenResume() {
  Resumed = 0;
  // All ones, so a Result of 0 proves that the code after the division ran and stored it.
  Result = ~uint64_t{0};
  Divide();
  Resumed = 1;
}
void DivByteRegister() {
  uint64_t ax = 0x1234, cx = 0;
  __asm__ volatile("divb %%cl" : "+a"(ax) : "c"(cx));
  Result = ax & 0xFFFF;  // AL quotient, AH remainder
}
void DivWordRegister() {
  uint64_t ax = 0x1234, dx = 0, cx = 0;
  __asm__ volatile("divw %%cx" : "+a"(ax), "+d"(dx) : "c"(cx));
  // The 16-bit form leaves its quotient in AX and its remainder in DX, so only the low 16 bits are
  // looked at.
  Result = (ax | dx) & 0xFFFF;
}
void IdivLongRegister() {
  // The dividend isn't zero, so registers left as they were would show up as 77 in Result.
  uint64_t ax = 77, dx = 0, cx = 0;
  __asm__ volatile("idivl %%ecx" : "+a"(ax), "+d"(dx) : "c"(cx));
  Result = ax | dx;
}
void DivQuadHighRegister() {
  uint64_t ax = 77, dx = 0;
  // Clearing r9d clears the whole of r9. The register is named as clobbered because the compiler
  // can't see it used.
  __asm__ volatile("xorl %%r9d, %%r9d\n\tdivq %%r9" : "+a"(ax), "+d"(dx) : : "r9");
  Result = ax | dx;
}
void IdivLongThroughPointer() {
  uint64_t ax = 77, dx = 0;
  // The operand list holds only the address, so the memory clobber tells the compiler that the
  // array behind it is used.
  __asm__ volatile("idivl (%2)" : "+a"(ax), "+d"(dx) : "r"(ZeroWords) : "memory");
  Result = ax | dx;
}
void DivLongByteDisplacement() {
  uint64_t ax = 77, dx = 0;
  __asm__ volatile("divl 8(%2)" : "+a"(ax), "+d"(dx) : "r"(ZeroWords) : "memory");
  Result = ax | dx;
}
void DivQuadLongDisplacement() {
  uint64_t ax = 77, dx = 0;
  // 0x100 doesn't fit a signed byte, which forces the 32-bit displacement.
  __asm__ volatile("divq 0x100(%2)" : "+a"(ax), "+d"(dx) : "r"(ZeroWords) : "memory");
  Result = ax | dx;
}
void IdivLongIndexed() {
  uint64_t ax = 77, dx = 0, index = 3;
  // Index 3 scaled by 4 addresses byte 12, which is ZeroWords[3].
  __asm__ volatile("idivl (%2,%3,4)" : "+a"(ax), "+d"(dx) : "r"(ZeroWords), "r"(index) : "memory");
  Result = ax | dx;
}
void DivLongRipRelative() {
  uint64_t ax = 77, dx = 0;
  // The m constraint leaves the form of the address to the compiler.
  __asm__ volatile("divl %2" : "+a"(ax), "+d"(dx) : "m"(ZeroWords[5]));
  Result = ax | dx;
}

TEST(Faults, ArithmeticFaultsGiveTheirCodes) {
  struct Case {
    const char* what;
    void (*body)();
    int code;
  } cases[] = {
      {"integer division by zero", DivideIntegers, 200},
      {"floating division by zero", DivideFloats, 200},
      {"overflow storing a float", OverflowIntoFloat, 205},
      {"overflow of extended precision", OverflowLongDouble, 205},
      {"square root of -1", InvalidSquareRoot, 207},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The body before may have left another value in Huge, and each case counts on a finite 1e300.
    Huge = 1e300L;
    PcRunResult r = PcRunGuarded(c.body);
    EXPECT_EQ(r.code, c.code);
    EXPECT_TRUE(r.hasLocation);
    EXPECT_FALSE(r.stopped);
  }
}

TEST(Faults, IntegerDivisionIsSteppedOverInEveryEncoding) {
  const struct {
    const char* what;
    void (*body)();
  } cases[] = {
      {"div byte register", DivideThenResume<DivByteRegister>},
      {"div word register (operand-size prefix)", DivideThenResume<DivWordRegister>},
      {"idiv long register", DivideThenResume<IdivLongRegister>},
      {"div quad r9 (REX.W and REX.B)", DivideThenResume<DivQuadHighRegister>},
      {"idiv through a pointer", DivideThenResume<IdivLongThroughPointer>},
      {"div with an 8-bit displacement", DivideThenResume<DivLongByteDisplacement>},
      {"div with a 32-bit displacement", DivideThenResume<DivQuadLongDisplacement>},
      {"idiv with base and scaled index", DivideThenResume<IdivLongIndexed>},
      {"div RIP-relative or on the stack", DivideThenResume<DivLongRipRelative>},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PcRunResult r = PcRunGuarded(c.body);
    // The body returns normally after its division, yet the noted fault still decides the code.
    EXPECT_EQ(r.code, 200);
    EXPECT_TRUE(r.hasLocation);
    EXPECT_EQ(Resumed, 1);
    EXPECT_EQ(Result, 0u);
  }
}

TEST(Faults, LocationNamesTheFaultingCodeOfTheExecutable) {
  PcRunResult first = PcRunGuarded(DivideIntegers);
  PcRunResult second = PcRunGuarded(DivideIntegers);
  // Either half of the address may be zero by itself, so only both together are refused.
  EXPECT_NE(first.segment | first.offset, 0);
  EXPECT_EQ(first.segment, second.segment);
  EXPECT_EQ(first.offset, second.offset);
}
#endif

// A code set by the program carries no location, which is how 42 here differs from a fault.
// Stopping is told by its own flag and not by a code.
TEST(Faults, EndsWithoutAFault) {
  PcRunResult normal = PcRunGuarded(Normal);
  PcRunResult ended = PcRunGuarded(EndWith42);
  PcRunResult stopped = PcRunGuarded(Stop);
  EXPECT_EQ(normal.code, 0);
  EXPECT_FALSE(normal.hasLocation);
  EXPECT_EQ(ended.code, 42);
  EXPECT_FALSE(ended.hasLocation);
  EXPECT_FALSE(ended.stopped);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_FALSE(stopped.hasLocation);
}

TEST(Faults, EveryEndingLeavesTheFramesThroughTheirDestructors) {
  const struct {
    const char* ending;
    void (*body)();
    int code;
    bool stopped;
  } cases[] = {
      {"PcEndRun", EndWith42, 42, false},
      {"PcStopRun", Stop, 0, true},
      {"PcRaiseFault", [] { PcRaiseFault(205); }, 205, false},
      {"a check of values",
       [] {
         const float values[] = {1.0f, std::numeric_limits<float>::infinity()};
         PcCheckValues(values, 2);
       },
       205, false},
      {"a break at a key check",
       [] {
         // Only records the break. The key check after it is what ends the run.
         PcRequestBreak();
         BiosKeyWaiting(nullptr);
       },
       255, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ending);
    Destroyed = 0;
    EndHow = c.body;
    PcRunResult r = PcRunGuarded(EndInsideFrames);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.stopped, c.stopped);
    EXPECT_EQ(Destroyed, 2);
  }
}

TEST(Faults, ValuesCheckedFindInfinityAndNan) {
  constexpr float Inf = std::numeric_limits<float>::infinity();
  constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    float values[3];
    int code;
  } cases[] = {
      {"finite, the largest float and zero", {1.0f, 3.4028235e38f, 0.0f}, 0},
      {"an overflow", {1.0f, Inf, 2.0f}, 205},
      {"a negative overflow", {-Inf, 1.0f, 2.0f}, 205},
      {"an invalid operation", {1.0f, 2.0f, Nan}, 207},
      {"the first one found is reported", {Nan, Inf, 0.0f}, 207},
  };
  // Static, so that the lambda needs no capture and still converts to a function pointer.
  static const float* checked = nullptr;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    checked = c.values;
    PcRunResult r = PcRunGuarded([] { PcCheckValues(checked, 3); });
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.hasLocation, c.code != 0);
  }
}

#if PC_FP_TRAPS
TEST(Faults, TrapsAreOffOutsideRunsAndInHostCode) {
  PcRunGuarded(DivideFloats);
  EXPECT_EQ(fegetexcept(), 0);  // the caller's environment is back
  volatile long double zero = 0;
  EXPECT_TRUE(std::isinf(1.0L / zero));
  PcRunResult r = PcRunGuarded([] {
    {
      // Works for its scope only: the inner braces end it before the assignment below, which
      // therefore runs with the traps back on.
      PcTrapsOff off;
      volatile long double z = 0;
      Huge = 1.0L / z;  // host code: no trap
    }
    Huge = 1.0L;  // a flag raised in host code must not trap the program afterwards
  });
  EXPECT_EQ(r.code, 0);
}

TEST(Faults, NestedRunsReturnToTheirOwnCaller) {
  static int inner = -1;
  PcRunResult outer = PcRunGuarded([] {
    // The inner fault ends only the inner run, so the outer body goes on and can end with its own
    // code.
    inner = PcRunGuarded(DivideIntegers).code;
    PcEndRun(7);
  });
  EXPECT_EQ(inner, 200);
  EXPECT_EQ(outer.code, 7);
}

const uint8_t Text[] = "ab";

// A fault is only noted where it happens; the run ends at the next check, and nothing after
// the fault reaches the host or the screen.
TEST(Faults, FaultEndsTheRunBeforeAnythingIsShownOrHeard) {
  static FakeHost host;
  // clang-format off
  const struct {
    const char* then;
    void (*body)();
  } cases[] = {
      {"a key read", [] { DivideFloats(); (void)BiosReadKey(); }},
      {"a tick wait", [] { DivideFloats(); PcIdleUntilTick(static_cast<uint16_t>(host.ticks + 5)); }},
      {"a DOS call", [] { uint8_t a, b; DivideFloats(); DosGetVersion(&a, &b); }},
      {"ending the run", [] { DivideFloats(); PcEndRun(3); }},
      {"a break and a key check", [] { DivideFloats(); PcRequestBreak(); BiosKeyWaiting(nullptr); }},
      {"a byte of video memory", [] { DivideFloats(); VgaWriteByte(0, 0xFF); }},
      {"a pixel", [] { DivideFloats(); BiosWritePixel(15, 0, 10, 10); }},
      {"a string", [] { DivideFloats(); BiosWriteString(0, 0x1F, 0, 0, Text, 2); }},
      {"a palette register", [] { DivideFloats(); BiosSetPaletteRegister(1, 0x3F); }},
      {"a mode change", [] { DivideFloats(); BiosSetVideoMode(0x12); }},
      {"the speaker", [] { DivideFloats(); PortOut(0x61, 3); }},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.then);
    PcReset(PcConfig{}, &host);
    // Drops whatever the reset made the host record, so the mode set next is the only change it
    // knows of.
    host = FakeHost{};
    BiosSetVideoMode(0x12);
    // Taken after the mode is set, so any later change to the screen would make the count differ.
    const uint32_t shown = Vga.generation;
    // The faulting division stores its result in Huge, so each round has to put the finite value
    // back.
    Huge = 1e300L;
    PcRunResult r = PcRunGuarded(c.body);
    // The fault wins over what the body asks for afterwards, be it PcEndRun(3) or a break with its
    // 255.
    EXPECT_EQ(r.code, 200);
    EXPECT_TRUE(r.hasLocation);
    EXPECT_EQ(host.idleCalls, 0);
    EXPECT_EQ(Vga.generation, shown);
    EXPECT_EQ(host.modeChanges, std::vector<uint8_t>{0x12});
    EXPECT_TRUE(host.speaker.empty());
    FaultReset();
  }
}
#endif

class BreakTest : public ::testing::Test {
 protected:
  void SetUp() override { PcReset(PcConfig{}, &host); }
  FakeHost host;
};

TEST_F(BreakTest, BreakEndsTheRunAtTheNextKeyboardOrDosCall) {
  // clang-format off
  struct Case {
    const char* call;
    void (*body)();
  } cases[] = {
      {"key check", [] { BiosKeyWaiting(nullptr); }},
      {"shift state", [] { BiosShiftState(); }},
      {"key read", [] { (void)BiosReadKey(); }},
      {"DOS version", [] { uint8_t a, b; DosGetVersion(&a, &b); }},
      {"DOS time", [] { uint8_t a, b, c, d; DosGetTime(&a, &b, &c, &d); }},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    // Pressed before the run begins, so this also shows that starting a run doesn't lose a waiting
    // break.
    PcPressBreak();
    PcRunResult r = PcRunGuarded(c.body);
    EXPECT_EQ(r.code, 255);
    EXPECT_FALSE(r.hasLocation);
    // The break is used up by ending the run. There is no reset between the cases, so a leftover
    // would reach the next one.
    EXPECT_FALSE(PcBreakRequested());
  }
}

// Signals are taken by the same platform half as the traps.
#if PC_FP_TRAPS
TEST_F(BreakTest, TerminalInterruptIsABreak) {
  PcRunResult r = PcRunGuarded([] {
    // The handler only notes the break and returns here. Without a handler, SIGINT would end the
    // whole test program.
    std::raise(SIGINT);
    BiosKeyWaiting(nullptr);
  });
  EXPECT_EQ(r.code, 255);
}
#endif

TEST_F(BreakTest, BreakWhileWaitingForAKey) {
  // The key wait returns to the program, whose next keyboard call ends the run.
  struct BreakingHost : FakeHost {
    // Called while the key read waits. No key ever arrives, so only the break can end the wait.
    void Idle(bool, uint16_t) override { PcPressBreak(); }
  } breaking;
  // Replaces the fixture's host, which SetUp has already installed.
  PcReset(PcConfig{}, &breaking);
  PcRunResult r = PcRunGuarded([] { (void)BiosReadKey(); });
  EXPECT_EQ(r.code, 255);
}

}  // namespace
