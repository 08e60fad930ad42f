// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_layout.h"

#include <algorithm>

// Fits the 656x496 frame by whole division on each axis and lets the tighter side decide, so
// 1920x1080 less 16x64 gives min(2, 2) = 2. The window size comes from one calculation and the
// screen's centred place in the actual output from the other.
int ChooseWindowScale(int desktopWidth, int desktopHeight, int decorationWidth,
                      int decorationHeight) {
  int across = (desktopWidth - decorationWidth) / WindowFrameWidth;
  int down = (desktopHeight - decorationHeight) / WindowFrameHeight;
  return std::max(2, std::min(across, down));
}

WindowRect PlaceScreen(int outputWidth, int outputHeight, int screenWidth, int screenHeight) {
  // Gives 0 when either side is smaller than the frame, which selects the shrinking branch.
  int scale = std::min(outputWidth / WindowFrameWidth, outputHeight / WindowFrameHeight);
  int w, h;
  if (scale >= 1) {
    w = screenWidth * scale;
    h = screenHeight * scale;
  } else {
    // Shrunk: the frame's aspect decides which side limits, in whole output pixels.
    bool widthLimits = static_cast<long long>(outputWidth) * WindowFrameHeight <=
                       static_cast<long long>(outputHeight) * WindowFrameWidth;
    // For 328x400, 328 * 496 is below 400 * 656, so the width limits and 640x480 becomes 320x240.
    if (widthLimits) {
      w = screenWidth * outputWidth / WindowFrameWidth;
      h = screenHeight * outputWidth / WindowFrameWidth;
    } else {
      w = screenWidth * outputHeight / WindowFrameHeight;
      h = screenHeight * outputHeight / WindowFrameHeight;
    }
  }
  return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}
