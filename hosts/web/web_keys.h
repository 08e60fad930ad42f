// SPDX-License-Identifier: GPL-2.0-or-later
// Keys of the page: the page's script queues what the keyboard and the touch buttons do,
// and the host hands it to the emulated keyboard whenever the program waits.
#pragma once

// Presses every queued key, sets the queued shift state and offers the template asked for
// by Ctrl+F3 (which the program never sees); whether anything was queued.
bool TakeWebInput();
// Gives the browser control until input is queued or, when milliseconds >= 0, that time
// has passed (with keysWake false only the time ends the wait).
void WaitForWebInput(int milliseconds, bool keysWake);
