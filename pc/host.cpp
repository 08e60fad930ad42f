// SPDX-License-Identifier: GPL-2.0-or-later
// Power-on of the whole machine: the one place that knows every device, at the top of pc/.
#include "pc/host.h"

#include "pc/bios_keyboard.h"
#include "pc/bios_video.h"
#include "pc/dos.h"
#include "pc/fault.h"
#include "pc/helper.h"
#include "pc/host_requests.h"
#include "pc/speaker.h"
#include "pc/timer.h"
#include "pc/vga.h"

namespace {

PcConfig CurrentConfig;
PcHost* CurrentHost = nullptr;

}  // namespace

void PcReset(const PcConfig& config, PcHost* host) {
  CurrentConfig = config;
  CurrentHost = host;
  VgaReset(config.entryTextRows == 50 ? 50 : 25);
  BiosVideoReset(host, config.display);
  TimerReset(host);
  BiosKeyboardReset(host);
  DosReset(config, host);
  SpeakerReset(host);
  FaultReset();
  HelperReset(host);
  PcClearRequests();
}

PcHost* PcCurrentHost() { return CurrentHost; }

const PcConfig& PcCurrentConfig() { return CurrentConfig; }
