// SPDX-License-Identifier: GPL-2.0-or-later
// The keys of a 101/102-key keyboard as its BIOS reports them: a character code and a
// scan code. Both hosts translate their keys through these tables: the headless runner by
// the names of its script tokens, the window host by key names and typed characters.
#pragma once
#include <cstdint>
#include <string>

// Named keys: Enter, Esc, Backspace, Tab, Space, the grey cursor block (Up, Down, Left,
// Right, Home, End, PgUp, PgDn, Ins, Del), F1..F12, Shift+F1.., Ctrl+F1.., Alt+F1..Alt+F12,
// Alt+A..Alt+Z, Alt+0..Alt+9, Alt with the unshifted punctuation keys (Alt+-, Alt+[, ...),
// Ctrl+A..Ctrl+Z, Ctrl+2, Ctrl+6, Ctrl+-, Ctrl+[, Ctrl+], Ctrl+\, Shift+Tab, Ctrl+Enter,
// the cursor block and Backspace, Tab, Esc, Enter, Space with Ctrl or Alt where the BIOS has
// a code, the keypad with Ctrl (Ctrl+KP7, Ctrl+KPEnter, ...) and its grey keys with Alt
// (Alt+KP/, Alt+KP*, Alt+KP-, Alt+KP+, Alt+KPEnter), and a single printable character (the
// key that types it). Names are matched without regard to case, except a single character.
[[nodiscard]] bool PcKeyByName(const std::string& name, uint8_t* character, uint8_t* scan);
// The key that types a printable ASCII character ('a' and 'A' share the scan code).
[[nodiscard]] bool PcKeyForCharacter(char c, uint8_t* character, uint8_t* scan);
// The numeric keypad: KP0..KP9, KP., KP+, KP-, KP*, KP/, KPEnter. With Num Lock on the
// digit keys type their digit; with it off they are cursor keys with character 0 and the
// keypad's scan code (KP5 then gives character 0, scan 4Ch).
[[nodiscard]] bool PcKeypadKey(const std::string& name, bool numLock, uint8_t* character,
                               uint8_t* scan);
