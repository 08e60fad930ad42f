// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/web/web_audio.h"

#include <emscripten.h>

#include "pc/pit.h"

namespace {

// clang-format off
EM_JS(void, WebSpeaker, (int on, double hertz), { VeldranPage.speaker(on !== 0, hertz); });
// clang-format on

}  // namespace

// A divisor of 0 counts as 65536, about 18.2 Hz, which also avoids dividing by zero; 1193 gives
// about 1000 Hz.
void SetWebSpeaker(bool on, uint16_t divisor) {
  WebSpeaker(on ? 1 : 0, static_cast<double>(PitInputHz / (divisor == 0 ? 65536.0L : divisor)));
}
