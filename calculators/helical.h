// SPDX-License-Identifier: GPL-2.0-or-later
// The axial-mode helical antenna.
#pragma once

void CalcHelical();
