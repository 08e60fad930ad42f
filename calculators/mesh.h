// SPDX-License-Identifier: GPL-2.0-or-later
// Calculator 3: leakage through a dish's reflector mesh.
#pragma once

void CalcMeshLeakage();
long double DbToRatio(long double db);
