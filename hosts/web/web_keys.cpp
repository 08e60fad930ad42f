// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/web/web_keys.h"

#include <emscripten.h>

#include <cstdint>
#include <string>

#include "hosts/web/web_input_kinds.h"
#include "hosts/web/web_pattern.h"
#include "hosts/web/web_template.h"
#include "pc/bios_keyboard.h"
#include "pc/host.h"
#include "pc/host_requests.h"
#include "pc/keyboard_layout.h"

namespace {

// clang-format off
EM_JS(int, WebTakeInput, (char* name, int size, int* flags), {
  return VeldranPage.takeInput(name, size, flags);
});
// clang-format on

// clang-format off
EM_ASYNC_JS(void, WebWait, (int milliseconds, int keysWake), {
  await VeldranPage.wait(milliseconds, keysWake !== 0);
});
// clang-format on

void PressNamed(const std::string& name) {
  uint8_t character = 0, scan = 0;
  // A name of one character is looked up as the character typed, a longer one as the name of a
  // key.
  bool found = name.size() == 1 ? PcKeyForCharacter(name[0], &character, &scan)
                                : PcKeyByName(name, &character, &scan);
  // Shift leaves the cursor and editing keys as they are where the BIOS has no code for it.
  if (!found && name.rfind("Shift+", 0) == 0)
    found = PcKeyByName(name.substr(6), &character, &scan);
  // A name that no lookup knows is dropped without a message.
  if (found) PcPressKey(character, scan);
}

}  // namespace

// Empties the page's queue in order, one entry a call, until None comes; name and flags are
// overwritten by each entry.
bool TakeWebInput() {
  bool any = false;
  char name[32];
  int flags = 0;
  for (;;) {
    const auto kind = static_cast<WebInputKind>(WebTakeInput(name, sizeof name, &flags));
    if (kind == WebInputKind::None) return any;
    // An entry counts even when it presses no key, such as a shift change, so WebHost::Idle then
    // returns to the program instead of waiting.
    any = true;
    uint8_t character = 0, scan = 0;
    switch (kind) {
      case WebInputKind::NamedKey: PressNamed(name); break;
      case WebInputKind::KeypadNumLock:
      case WebInputKind::KeypadCursor:
        if (PcKeypadKey(name, kind == WebInputKind::KeypadNumLock, &character, &scan))
          PcPressKey(character, scan);
        break;
      case WebInputKind::Shift: PcSetShiftState(static_cast<uint16_t>(flags)); break;
      case WebInputKind::Break: PcPressBreak(); break;
      // The page's buttons ask for what the program does between keys (pc/host_requests.h).
      case WebInputKind::Template:
        // The host is looked up when the request runs, not when it is posted, since main detaches
        // it from the emulated PC between runs.
        PcPostRequest([] {
          if (PcCurrentHost() != nullptr) OfferWebTemplate(PcCurrentHost()->Now());
        });
        break;
      case WebInputKind::Pattern: PcPostRequest(OfferWebPattern); break;
      default: break;
    }
  }
}

// The program is suspended here while the page's events run. Input that arrives meanwhile is only
// queued, so the host calls TakeWebInput afterwards to press it.
void WaitForWebInput(int milliseconds, bool keysWake) { WebWait(milliseconds, keysWake ? 1 : 0); }
