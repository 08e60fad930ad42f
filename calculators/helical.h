// SPDX-License-Identifier: GPL-2.0-or-later
// The axial-mode helical antenna.
#pragma once

// The ten results, numbered by their screen rows 18..27.
extern float HelixResults[28];

void CalcHelical();
