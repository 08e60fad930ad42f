// SPDX-License-Identifier: GPL-2.0-or-later
// The window's keyboard as the emulated PC's: keys become the (character, scan) pairs its
// BIOS reports (window_key_map.h), held modifiers and locks its shift flags; the window's
// own keys do what they stand for.
#pragma once
#include <SDL.h>

#include "templates/paper.h"

// Handles a keyboard, text or focus event; true when it stored a key, gave a break, changed
// the shift flags or posted a request. Alt+Enter switches full screen; Ctrl+F5 (a picture of
// the screen), Ctrl+F3 (the page's construction template) and Ctrl+F4 (its pattern file)
// post a request that the program's key wait serves (pc/host_requests.h). None of them
// reaches the program as a key.
bool HandleWindowKeyEvent(const SDL_Event& event);
// Ctrl+F3 writes the page's construction template with these options.
void SetTemplateOptions(const TemplateOptions& options);
