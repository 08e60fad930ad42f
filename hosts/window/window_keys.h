// SPDX-License-Identifier: GPL-2.0-or-later
// The window's keyboard as the emulated PC's: keys become the (character, scan) pairs its
// BIOS reports, held modifiers and locks its shift flags.
#pragma once
#include <SDL.h>

// Handles a keyboard, text or focus event; true when it stored a key, gave a break or
// changed the shift flags. Alt+Enter switches full screen and does not reach the program.
bool HandleWindowKeyEvent(const SDL_Event& event);
