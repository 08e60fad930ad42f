// SPDX-License-Identifier: GPL-2.0-or-later
// Where the emulated screen goes in the window: whole-number scales with square pixels, the
// border of the border colour around it, and letterboxing in that colour when the window's
// shape differs.
#pragma once

// The border shown around the 640x480 screen, in screen pixels on each side.
constexpr int WindowBorderPixels = 8;
// The frame the window is sized for: the 640x480 screen and its border.
constexpr int WindowFrameWidth = 640 + 2 * WindowBorderPixels;
constexpr int WindowFrameHeight = 480 + 2 * WindowBorderPixels;

struct WindowRect {
  int x, y, w, h;
};

// The largest whole scale at which the frame, with room for the window's decorations,
// fits the usable desktop area; never below 2.
int ChooseWindowScale(int desktopWidth, int desktopHeight, int decorationWidth,
                      int decorationHeight);
// The screen (screenWidth x screenHeight, 640x480 or 640x400) in an output of this size:
// the largest whole scale at which the 640x480 frame fits, centred; an output smaller than
// one frame is shrunk to fit with the aspect kept.
WindowRect PlaceScreen(int outputWidth, int outputHeight, int screenWidth, int screenHeight);
