// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_key_map.h"

#include <string>
#include <vector>

#include "hosts/window/window_text.h"
#include "pc/bios_keyboard.h"
#include "pc/keyboard_layout.h"

namespace {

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

}  // namespace

bool TypingKey(SDL_Scancode code) {
  return (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0) || code == SDL_SCANCODE_SPACE ||
         (code >= SDL_SCANCODE_MINUS && code <= SDL_SCANCODE_SLASH) ||
         code == SDL_SCANCODE_NONUSBACKSLASH;
}

namespace {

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

bool Press(bool found, uint8_t character, uint8_t scan) {
  if (found) PcPressKey(character, scan);
  return found;
}

bool PressNamed(const std::string& name) {
  uint8_t character = 0, scan = 0;
  bool found = PcKeyByName(name, &character, &scan);
  return Press(found, character, scan);
}

}  // namespace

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

bool IsInsert(const SDL_Keysym& key) {
  if (key.scancode == SDL_SCANCODE_INSERT) return true;
  if (key.scancode != SDL_SCANCODE_KP_0) return false;
  return ((key.mod & KMOD_NUM) != 0) == ((key.mod & KMOD_SHIFT) != 0);
}

WindowKeyAction WindowActionOfKey(const SDL_Keysym& key) {
  const bool alt = (key.mod & KMOD_ALT) != 0, ctrl = (key.mod & KMOD_CTRL) != 0,
             shift = (key.mod & KMOD_SHIFT) != 0;
  if (alt && (key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER)) {
    return WindowKeyAction::Fullscreen;
  }
  if (ctrl && key.scancode == SDL_SCANCODE_PAUSE) return WindowKeyAction::Break;
  if (!ctrl || alt || shift) return WindowKeyAction::None;
  switch (key.scancode) {
    case SDL_SCANCODE_F3: return WindowKeyAction::Template;
    case SDL_SCANCODE_F4: return WindowKeyAction::Pattern;
    case SDL_SCANCODE_F5: return WindowKeyAction::ScreenPicture;
    default: return WindowKeyAction::None;
  }
}

bool PressTypedText(const char* text) {
  const std::vector<uint8_t> codes = TypedCp437(text);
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
