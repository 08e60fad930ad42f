// SPDX-License-Identifier: GPL-2.0-or-later
// The program's icon for the window: the same picture as desktop/veldran.svg, drawn here
// so that the program needs no file to show it.
#pragma once
#include <cstdint>
#include <vector>

constexpr int WindowIconSize = 64;

// WindowIconSize x WindowIconSize pixels, row by row, as 0xAARRGGBB.
std::vector<uint32_t> WindowIconPixels();
