// The waveguide tables, the waveguide menu and the pyramidal-horn consistency check.
#pragma once
#include <cstdint>

extern int16_t CurrentWaveguide;

void WaveguideMenu();
void CheckPyramidalWaveguide();
void UpdateUserWaveguideBand();

void ResetWaveguides();
