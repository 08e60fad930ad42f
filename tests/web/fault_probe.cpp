// SPDX-License-Identifier: GPL-2.0-or-later
// veldran-fault-probe: the WebAssembly build's faults, for the browser tests. Each case
// runs guarded and prints its name and the run's code and location, one line per case.
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "pc/fault.h"

namespace {

// Volatile operands make the compiler read them at run time, so it cannot fold a division into a
// constant before the guarded run starts.
volatile float Zero = 0.0f, One = 1.0f, Big = 3.0e38f;
volatile int IntZero = 0, IntOne = 1;
volatile long double LongZero = 0.0L, LongOne = 1.0L;
float Stored = 0.0f;

// The five division bodies leave out PcCheckValues, so the code reported for them comes from the
// division or from storing its result.
void FloatDivision() { Stored = One / Zero; }
void LongDoubleDivision() { Stored = static_cast<float>(LongOne / LongZero); }
void IntegerDivision() { Stored = static_cast<float>(IntOne / IntZero); }
void IntegerRemainder() { Stored = static_cast<float>(IntOne % IntZero); }
void ZeroByZero() { Stored = static_cast<float>(LongZero / LongZero); }
// The product, about 3.0e39, fits a long double but exceeds the largest float, about 3.4e38, so it
// is the narrowing that overflows.
void OverflowIntoFloat() {
  Stored = static_cast<float>(static_cast<long double>(Big) * 10.0L);
  PcCheckValues(&Stored, 1);
}
// No arithmetic here: the NaN is stored directly, and only the check sees it.
void Invalid() {
  Stored = std::numeric_limits<float>::quiet_NaN();
  PcCheckValues(&Stored, 1);
}
void Fine() {
  Stored = One / 4.0f;
  PcCheckValues(&Stored, 1);
}

}  // namespace

int main() {
  const struct {
    const char* name;
    void (*body)();
  } cases[] = {{"float-division", FloatDivision},
               {"long-double-division", LongDoubleDivision},
               {"integer-division", IntegerDivision},
               {"integer-remainder", IntegerRemainder},
               {"zero-by-zero", ZeroByZero},
               {"overflow-into-float", OverflowIntoFloat},
               {"invalid", Invalid},
               {"fine", Fine}};
  for (const auto& c : cases) {
    // Clears what the previous case left, such as the NaN of "invalid".
    Stored = 0.0f;
    PcRunResult result = PcRunGuarded(c.body);
    std::printf("%s %d %d\n", c.name, result.code, result.hasLocation ? 1 : 0);
  }
  return 0;
}
