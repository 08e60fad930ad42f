// SPDX-License-Identifier: GPL-2.0-or-later
// The emulated PC: what the program sees as a DOS machine with a VGA, a keyboard, a
// tick counter and a speaker. The program's code reaches it only through the service
// headers of this folder (vga, bios_video, bios_keyboard, timer, dos, speaker, fault).
//
// A host attaches itself with PcReset (the interface it implements is in host_interface.h).
// This is the top of pc/: it powers on every device and hands each what it needs.
#pragma once
#include "pc/host_interface.h"

// Resets every device to its power-on state (text mode 3, empty keyboard buffer, speaker
// off, default palette) and attaches host; the host must outlive the run.
void PcReset(const PcConfig& config, PcHost* host);
PcHost* PcCurrentHost();
const PcConfig& PcCurrentConfig();
