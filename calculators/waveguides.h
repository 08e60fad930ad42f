// SPDX-License-Identifier: GPL-2.0-or-later
// The waveguide tables, the waveguide menu and the pyramidal-horn consistency check.
#pragma once
#include <cstdint>

struct WaveguideEntry {
  int16_t WrNumber;         // standard guides only
  float BandLow, BandHigh;  // recommended band, GHz
  float Width, Height;      // inside dimensions, mm
};

constexpr int16_t FirstWaveguide = 3;
constexpr int16_t UserWaveguide = 25;

// Entries FirstWaveguide..UserWaveguide; entries 0 to 2 do not exist. The band of the user
// entry follows the page's width and height (UpdateUserWaveguideBand).
extern WaveguideEntry WaveguideTable[26];

// The guide in use, mirrored in ParamValue[WaveguideParam].
extern int16_t CurrentWaveguide;

// Leaves the display name of entry k in ScreenText: "User  ", or "WR n" padded to 7.
void WaveguideName(int16_t k);
void WaveguideMenu();
void CheckPyramidalWaveguide();
void ActOnWaveguideKey(uint8_t ch, uint8_t scan);
void UpdateUserWaveguideBand();

// True when the guide in use, the frequency, the width and the height of the pyramidal page
// fit together: a guide of the table, the frequency within its band (the user guide's band
// brought up to date first), the width-to-height ratio within 1.8 to 2.5, and a standard
// guide's width and height its own.
bool PyramidalWaveguideConsistent();
// For a state that is not consistent (values from a damaged configuration file): keeps the
// frequency and makes the user guide fit it, as a new frequency entry does, without the menu.
void RepairPyramidalWaveguide();
void ResetWaveguides();
