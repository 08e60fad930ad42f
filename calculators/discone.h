// SPDX-License-Identifier: GPL-2.0-or-later
// Calculator 7: the discone antenna.
#pragma once

void CalcDiscone();
