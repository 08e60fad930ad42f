// SPDX-License-Identifier: GPL-2.0-or-later
#include "pc/speaker.h"

#include "pc/fault.h"
#include "pc/host_interface.h"

namespace {

// Turns port writes into SpeakerChanged calls on the host. Port 43h chooses how the bytes at port
// 42h fill Divisor, and port 61h switches the sound; the state kept here limits the calls to real
// switches and to completed divisor loads while sounding. SpeakerReset has to set Host first,
// since without one Tell does nothing.
PcHost* Host = nullptr;
uint8_t Port61 = 0;
uint16_t Divisor = 0;
uint8_t AccessMode = 0;  // of channel 2: 1 low byte, 2 high byte, 3 low then high
bool LowByteNext = true;
bool SpeakerOn = false;

void Tell() {
  if (Host == nullptr) return;
  PcTrapsOff off;
  Host->SpeakerChanged(SpeakerOn, Divisor);
}

void LoadDivisorByte(uint8_t value) {
  bool low = AccessMode == 1 || (AccessMode == 3 && LowByteNext);
  if (low) {
    Divisor = static_cast<uint16_t>((Divisor & 0xFF00) | value);
  } else {
    Divisor = static_cast<uint16_t>((Divisor & 0x00FF) | value << 8);
  }
  if (AccessMode == 3) LowByteNext = !LowByteNext;
  // In mode 3 the flag has just been flipped, so true means the high byte arrived: A9h then 04h is
  // told once, as 04A9h.
  bool complete = AccessMode != 3 || LowByteNext;
  if (SpeakerOn && complete) Tell();  // a new pitch while sounding
}

}  // namespace

void PortOut(uint16_t port, uint8_t value) {
  PcCheckFpu();  // a faulted run makes no sound
  switch (port) {
    case 0x43:
      if ((value >> 6) == 2) {  // channel 2
        uint8_t access = (value >> 4) & 3;
        // Access 0 leaves the mode and the byte order as they were.
        if (access != 0) {
          AccessMode = access;
          LowByteNext = true;
        }
      }
      break;
    case 0x42: LoadDivisorByte(value); break;
    case 0x61: {
      Port61 = value;
      bool on = (value & 3) == 3;
      if (on != SpeakerOn) {
        SpeakerOn = on;
        Tell();
      }
      break;
    }
    default: break;
  }
}

uint8_t PortIn(uint16_t port) {
  if (port == 0x61) return Port61;
  return 0xFF;
}

void SpeakerReset(PcHost* host) {
  Host = host;
  Port61 = 0;
  Divisor = 0;
  AccessMode = 0;
  LowByteNext = true;
  SpeakerOn = false;
}
