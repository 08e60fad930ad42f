// SPDX-License-Identifier: GPL-2.0-or-later
// A host for the benchmarks: the clock stands still and nothing ever waits.
#pragma once
#include "pc/host.h"

PcHost* BenchHost();
