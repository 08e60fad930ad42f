// SPDX-License-Identifier: GPL-2.0-or-later
// The lines of the configuration file VELDRAN_.CFG: what each may hold, and their writing.
#pragma once
#include <cstdint>
#include <string>

#include "calc/params.h"

// The values a line may bring in. Every value the program itself can store lies inside;
// beyond them some page would divide by zero, overflow, find no end to a search or show
// NaN, so a value outside is ignored like a line that is no number.
extern const float ConfigLineMin[LastParam + 1];
extern const float ConfigLineMax[LastParam + 1];

// Everything a load can change, so that a load is applied whole or not at all.
struct ConfigState {
  float value[LastParam + 1];
  int16_t veeAngleChoice, lengthChoice, currentWaveguide, foregroundStep, backgroundStep;
};

void TakeConfigState(ConfigState* state);
void ApplyConfigState(const ConfigState& state);
// One line as read (at most its first six characters) into state; false when ignored.
[[nodiscard]] bool ReadConfigLine(int line, const std::string& text, ConfigState* state);
// A focal distance or depth that, with the diameter, gives an F/D ratio no line may hold is
// derived from the F/D ratio instead, as the dish does itself; otherwise the dish page, whose
// F/D follows the field just edited, could take it up and store a ratio that cannot be
// loaded back. Then the F/D ratio, kept to three decimals, is taken to the precision of the
// focal distance or depth saved with it where they agree, so that the dish derives both
// again as they were saved.
void MendDishShape(ConfigState* state);
// The helix derives its gain from the turns, which their line keeps to two or three
// decimals, so a gain typed with more decimals than its line keeps (15.8041 dBi, saved as
// 15.80 with the turns found for it, 16.88) came back off (15.81). Among the turns their
// line stands for, those that give the saved gain are taken.
void SharpenHelixTurns(ConfigState* state);

// The lines, to the open DataFile: the 40 of the parameters that came first, then the offset
// dish's inputs.
void WriteConfigLines();
