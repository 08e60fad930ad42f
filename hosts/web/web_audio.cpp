// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/web/web_audio.h"

#include <emscripten.h>

namespace {

constexpr double PitHz = 1193182.0;

EM_JS(void, WebSpeaker, (int on, double hertz), { VeldranPage.speaker(on !== 0, hertz); });

}  // namespace

void SetWebSpeaker(bool on, uint16_t divisor) {
  WebSpeaker(on ? 1 : 0, PitHz / (divisor == 0 ? 65536.0 : divisor));
}
