// SPDX-License-Identifier: GPL-2.0-or-later
#include <cstdio>
#include <cstdlib>

#include "pc/bios_keyboard.h"
#include "pc/fault.h"
#include "pc/host_requests.h"
#include "pc/timer.h"

namespace {

constexpr int BufferSize = 16;
// Shift flags of keys held down (Shift, Ctrl, Alt, and the keys of the extended byte); the
// lock states and Insert are not keys held.
constexpr uint16_t HeldKeyFlags = 0xFF0F;

uint16_t Buffer[BufferSize];
int Head = 0;
int Count = 0;
uint16_t Shift = 0;
bool ShiftUntilRead = false;
PcHost* AttachedHost = nullptr;

PcHost* Host() {
  if (AttachedHost == nullptr) {
    std::fprintf(stderr, "keyboard wait without a host\n");
    std::abort();
  }
  return AttachedHost;
}

}  // namespace

uint16_t BiosReadKey() {
  PcActOnFaultOrBreak();
  while (Count == 0) {
    // No deadline: the furthest tick the 16-bit counter can name.
    uint16_t untilTick = static_cast<uint16_t>(ReadTickCounter() - 1);
    {
      PcTrapsOff off;
      Host()->Idle(true, untilTick);
    }
    PcActOnFaultOrBreak();
  }
  uint16_t key = Buffer[Head];
  Head = (Head + 1) % BufferSize;
  --Count;
  if (ShiftUntilRead) {
    ShiftUntilRead = false;
    Shift = 0;
  }
  return key;
}

bool BiosKeyWaiting(uint16_t* key) {
  PcActOnFaultOrBreak();
  if (Count == 0) return false;
  if (key != nullptr) *key = Buffer[Head];
  return true;
}

uint16_t BiosShiftState() {
  PcActOnFaultOrBreak();
  return Shift;
}

// A program that stores a key for a key held down reads it back at once and comes round
// again while the key stays down; the host gets its turn here.
bool BiosStoreKey(uint8_t character, uint8_t scan) {
  PcActOnFaultOrBreak();
  if (Count == BufferSize) return false;
  Buffer[(Head + Count) % BufferSize] = static_cast<uint16_t>(character | scan << 8);
  ++Count;
  if ((Shift & HeldKeyFlags) != 0 && AttachedHost != nullptr) {
    PcTrapsOff off;
    AttachedHost->ProgramPolling();
  }
  return true;
}

void PcIdleUntilKeyOrTick(uint16_t untilTick) {
  if (AttachedHost == nullptr) return;
  uint16_t start = ReadTickCounter();
  uint16_t shift = Shift;
  // A request posted meanwhile ends the wait as a key does, once: one left waiting (during a
  // simulation, which serves none) does not keep the next wait from idling.
  const unsigned long requests = PcRequestsPosted();
  while (Count == 0 && Shift == shift && !PcBreakRequested() && !TickReached(start, untilTick) &&
         PcRequestsPosted() == requests) {
    PcTrapsOff off;
    AttachedHost->Idle(true, untilTick);
  }
}

void PcPressKey(uint8_t character, uint8_t scan) {
  if (Count == BufferSize) return;  // a full buffer drops the key, as the BIOS does
  Buffer[(Head + Count) % BufferSize] = static_cast<uint16_t>(character | scan << 8);
  ++Count;
}

void PcSetShiftState(uint16_t flags) {
  Shift = flags;
  ShiftUntilRead = false;
}

void PcHoldShiftUntilKeyRead(uint16_t flags) {
  Shift = flags;
  ShiftUntilRead = true;
}

int PcKeysWaiting() { return Count; }

uint16_t PcShiftState() { return Shift; }

void PcPressBreak() { PcRequestBreak(); }

void BiosKeyboardReset(PcHost* host) {
  AttachedHost = host;
  Head = Count = 0;
  Shift = 0;
  ShiftUntilRead = false;
}
