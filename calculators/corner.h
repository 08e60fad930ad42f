// SPDX-License-Identifier: GPL-2.0-or-later
// Calculator 8: the corner reflector.
#pragma once

void CalcCornerReflector();
