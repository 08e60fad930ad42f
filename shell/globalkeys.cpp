// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/globalkeys.h"

#include "calc/colours.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "files/config.h"
#include "files/export.h"
#include "help/helpdoc.h"
#include "help/helpviewer.h"
#include "screen/keys.h"
#include "shell/startup.h"

namespace {

// Turns the scan code of an extended key into its action and tells the caller whether it was
// taken, so callers ask here first and try their own keys on false. The help viewer gets its file
// actions as callbacks.
void SaveHelp() { SaveHelpDocument(WriteHelpDocument); }

const HelpFileActions HelpFiles = {SaveHelp, ShowFileStatus};

}  // namespace

bool ActOnGlobalKey(uint8_t scan) {
  switch (scan) {
    case ScanF1: RunHelpViewer(HelpFiles); return true;
    case ScanAltF2: SaveDataFile(FileKind::Config); return true;
    case ScanAltF5:
      LoadConfig();
      // A page shows what was loaded at once.
      if (FileStatus == FileLoaded && IsCalculator(CurrentCalc)) Recalculate();
      return true;
    case ScanF9:
    case ScanF10:
    case ScanF11:
    // The scan code itself is the command that tells SetColours which colour to step and which
    // way; the 0 is unused then.
    case ScanF12: SetColours(scan, 0); return true;
    case ScanAltX: Halt(HaltNormalEnd);
    default: return false;
  }
}
