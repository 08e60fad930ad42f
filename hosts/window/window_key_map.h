// SPDX-License-Identifier: GPL-2.0-or-later
// Which key of the window is which key of the emulated PC's keyboard: a key-down becomes the
// (character, scan) pair its BIOS reports, typed text the characters' keys, and a few keys
// are the window's own. Plain SDL values in, keys stored with PcPressKey out: nothing here
// needs a display, so the tests take it as it is.
#pragma once
#include <SDL.h>

// What the window itself does with a key-down, which the program never sees as a key.
enum class WindowKeyAction {
  None,           // a key for the program
  Fullscreen,     // Alt+Enter (either Enter)
  ScreenPicture,  // Ctrl+F5
  Template,       // Ctrl+F3
  Pattern,        // Ctrl+F4
  Break,          // Ctrl+Pause
};
WindowKeyAction WindowActionOfKey(const SDL_Keysym& key);

// The main block: letters, digits, punctuation and the space bar, whose characters arrive
// as text (following the user's keyboard layout) unless Alt or Ctrl is held.
bool TypingKey(SDL_Scancode code);
// Stores the BIOS key of a key-down that the text does not cover; false for a combination
// the BIOS tables have no code for, which is dropped. Alt is taken before Ctrl before Shift,
// as the BIOS does; a letter or digit with Ctrl or Alt is the one of the user's layout.
bool PressKeyDown(const SDL_Keysym& key);
// Whether the key switches the BIOS insert state: Ins, or the keypad's 0 without Num Lock.
bool IsInsert(const SDL_Keysym& key);
// Stores the keys of typed text (UTF-8), as code page 437; true when there were any.
bool PressTypedText(const char* text);
