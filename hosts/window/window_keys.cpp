// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_keys.h"

#include <string>

#include "hosts/common/pattern_writer.h"
#include "hosts/common/template_writer.h"
#include "hosts/window/window_clock.h"
#include "hosts/window/window_key_map.h"
#include "hosts/window/window_message.h"
#include "hosts/window/window_screenshot.h"
#include "hosts/window/window_shift.h"
#include "hosts/window/window_video.h"
#include "pc/bios_keyboard.h"
#include "pc/host_requests.h"
#include "pc/vga.h"

namespace {

// Characters typed on the main block arrive as text, so that they follow the user's
// keyboard layout; the key-down that precedes such text is left alone. Keys translated
// from their key-down swallow the text event that may follow them (keypad digits do).
bool SwallowText = false;
bool InsertOn = false;
uint16_t ShiftGiven = 0;

TemplateOptions TemplateChoices;

void SaveScreenPicture() {
  const NumberedWrite saved = SaveScreenshot(".", Vga);
  ShowWindowMessage(saved.Written() ? "picture of the screen saved as " + saved.paths[0]
                                    : "no picture of the screen saved: " + saved.message);
}

void SaveTemplate() {
  ShowWindowMessage(WriteNumberedTemplate(".", TemplateChoices, WindowLocalTime()).message);
}

void SavePattern() { ShowWindowMessage(WriteNumberedPattern(".").message); }

bool UpdateShiftState() {
  const Uint8* held = SDL_GetKeyboardState(nullptr);
  SDL_Keymod mods = SDL_GetModState();
  HeldKeys keys;
  keys.leftShift = held[SDL_SCANCODE_LSHIFT];
  keys.rightShift = held[SDL_SCANCODE_RSHIFT];
  keys.leftCtrl = held[SDL_SCANCODE_LCTRL];
  keys.rightCtrl = held[SDL_SCANCODE_RCTRL];
  keys.leftAlt = held[SDL_SCANCODE_LALT];
  keys.rightAlt = held[SDL_SCANCODE_RALT];
  keys.scrollLockKey = held[SDL_SCANCODE_SCROLLLOCK];
  keys.numLockKey = held[SDL_SCANCODE_NUMLOCKCLEAR];
  keys.capsLockKey = held[SDL_SCANCODE_CAPSLOCK];
  keys.sysReqKey =
      held[SDL_SCANCODE_SYSREQ] || (held[SDL_SCANCODE_PRINTSCREEN] && (mods & KMOD_ALT));
  keys.scrollLockOn = (mods & KMOD_SCROLL) != 0;
  keys.numLockOn = (mods & KMOD_NUM) != 0;
  keys.capsLockOn = (mods & KMOD_CAPS) != 0;
  keys.insertOn = InsertOn;
  uint16_t flags = ShiftFlags(keys);
  if (flags == ShiftGiven) return false;
  ShiftGiven = flags;
  PcSetShiftState(flags);
  return true;
}

// Ctrl (alone) with F3, F4 or F5 asks the program to do it between keys (host_requests.h):
// so that none runs in the middle of taking the window's events, and a simulation that one
// needs (Ctrl+F4's pattern) runs as F4's does, with its notice shown, after any simulation
// that is going on.
void (*RequestOf(WindowKeyAction action))() {
  switch (action) {
    case WindowKeyAction::Template: return SaveTemplate;
    case WindowKeyAction::Pattern: return SavePattern;
    case WindowKeyAction::ScreenPicture: return SaveScreenPicture;
    default: return nullptr;
  }
}

bool KeyDown(const SDL_KeyboardEvent& event) {
  const SDL_Keysym& key = event.keysym;
  const WindowKeyAction action = WindowActionOfKey(key);
  if (action == WindowKeyAction::Fullscreen) {
    SwallowText = true;
    if (!event.repeat) ToggleWindowFullscreen();
    return false;
  }
  if (void (*request)() = RequestOf(action)) {
    SwallowText = true;
    if (event.repeat) return false;
    PcPostRequest(request);
    return true;  // the key wait serves it at once
  }
  if (action == WindowKeyAction::Break) {
    SwallowText = true;
    PcPressBreak();
    return true;
  }
  if (!event.repeat && IsInsert(key)) InsertOn = !InsertOn;
  bool shiftChanged = UpdateShiftState();
  if (TypingKey(key.scancode) && !(key.mod & (KMOD_ALT | KMOD_CTRL))) return shiftChanged;
  SwallowText = true;
  return PressKeyDown(key) || shiftChanged;
}

bool Text(const char* text) {
  if (SwallowText) {
    SwallowText = false;
    return false;
  }
  return PressTypedText(text);
}

}  // namespace

void SetTemplateOptions(const TemplateOptions& options) { TemplateChoices = options; }

bool HandleWindowKeyEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN: SwallowText = false; return KeyDown(event.key);
    case SDL_KEYUP: SwallowText = false; return UpdateShiftState();
    case SDL_TEXTINPUT: return Text(event.text.text);
    case SDL_WINDOWEVENT: return UpdateShiftState();
    default: return false;
  }
}
