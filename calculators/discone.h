// SPDX-License-Identifier: GPL-2.0-or-later
// The discone antenna.
#pragma once

void DrawDisconeSketch();
void CalcDiscone();
