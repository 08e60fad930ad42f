// SPDX-License-Identifier: GPL-2.0-or-later
#include "pc/helper.h"

namespace {

PcHost* Host = nullptr;
bool Running = false;

PcHelperResult Settle(PcHelperResult result) {
  Running = result.state == PcHelperState::Running;
  return result;
}

}  // namespace

// The host before may be gone; a host ends the run it has when it goes.
void HelperReset(PcHost* host) {
  if (host == Host) PcStopHelper();
  Host = host;
  Running = false;
}

PcHelperResult PcStartHelper(const PcHelperRequest& request) {
  PcStopHelper();
  if (Host == nullptr) return {};
  return Settle(Host->StartHelper(request));
}

PcHelperResult PcPollHelper() {
  if (Host == nullptr || !Running) return {PcHelperState::Failed, "", "no program is running"};
  return Settle(Host->PollHelper());
}

void PcStopHelper() {
  if (Host != nullptr && Running) Host->StopHelper();
  Running = false;
}
