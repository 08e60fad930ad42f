// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/screenframe.h"

// Resets the shared screen state; steps 11 and 2 must match their initialisers.
void ResetScreenFrame() {
  BackgroundStep = 11;
  ForegroundStep = 2;
  BackgroundRegister = 0;
  ForegroundRegister = 0;
  CursorShown = false;
  LastTick = 0;
  FileStatusShown = false;
}
