// SPDX-License-Identifier: GPL-2.0-or-later
#include "pc/host.h"

#include "pc/bios_keyboard.h"
#include "pc/dos.h"
#include "pc/fault.h"
#include "pc/speaker.h"
#include "pc/vga.h"

namespace {

PcConfig CurrentConfig;
PcHost* CurrentHost = nullptr;

}  // namespace

void PcReset(const PcConfig& config, PcHost* host) {
  CurrentConfig = config;
  CurrentHost = host;
  VgaReset(config.entryTextRows == 50 ? 50 : 25);
  BiosKeyboardReset();
  DosReset();
  SpeakerReset();
  FaultReset();
}

PcHost* PcCurrentHost() { return CurrentHost; }

const PcConfig& PcCurrentConfig() { return CurrentConfig; }
