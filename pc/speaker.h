// SPDX-License-Identifier: GPL-2.0-or-later
// The PC speaker: timer channel 2 (ports 42h, 43h) and port 61h bits 0 and 1.
#pragma once
#include <cstdint>

#include "pc/host_interface.h"

void PortOut(uint16_t port, uint8_t value);
uint8_t PortIn(uint16_t port);

// Speaker off, timer channel 2 not programmed; switches are told to host.
void SpeakerReset(PcHost* host);
