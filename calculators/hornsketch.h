// SPDX-License-Identifier: GPL-2.0-or-later
// The sketches and result labels of the two horn pages.
#pragma once

// Labels of the result rows: 0..9 from row 18 down; 10..12 replace rows 19..21 on the
// conical page.
extern const char* const HornResultLabels[13];

void DrawPyramidalHornSketch();
void DrawConicalHornSketch();
