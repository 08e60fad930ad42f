// SPDX-License-Identifier: GPL-2.0-or-later
// The help viewer: pages through the document 28 lines at a time.
#pragma once
#include <cstdint>

extern int16_t HelpTopLine;

void RunHelpViewer();

void ResetHelpViewer();
