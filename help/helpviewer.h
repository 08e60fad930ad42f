// SPDX-License-Identifier: GPL-2.0-or-later
// The help viewer: pages through the document 28 lines at a time.
#pragma once
#include <cstdint>

extern int16_t HelpTopLine;

// What the viewer asks of the file layer above it: to save the document (S or W) and to
// show the status of the last save at a row.
struct HelpFileActions {
  void (*saveDocument)();
  void (*showFileStatus)(uint8_t row);
};
void RunHelpViewer(const HelpFileActions& files);

void ResetHelpViewer();
