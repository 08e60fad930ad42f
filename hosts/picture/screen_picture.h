// SPDX-License-Identifier: GPL-2.0-or-later
// A PNG picture of the emulated screen as a monitor shows it (640x480 in graphics mode,
// 640x400 in text mode), for the headless dumps and the window's screenshots. Its colour
// numbers are those of the screen, its palette the sixteen colours displayed for them.
#pragma once
#include <cstdint>
#include <vector>

struct VgaState;

// False only when there is no memory for it.
bool ScreenPicture(const VgaState& screen, std::vector<uint8_t>* png);
