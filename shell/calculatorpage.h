// SPDX-License-Identifier: GPL-2.0-or-later
// A calculator page's key loop.
#pragma once

// Runs the current calculator's page until Esc.
void RunCalculatorPage();
// The pass of the page loop that draws the whole page: colours, title, full recalculation.
void DrawWholePage();
