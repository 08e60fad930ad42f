// SPDX-License-Identifier: GPL-2.0-or-later
// Run-time faults of guarded runs and the ways a run ends.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <csignal>
#include <limits>

#include "pc/bios_keyboard.h"
#include "pc/dos.h"
#include "pc/fault.h"
#include "pc/host.h"
#include "tests/support/fake_host.h"

namespace {

volatile int IntZero = 0;
volatile long double Huge = 1e300L;
volatile long double Negative = -1.0L;
volatile float StoredFloat = 0;

void DivideIntegers() { IntZero = 10 / IntZero; }
void DivideFloats() { Huge = Huge / (Huge - Huge); }
void OverflowIntoFloat() {
  StoredFloat = static_cast<float>(Huge);  // 1e300 does not fit; x87 reports it late
  PcCheckFpu();
}
void OverflowLongDouble() {
  long double x = Huge;
  for (int i = 0; i < 20; ++i) x = x * x;
  Huge = x;
}
void InvalidSquareRoot() { Huge = std::sqrt(Negative); }
void EndWith42() { PcEndRun(42); }
void Stop() { PcStopRun(); }
void Normal() { Huge = 1e300L; }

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
    Huge = 1e300L;
    PcRunResult r = PcRunGuarded(c.body);
    EXPECT_EQ(r.code, c.code);
    EXPECT_TRUE(r.hasLocation);
    EXPECT_FALSE(r.stopped);
  }
}

TEST(Faults, LocationNamesTheFaultingCodeOfTheExecutable) {
  PcRunResult first = PcRunGuarded(DivideIntegers);
  PcRunResult second = PcRunGuarded(DivideIntegers);
  EXPECT_NE(first.segment | first.offset, 0);
  EXPECT_EQ(first.segment, second.segment);
  EXPECT_EQ(first.offset, second.offset);
}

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

TEST(Faults, TrapsAreOffOutsideRunsAndInHostCode) {
  PcRunGuarded(DivideFloats);
  EXPECT_EQ(fegetexcept(), 0);  // the caller's environment is back
  volatile long double zero = 0;
  EXPECT_TRUE(std::isinf(1.0L / zero));
  PcRunResult r = PcRunGuarded([] {
    {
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
    inner = PcRunGuarded(DivideIntegers).code;
    PcEndRun(7);
  });
  EXPECT_EQ(inner, 200);
  EXPECT_EQ(outer.code, 7);
}

class BreakTest : public ::testing::Test {
 protected:
  void SetUp() override { PcReset(PcConfig{}, &host); }
  FakeHost host;
};

TEST_F(BreakTest, BreakEndsTheRunAtTheNextKeyboardOrDosCall) {
  struct Case {
    const char* call;
    void (*body)();
  } cases[] = {
      {"key check", [] { BiosKeyWaiting(nullptr); }},
      {"shift state", [] { BiosShiftState(); }},
      {"key read", [] { BiosReadKey(); }},
      {"DOS version", [] { uint8_t a, b; DosGetVersion(&a, &b); }},
      {"DOS time", [] { uint8_t a, b, c, d; DosGetTime(&a, &b, &c, &d); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    PcPressBreak();
    PcRunResult r = PcRunGuarded(c.body);
    EXPECT_EQ(r.code, 255);
    EXPECT_FALSE(r.hasLocation);
    EXPECT_FALSE(PcBreakRequested());
  }
}

TEST_F(BreakTest, TerminalInterruptIsABreak) {
  PcRunResult r = PcRunGuarded([] {
    std::raise(SIGINT);
    BiosKeyWaiting(nullptr);
  });
  EXPECT_EQ(r.code, 255);
}

TEST_F(BreakTest, BreakWhileWaitingForAKey) {
  // The key wait returns to the program, whose next keyboard call ends the run.
  struct BreakingHost : FakeHost {
    void Idle(bool, uint16_t) override { PcPressBreak(); }
  } breaking;
  PcReset(PcConfig{}, &breaking);
  PcRunResult r = PcRunGuarded([] { BiosReadKey(); });
  EXPECT_EQ(r.code, 255);
}

}  // namespace
