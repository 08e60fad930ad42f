// SPDX-License-Identifier: GPL-2.0-or-later
// Running a helper program through the host, one at a time: start it, poll it until it is
// no longer Running, or stop it. A reset with the same host stops a run left going.
#pragma once
#include "pc/host_interface.h"

void HelperReset(PcHost* host);
PcHelperResult PcStartHelper(const PcHelperRequest& request);
PcHelperResult PcPollHelper();
void PcStopHelper();
