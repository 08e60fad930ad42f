// SPDX-License-Identifier: GPL-2.0-or-later
// The mode content at the mouth of a dual-mode horn: a round guide of diameter A carrying
// TE11, widened to diameter B, then a section of length B to the mouth.
#pragma once

struct DualModeHorn {
  double diameterA, diameterB, lengthB;  // wavelengths
};

struct ModeContent {
  double tmToTe;      // TM11 over TE11 at the mouth, amplitudes of the field shapes of RoundMouth
  double tmPhaseDeg;  // TM11 ahead of TE11, 0..360
};

// The step is taken as abrupt at the start of section B: the TE11 field of guide A, zero over
// the annulus outside it, is expanded in the modes of guide B (the first term of mode
// matching, without reflection). Along section B the two modes drift apart by the difference
// of their propagation constants; a TM11 that is cut off in section B gives no TM11.
ModeContent DualModeContent(const DualModeHorn& horn);
