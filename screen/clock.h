// SPDX-License-Identifier: GPL-2.0-or-later
// The clock in the bottom-left corner.
#pragma once

void ShowClock();
