// SPDX-License-Identifier: GPL-2.0-or-later
// Taking the edited field off the screen into ParamValue, or refusing it with " Error" and
// the beep.
#include <string>

#include "calc/fieldedit.h"
#include "calc/maths.h"
#include "calc/page.h"
#include "calc/params.h"
#include "pc/speaker.h"
#include "pc/timer.h"
#include "screen/keywait.h"
#include "screen/text.h"

namespace {

constexpr uint16_t TimerControl = 0x43;
constexpr uint16_t TimerChannel2 = 0x42;
constexpr uint16_t SpeakerPort = 0x61;

void SpeakerOn() {
  PortOut(TimerControl, 0xB6);   // channel 2, square wave, low byte then high byte
  PortOut(TimerChannel2, 0xA0);  // divisor 1440: about 829 Hz
  PortOut(TimerChannel2, 0x05);
  PortOut(SpeakerPort, static_cast<uint8_t>(PortIn(SpeakerPort) | 3));
}

void SpeakerOff() { PortOut(SpeakerPort, static_cast<uint8_t>(PortIn(SpeakerPort) & ~3)); }

// " Error" stays until bit 4 of the ticks counted from the tick before the key is set; the
// beep stops from the ninth. The ticks are 16-bit and wrap. Instead of polling the counter
// the wait sleeps until the next tick at which something changes.
void RejectField() {
  DrawText(68, CurrentRow, " Error");
  const uint16_t t0 = static_cast<uint16_t>(LastTick - 1);
  if (BeepOn) SpeakerOn();
  for (;;) {
    LastTick = ReadTickCounter();
    const uint16_t elapsed = static_cast<uint16_t>(LastTick - t0);
    if (elapsed >= 9) SpeakerOff();
    if (elapsed & 16) break;
    const uint16_t next = elapsed < 9 ? 9 : static_cast<uint16_t>((elapsed | 15) + 1);
    PcIdleUntilTick(static_cast<uint16_t>(t0 + next));
  }
}

// The value must lie within the limits as they are shown. It is compared as the Single it
// would be stored as, so that typing a limit exactly as displayed is accepted at either end.
bool WithinShownLimits(float stored) { return LimitLow <= stored && stored <= LimitHigh; }

}  // namespace

void AcceptField() {
  const int j = CurrentInputs.valueBase + CurrentRow;
  FieldEdited = false;
  ReadScreenText(67, static_cast<uint8_t>(CurrentRow), 7);  // columns 68..74
  std::string text = ScreenText;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  const Real value = TextToReal(text, &ValCode);
  float stored = 0.0f;
  if (ValCode == 0 && StoredAsSingle(value, &stored) && WithinShownLimits(stored)) {
    ParamValue[j] = stored;
    // The dish frequency and the W2IMU/mesh frequency are one design frequency.
    if (j == DishFrequencyParam || j == HornFrequencyParam) {
      ParamValue[DishFrequencyParam] = ParamValue[j];
      ParamValue[HornFrequencyParam] = ParamValue[j];
    }
  } else {
    RejectField();
  }
}
