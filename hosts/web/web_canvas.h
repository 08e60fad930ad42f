// SPDX-License-Identifier: GPL-2.0-or-later
// The page's canvas: its backing store is the emulated screen's frame, pixel for pixel.
#pragma once

struct VgaState;

// Draws the screen when it changed since the last frame drawn (or always, when forced).
void PresentWebFrame(const VgaState& screen, bool force = false);
