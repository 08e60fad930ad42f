// SPDX-License-Identifier: GPL-2.0-or-later
// The window and what it shows: the emulated screen scaled by whole numbers with square
// pixels into the window's own surface, in its border colour. Only what changed since the
// last frame is converted, scaled and sent to the display.
#pragma once
#include <string>

// Opens the window; false with a reason when there is no display to open it on.
bool OpenWindowVideo(int scale, bool fullscreen, std::string* reason);
void CloseWindowVideo();
// The whole window is shown afresh at the next present (it was resized, exposed or
// switched to or from full screen).
void RepaintWindowVideo();
// Shows whatever is shown differently since the last present: nothing when the screen and
// the window are as they were.
void PresentWindowVideo();
void ToggleWindowFullscreen();
void SetWindowVideoTitle(const std::string& title);
// The window disappears at once when the user closes it, before the program has ended.
void HideWindowVideo();
