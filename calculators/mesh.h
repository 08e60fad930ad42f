// SPDX-License-Identifier: GPL-2.0-or-later
// Leakage through a dish's reflector mesh.
#pragma once

void DrawMeshSketch();
void CalcMeshLeakage();
