// The configuration file VELDRAN_.CFG: 40 lines, line i holding ParamValue[i].
#pragma once

void LoadConfig();
