// SPDX-License-Identifier: GPL-2.0-or-later
// Putting the whole program back to its load-time state, so a run can start afresh.
#include "calc/fieldedit.h"
#include "calc/format.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/corner.h"
#include "calculators/discone.h"
#include "calculators/dish.h"
#include "calculators/helical.h"
#include "calculators/horns.h"
#include "calculators/mesh.h"
#include "calculators/noisefigure.h"
#include "calculators/offset_dish.h"
#include "calculators/w2imu.h"
#include "calculators/waveguides.h"
#include "files/datafile.h"
#include "files/export.h"
#include "help/helpviewer.h"
#include "patterns/receive_screen.h"
#include "screen/keyboard.h"
#include "screen/keywait.h"
#include "screen/palette.h"
#include "screen/text.h"
#include "shell/mainmenu.h"
#include "shell/page_snapshot.h"
#include "shell/startup.h"

// Has the modules clear their own state, one call after another, so that a second run in the same
// process does not begin with values from the first. A module that gains lasting state needs its
// reset called here. ResetStartUp forgets the entry video mode and font, which RestoreEntryScreen
// needs, so this belongs between runs and not before the termination handler has finished.
void ResetProgram() {
  ResetText();
  ResetKeyboard();
  ResetKeyWait();
  ResetPalette();
  ResetFormat();
  ResetParams();
  ResetFieldEdit();
  ResetPage();
  ResetPageSnapshot();
  ResetMainMenu();
  ResetExport();
  ResetHelpViewer();
  ResetWaveguides();
  ResetDish();
  ResetW2imu();
  ResetMesh();
  ResetHorns();
  ResetHelical();
  ResetDiscone();
  ResetCorner();
  ResetNoiseFigure();
  ResetOffsetDish();
  ResetReceiveSystemScreen();
  ResetDataFile();
  ResetStartUp();
}
