// SPDX-License-Identifier: GPL-2.0-or-later
// The PC's timer chip counts at 1193182 Hz: the tick counter advances every 65536 counts,
// and the speaker's square wave has 1193182/divisor Hz.
#pragma once

constexpr long double PitInputHz = 1193182.0L;
