// SPDX-License-Identifier: GPL-2.0-or-later
// WebAssembly starts no child processes: in the WebAssembly builds a helper program is
// reported as unavailable, as by a host that runs none.
#include "hosts/common/helper_process.h"

PcHelperResult HelperProcess::Start(const PcHelperRequest& request) {
  (void)request;
  return {PcHelperState::Unavailable, "", "no helper programs in a web browser"};
}

PcHelperResult HelperProcess::Poll(std::chrono::milliseconds wait) {
  (void)wait;
  return {PcHelperState::Unavailable, "", ""};
}

void HelperProcess::Stop() {}

PcHelperResult HelperProcess::WaitForEnd() { return Poll(std::chrono::milliseconds(0)); }
