// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_keys.h"

#include <cstdio>
#include <string>
#include <vector>

#include "hosts/common/pattern_writer.h"
#include "hosts/common/template_writer.h"
#include "hosts/window/window_clock.h"
#include "hosts/window/window_message.h"
#include "hosts/window/window_screenshot.h"
#include "hosts/window/window_shift.h"
#include "hosts/window/window_text.h"
#include "hosts/window/window_video.h"
#include "pc/bios_keyboard.h"
#include "pc/host_requests.h"
#include "pc/keyboard_layout.h"
#include "pc/vga.h"

namespace {

// Characters typed on the main block arrive as text, so that they follow the user's
// keyboard layout; the key-down that precedes such text is left alone. Keys translated
// from their key-down swallow the text event that may follow them (keypad digits do).
bool SwallowText = false;
bool InsertOn = false;
uint16_t ShiftGiven = 0;

struct NamedScancode {
  SDL_Scancode code;
  const char* name;
};

// clang-format off
const NamedScancode CursorAndEditKeys[] = {
    {SDL_SCANCODE_RETURN, "Enter"}, {SDL_SCANCODE_ESCAPE, "Esc"},  {SDL_SCANCODE_BACKSPACE, "Backspace"},
    {SDL_SCANCODE_TAB, "Tab"},      {SDL_SCANCODE_UP, "Up"},        {SDL_SCANCODE_DOWN, "Down"},
    {SDL_SCANCODE_LEFT, "Left"},    {SDL_SCANCODE_RIGHT, "Right"},  {SDL_SCANCODE_HOME, "Home"},
    {SDL_SCANCODE_END, "End"},      {SDL_SCANCODE_PAGEUP, "PgUp"},  {SDL_SCANCODE_PAGEDOWN, "PgDn"},
    {SDL_SCANCODE_INSERT, "Ins"},   {SDL_SCANCODE_DELETE, "Del"},
};
// clang-format on

// clang-format off
const NamedScancode KeypadKeys[] = {
    {SDL_SCANCODE_KP_0, "KP0"},          {SDL_SCANCODE_KP_1, "KP1"},        {SDL_SCANCODE_KP_2, "KP2"},
    {SDL_SCANCODE_KP_3, "KP3"},          {SDL_SCANCODE_KP_4, "KP4"},        {SDL_SCANCODE_KP_5, "KP5"},
    {SDL_SCANCODE_KP_6, "KP6"},          {SDL_SCANCODE_KP_7, "KP7"},        {SDL_SCANCODE_KP_8, "KP8"},
    {SDL_SCANCODE_KP_9, "KP9"},          {SDL_SCANCODE_KP_PERIOD, "KP."},   {SDL_SCANCODE_KP_PLUS, "KP+"},
    {SDL_SCANCODE_KP_MINUS, "KP-"},      {SDL_SCANCODE_KP_MULTIPLY, "KP*"}, {SDL_SCANCODE_KP_DIVIDE, "KP/"},
    {SDL_SCANCODE_KP_ENTER, "KPEnter"},
};
// clang-format on

template <size_t N>
const char* NameOf(const NamedScancode (&table)[N], SDL_Scancode code) {
  for (const NamedScancode& entry : table) {
    if (entry.code == code) return entry.name;
  }
  return nullptr;
}

// The main block: letters, digits, punctuation and the space bar.
bool TypingKey(SDL_Scancode code) {
  return (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0) || code == SDL_SCANCODE_SPACE ||
         (code >= SDL_SCANCODE_MINUS && code <= SDL_SCANCODE_SLASH) ||
         code == SDL_SCANCODE_NONUSBACKSLASH;
}

// The character a main-block key stands for with Ctrl or Alt: for letters and digits the
// one of the user's layout where it has one, else the one at that place on a US keyboard;
// for punctuation and the space bar always the place, as the BIOS codes go by the key.
char KeyCharacter(const SDL_Keysym& key) {
  SDL_Keycode sym = key.sym;
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<char>('A' + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<char>('0' + (sym - SDLK_0));
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    return static_cast<char>('A' + (key.scancode - SDL_SCANCODE_A));
  }
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9) {
    return static_cast<char>('1' + (key.scancode - SDL_SCANCODE_1));
  }
  if (key.scancode == SDL_SCANCODE_0) return '0';
  if (key.scancode == SDL_SCANCODE_SPACE) return ' ';
  // MINUS .. SLASH; the ISO key left of Enter sits where the US backslash is.
  static const char Punctuation[] = "-=[]\\\\;'`,./";
  if (key.scancode >= SDL_SCANCODE_MINUS && key.scancode <= SDL_SCANCODE_SLASH) {
    return Punctuation[key.scancode - SDL_SCANCODE_MINUS];
  }
  return 0;
}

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

// What Ctrl (alone) with F3, F4 or F5 asks the program to do between keys (host_requests.h):
// so that none runs in the middle of taking the window's events, and a simulation that one
// needs (Ctrl+F4's pattern) runs as F4's does, with its notice shown, after any simulation
// that is going on.
void (*CtrlRequest(const SDL_Keysym& key))() {
  if (!(key.mod & KMOD_CTRL) || (key.mod & (KMOD_ALT | KMOD_SHIFT))) return nullptr;
  switch (key.scancode) {
    case SDL_SCANCODE_F3: return SaveTemplate;
    case SDL_SCANCODE_F4: return SavePattern;
    case SDL_SCANCODE_F5: return SaveScreenPicture;
    default: return nullptr;
  }
}

bool Press(bool found, uint8_t character, uint8_t scan) {
  if (found) PcPressKey(character, scan);
  return found;
}

bool PressNamed(const std::string& name) {
  uint8_t character = 0, scan = 0;
  bool found = PcKeyByName(name, &character, &scan);
  return Press(found, character, scan);
}

// A key-down that the text event does not cover. Alt is taken before Ctrl before Shift, as
// the BIOS does; a combination the BIOS tables have no code for is dropped.
bool PressKeyDown(const SDL_Keysym& key) {
  uint16_t mods = key.mod;
  bool alt = (mods & KMOD_ALT) != 0;
  bool ctrl = (mods & KMOD_CTRL) != 0;
  bool shift = (mods & KMOD_SHIFT) != 0;
  std::string prefix = alt ? "Alt+" : ctrl ? "Ctrl+" : shift ? "Shift+" : "";

  if (TypingKey(key.scancode)) {
    char c = KeyCharacter(key);
    if (c == 0) return false;
    return PressNamed(c == ' ' ? prefix + "Space" : prefix + c);
  }
  if (key.scancode >= SDL_SCANCODE_F1 && key.scancode <= SDL_SCANCODE_F12) {
    return PressNamed(prefix + "F" + std::to_string(key.scancode - SDL_SCANCODE_F1 + 1));
  }
  if (const char* name = NameOf(CursorAndEditKeys, key.scancode)) {
    if (PressNamed(prefix + name)) return true;
    return shift && !alt && !ctrl && PressNamed(name);  // Shift leaves these keys as they are
  }
  if (const char* name = NameOf(KeypadKeys, key.scancode)) {
    // Alt with the keypad's digits would enter a character by its code, which this keyboard
    // does not do; the other keys have codes of their own with Ctrl or Alt.
    if (alt || ctrl) return PressNamed(prefix + name);
    // Shift inverts Num Lock on the keypad.
    bool numLock = ((mods & KMOD_NUM) != 0) != shift;
    uint8_t character = 0, scan = 0;
    bool found = PcKeypadKey(name, numLock, &character, &scan);
    return Press(found, character, scan);
  }
  return false;
}

// The Ins key, on the grey block or as the keypad's 0 without Num Lock, switches the BIOS
// insert state.
bool IsInsert(const SDL_Keysym& key) {
  if (key.scancode == SDL_SCANCODE_INSERT) return true;
  if (key.scancode != SDL_SCANCODE_KP_0) return false;
  return ((key.mod & KMOD_NUM) != 0) == ((key.mod & KMOD_SHIFT) != 0);
}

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

bool KeyDown(const SDL_KeyboardEvent& event) {
  const SDL_Keysym& key = event.keysym;
  uint16_t mods = key.mod;
  if ((mods & KMOD_ALT) &&
      (key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER)) {
    SwallowText = true;
    if (!event.repeat) ToggleWindowFullscreen();
    return false;
  }
  if (void (*request)() = CtrlRequest(key)) {
    SwallowText = true;
    if (event.repeat) return false;
    PcPostRequest(request);
    return true;  // the key wait serves it at once
  }
  if (key.scancode == SDL_SCANCODE_PAUSE && (mods & KMOD_CTRL)) {
    SwallowText = true;
    PcPressBreak();
    return true;
  }
  if (!event.repeat && IsInsert(key)) InsertOn = !InsertOn;
  bool shiftChanged = UpdateShiftState();
  if (TypingKey(key.scancode) && !(mods & (KMOD_ALT | KMOD_CTRL))) return shiftChanged;
  SwallowText = true;
  return PressKeyDown(key) || shiftChanged;
}

bool Text(const char* text) {
  if (SwallowText) {
    SwallowText = false;
    return false;
  }
  std::vector<uint8_t> codes = TypedCp437(text);
  for (uint8_t code : codes) {
    // The scan code is the US keyboard's key for the character; characters beyond ASCII
    // come without one, as from the keypad's Alt entry.
    uint8_t character = code, scan = 0;
    if (code < 0x80 && !PcKeyForCharacter(static_cast<char>(code), &character, &scan)) {
      character = code;
      scan = 0;
    }
    PcPressKey(character, scan);
  }
  return !codes.empty();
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
