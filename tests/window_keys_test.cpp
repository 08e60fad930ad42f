// SPDX-License-Identifier: GPL-2.0-or-later
// The window's keys as the emulated PC's keyboard reports them, from SDL's key values alone
// (no display): the BIOS codes of the function, cursor and keypad keys with their shifts,
// letters after the user's layout, the keys the window keeps for itself, and typed text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "hosts/window/window_key_map.h"
#include "pc/bios_keyboard.h"
#include "pc/host.h"
#include "tests/support/fake_host.h"

namespace {

SDL_Keysym Key(SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod = KMOD_NONE) {
  return SDL_Keysym{scancode, sym, mod, 0};
}

class WindowKeys : public ::testing::Test {
 protected:
  void SetUp() override { PcReset(PcConfig{}, &host_); }
  // The key stored, as the BIOS's read returns it (scan << 8 | character); 0 for none.
  uint16_t Stored() {
    uint16_t key = 0;
    if (!BiosKeyWaiting(&key)) return 0;
    return BiosReadKey();
  }
  FakeHost host_;
};

TEST_F(WindowKeys, KeysDownAreTheBiosCodes) {
  // The enhanced keyboard's codes (INT 16h, function 10h): the grey cursor block's with E0h
  // for their character, the keypad's with its digit or 0.
  const struct {
    const char* name;
    SDL_Keysym key;
    uint16_t bios;
  } cases[] = {
      {"F1", Key(SDL_SCANCODE_F1, SDLK_F1), 0x3B00},
      {"Shift+F1", Key(SDL_SCANCODE_F1, SDLK_F1, KMOD_LSHIFT), 0x5400},
      {"Ctrl+F1", Key(SDL_SCANCODE_F1, SDLK_F1, KMOD_RCTRL), 0x5E00},
      {"Alt+F1", Key(SDL_SCANCODE_F1, SDLK_F1, KMOD_LALT), 0x6800},
      {"F11", Key(SDL_SCANCODE_F11, SDLK_F11), 0x8500},
      {"Alt+F12", Key(SDL_SCANCODE_F12, SDLK_F12, KMOD_LALT), 0x8C00},
      {"Alt before Ctrl: Ctrl+Alt+F1", Key(SDL_SCANCODE_F1, SDLK_F1, KMOD_LALT | KMOD_LCTRL),
       0x6800},
      {"Alt+X", Key(SDL_SCANCODE_X, SDLK_x, KMOD_LALT), 0x2D00},
      {"Ctrl+A", Key(SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL), 0x1E01},
      // A German keyboard's Z sits where the US Y does: Ctrl+Z is the letter, not the place.
      {"Ctrl+Z on a German keyboard", Key(SDL_SCANCODE_Y, SDLK_z, KMOD_LCTRL), 0x2C1A},
      {"Alt+1", Key(SDL_SCANCODE_1, SDLK_1, KMOD_LALT), 0x7800},
      // Punctuation goes by the key's place.
      {"Ctrl+[", Key(SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET, KMOD_LCTRL), 0x1A1B},
      {"Up", Key(SDL_SCANCODE_UP, SDLK_UP), 0x48E0},
      {"Shift+Up is Up", Key(SDL_SCANCODE_UP, SDLK_UP, KMOD_LSHIFT), 0x48E0},
      {"Ctrl+Home", Key(SDL_SCANCODE_HOME, SDLK_HOME, KMOD_LCTRL), 0x77E0},
      {"Esc", Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), 0x011B},
      {"keypad 8 with Num Lock", Key(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM), 0x4838},
      {"keypad 8 without", Key(SDL_SCANCODE_KP_8, SDLK_KP_8), 0x4800},
      {"Shift inverts Num Lock", Key(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM | KMOD_LSHIFT), 0x4800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(PressKeyDown(c.key));
    EXPECT_EQ(Stored(), c.bios);
  }
}

TEST_F(WindowKeys, ACombinationWithoutABiosCodeIsDropped) {
  EXPECT_FALSE(PressKeyDown(Key(SDL_SCANCODE_1, SDLK_1, KMOD_LCTRL)));  // Ctrl+1
  EXPECT_FALSE(PressKeyDown(Key(SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK)));
  EXPECT_EQ(Stored(), 0);
}

TEST_F(WindowKeys, TheWindowKeepsItsOwnKeys) {
  const struct {
    const char* name;
    SDL_Keysym key;
    WindowKeyAction action;
  } cases[] = {
      {"Alt+Enter", Key(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT), WindowKeyAction::Fullscreen},
      {"Alt+keypad Enter", Key(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_RALT),
       WindowKeyAction::Fullscreen},
      {"Ctrl+F3", Key(SDL_SCANCODE_F3, SDLK_F3, KMOD_LCTRL), WindowKeyAction::Template},
      {"Ctrl+F4", Key(SDL_SCANCODE_F4, SDLK_F4, KMOD_RCTRL), WindowKeyAction::Pattern},
      {"Ctrl+F5", Key(SDL_SCANCODE_F5, SDLK_F5, KMOD_LCTRL), WindowKeyAction::ScreenPicture},
      {"Ctrl+Pause", Key(SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_LCTRL), WindowKeyAction::Break},
      // Ctrl with Shift or Alt, and the keys alone, are the program's.
      {"Ctrl+Shift+F4", Key(SDL_SCANCODE_F4, SDLK_F4, KMOD_LCTRL | KMOD_LSHIFT),
       WindowKeyAction::None},
      {"Ctrl+Alt+F3", Key(SDL_SCANCODE_F3, SDLK_F3, KMOD_LCTRL | KMOD_LALT), WindowKeyAction::None},
      {"F4", Key(SDL_SCANCODE_F4, SDLK_F4), WindowKeyAction::None},
      {"Enter", Key(SDL_SCANCODE_RETURN, SDLK_RETURN), WindowKeyAction::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WindowActionOfKey(c.key), c.action);
  }
}

TEST_F(WindowKeys, InsAndTheKeypadZeroWithoutNumLockSwitchInsert) {
  EXPECT_TRUE(IsInsert(Key(SDL_SCANCODE_INSERT, SDLK_INSERT)));
  EXPECT_TRUE(IsInsert(Key(SDL_SCANCODE_KP_0, SDLK_KP_0)));
  EXPECT_FALSE(IsInsert(Key(SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NUM)));
  EXPECT_TRUE(IsInsert(Key(SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NUM | KMOD_LSHIFT)));
  EXPECT_FALSE(IsInsert(Key(SDL_SCANCODE_0, SDLK_0)));
}

TEST_F(WindowKeys, TypedTextIsItsCharactersKeys) {
  // 'a' with the US key's scan code; e acute is code page 437's 82h, with no scan code.
  EXPECT_TRUE(PressTypedText("a\xC3\xA9"));
  EXPECT_EQ(Stored(), 0x1E61);
  EXPECT_EQ(Stored(), 0x0082);
  EXPECT_FALSE(PressTypedText(""));
  EXPECT_EQ(Stored(), 0);
}

}  // namespace
