// SPDX-License-Identifier: GPL-2.0-or-later
// Runs a model through nec2c as the hosts do, for the tests of the models against physics.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "nec/output.h"
#include "nec/wire_model.h"

// Whether nec2c is on the search path.
bool NecInstalled();
// Where VELDRAN_REQUIRE_NEC2C is set (scripts/test sets it), a missing nec2c fails the tests
// that need it rather than skip them, so that a machine without it cannot pass unnoticed.
bool NecRequired();

// The first line of a test that runs nec2c: without nec2c the test is skipped, saying so
// (or fails where NecRequired()).
#define SKIP_WITHOUT_NEC2C()                                                               \
  do {                                                                                     \
    if (!NecInstalled()) {                                                                 \
      if (NecRequired()) FAIL() << "nec2c is not installed (scripts/deps.sh installs it)"; \
      GTEST_SKIP() << "nec2c is not installed (Debian package nec2c)";                     \
    }                                                                                      \
  } while (false)

// nec2c's output text; a failed run fails the test.
std::string RunNecText(const NecModel& model, const NecRun& run);
// The parsed output; a failed run or an output that does not parse fails the test.
NecOutput RunNec(const NecModel& model, const NecRun& run);
// The largest total gain among the points.
float PeakGainDbi(const NecOutput& output);
