// SPDX-License-Identifier: GPL-2.0-or-later
// On X11 the window's picture goes to the server in plain PutImage requests, which the
// server does not answer. SDL's own window surface waits for the server after every update
// it sends, and that wait is one more wake-up of the program each time the cursor blinks.
#pragma once
#include <SDL.h>

#include <vector>

// Takes over the picture of an X11 window whose visual is 24-bit RGB; false otherwise (or
// without X11), and the window's SDL surface is used instead.
[[nodiscard]] bool OpenX11Picture(SDL_Window* window);
void CloseX11Picture();
bool X11PictureOpen();
// The window's picture in memory, width x height pixels in SDL_PIXELFORMAT_RGB888: kept as
// it is while the size stays, new (and black) when it changes. Null when it cannot be had.
SDL_Surface* X11PictureSurface(int width, int height);
// Sends rectangles of the picture to the window.
void ShowX11Picture(const std::vector<SDL_Rect>& rects);
