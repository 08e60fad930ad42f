// SPDX-License-Identifier: GPL-2.0-or-later
// The configuration file VELDRAN_.CFG: 40 lines, line i holding ParamValue[i].
#pragma once

void LoadConfig();
