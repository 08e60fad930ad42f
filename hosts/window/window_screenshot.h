// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures of the emulated screen (640x480, or 640x400 in the text mode, without the border)
// as PNG files veldran_001.png, veldran_002.png, ... taking the first number whose file does
// not exist yet; a file that exists is never replaced.
#pragma once
#include <string>

#include "hosts/common/numbered_files.h"

struct VgaState;

// The file name of a number: three digits at least.
std::string ScreenshotName(int number);
// Saves the screen into directory under the first free name: the path written, or the
// reason nothing was.
NumberedWrite SaveScreenshot(const std::string& directory, const VgaState& screen);
