// SPDX-License-Identifier: GPL-2.0-or-later
// Runs a model through nec2c as the hosts do, for the tests of the models against physics.
#pragma once
#include "nec/output.h"
#include "nec/wire_model.h"

#include <string>

// nec2c's output text; a failed run fails the test.
std::string RunNecText(const NecModel& model, const NecRun& run);
// The parsed output; a failed run or an output that does not parse fails the test.
NecOutput RunNec(const NecModel& model, const NecRun& run);
// The largest total gain among the points.
float PeakGainDbi(const NecOutput& output);
