// SPDX-License-Identifier: GPL-2.0-or-later
// The program waits for the run a tick at a time, reading keys meanwhile: a host that runs
// the child beside it (the window) keeps drawing and answering; one that cannot (the
// headless runner) returns from the first poll only when the run has ended.
#include "patterns/nec_simulation.h"

#include "nec/request.h"
#include "patterns/screen_notice.h"
#include "pc/bios_keyboard.h"
#include "pc/helper.h"
#include "pc/timer.h"
#include "screen/keys.h"

namespace {

std::string Why(const PcHelperResult& r) {
  switch (r.state) {
    case PcHelperState::Unavailable:
      return r.detail.empty() ? "No simulation here: this version runs no other programs"
                              : r.detail;
    case PcHelperState::Missing: return "nec2c is not installed (Debian package nec2c)";
    case PcHelperState::TimedOut: return "The simulation took too long: " + r.detail;
    case PcHelperState::Stopped: return "Simulation stopped";
    default: return "The simulation failed: " + r.detail;
  }
}

// Esc stops the run; other keys are taken out of the buffer (so that the wait for the next
// tick does not end at once) and kept for the page.
bool EscPressed(std::vector<uint16_t>* kept) {
  uint16_t key;
  while (BiosKeyWaiting(&key)) {
    (void)BiosReadKey();  // kept below, or Esc
    if ((key & 0xFF) == KeyEsc) return true;
    kept->push_back(key);
  }
  return false;
}

// The kept keys back in the buffer, in the order typed, as many as it holds.
void ServeKept(const std::vector<uint16_t>& kept) {
  for (uint16_t key : kept) {
    if (!BiosStoreKey(static_cast<uint8_t>(key & 0xFF), static_cast<uint8_t>(key >> 8))) return;
  }
}

}  // namespace

Expected<std::string> SimulateDeck(const std::string& deck, const std::vector<std::string>& parts,
                                   const std::string& name) {
  const ScreenNotice notice("Simulating with nec2c ...", "Esc stops it; other keys wait");
  std::vector<uint16_t> kept;
  // Should the program end meanwhile (the window closed), the run ends with it.
  struct StopLeftRun {
    ~StopLeftRun() { PcStopHelper(); }
  } stopLeftRun;
  PcHelperResult r = PcStartHelper(NecRequest(deck, name, parts));
  // A host that waits the run out returns from the first poll with its end.
  while (r.state == PcHelperState::Running) {
    r = PcPollHelper();
    if (r.state != PcHelperState::Running) break;
    if (EscPressed(&kept)) {
      PcStopHelper();
      r = {PcHelperState::Stopped, "", ""};
      break;
    }
    PcIdleUntilKeyOrTick(static_cast<uint16_t>(ReadTickCounter() + 1));
  }
  ServeKept(kept);
  if (r.state != PcHelperState::Finished) return Result::Failed(Why(r));
  return std::move(r.output);
}
