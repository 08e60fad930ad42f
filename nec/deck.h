// SPDX-License-Identifier: GPL-2.0-or-later
// The input deck of a model and its run: the plain card text that NEC-2 programs read.
#pragma once
#include <string>

#include "nec/wire_model.h"

std::string NecDeckText(const NecModel& model, const NecRun& run);
