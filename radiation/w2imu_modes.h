// SPDX-License-Identifier: GPL-2.0-or-later
// The mode content at the mouth of a dual-mode horn: a round guide of diameter A carrying
// TE11, widened by a conical step to diameter B, then a section of length B to the mouth.
#pragma once

struct DualModeHorn {
  double diameterA, diameterB, lengthB;  // wavelengths
  double stepAngleDeg;                   // between the cone's wall and the wall of section B
};

struct ModeContent {
  double tmToTe;      // TM11 over TE11 at the mouth, amplitudes of the field shapes of RoundMouth
  double tmPhaseDeg;  // TM11 ahead of TE11, 0..360
};

// The cone is taken as a staircase of short steps, each solved by mode matching with the
// guides' first TE1n and TM1n modes (reflections and the modes cut off included) and joined
// by their scattering matrices; along section B the two modes drift apart by the difference
// of their propagation constants. A section B too narrow for TM11 carries none.
ModeContent DualModeContent(const DualModeHorn& horn);
