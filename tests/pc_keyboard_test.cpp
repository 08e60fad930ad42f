// SPDX-License-Identifier: GPL-2.0-or-later
// Keys as the BIOS reports them, the keyboard buffer, the waits on the tick counter and
// the speaker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/bios_keyboard.h"
#include "pc/host.h"
#include "pc/keyboard_layout.h"
#include "pc/speaker.h"
#include "pc/timer.h"
#include "tests/support/fake_host.h"

namespace {

// Checks key lookup, the keyboard buffer, the tick waits and the speaker ports, mostly against a
// fake host whose ticks and pending keys the tests set and whose calls they count. The layout
// tests only look up names and need no reset. The others share one global machine, so SetUp resets
// it and ties it to the fixture's host, and a test that brings its own host resets it again. Keys
// travel as one word, scan code in the high byte and character in the low; KeyOf builds that word
// from a name, or gives 0xFFFF when the lookup fails.
uint16_t KeyOf(const std::string& name) {
  // No key in the table has the byte 0xAA, so a lookup that succeeds without setting both bytes
  // shows up as a mismatch.
  uint8_t c = 0xAA, s = 0xAA;
  if (!PcKeyByName(name, &c, &s)) return 0xFFFF;
  return static_cast<uint16_t>(c | s << 8);
}

// Named keys and modifiers ignore case ("enter", "alt+x"), but single letters do not: "a" and "A"
// share scan 0x1E and differ in the character.
TEST(KeyboardLayout, NamedKeysGiveCharacterAndScan) {
  // clang-format off
  struct Case {
    const char* name;
    uint16_t key;  // scan << 8 | character
  } cases[] = {
      {"Enter", 0x1C0D},  {"Esc", 0x011B},     {"Backspace", 0x0E08}, {"Tab", 0x0F09},
      {"Space", 0x3920},  {"Up", 0x48E0},      {"Down", 0x50E0},      {"Left", 0x4BE0},
      {"Right", 0x4DE0},  {"Home", 0x47E0},    {"End", 0x4FE0},       {"PgUp", 0x49E0},
      {"PgDn", 0x51E0},   {"Ins", 0x52E0},     {"Del", 0x53E0},       {"F1", 0x3B00},
      {"F10", 0x4400},    {"F11", 0x8500},     {"F12", 0x8600},       {"Alt+F1", 0x6800},
      {"Alt+F2", 0x6900}, {"Alt+F5", 0x6C00},  {"Alt+F10", 0x7100},   {"Alt+F11", 0x8B00},
      {"Alt+F12", 0x8C00}, {"Alt+A", 0x1E00},  {"Alt+X", 0x2D00},     {"Alt+Z", 0x2C00},
      {"a", 0x1E61},      {"A", 0x1E41},       {"1", 0x0231},         {",", 0x332C},
      {".", 0x342E},      {"-", 0x0C2D},       {"#", 0x0423},         {"?", 0x353F},
      {"enter", 0x1C0D},  {"alt+x", 0x2D00},   {"Shift+Tab", 0x0F00}, {"Ctrl+C", 0x2E03},
      {"Ctrl+Left", 0x73E0}, {"Alt+Up", 0x9800},   {"Ctrl+Del", 0x93E0},  {"Alt+1", 0x7800},
      {"Alt+0", 0x8100},
      {"Ctrl+Esc", 0x011B}, {"Alt+Esc", 0x0100},  {"Ctrl+Backspace", 0x0E7F}, {"Ctrl+Space", 0x3920},
      {"Alt+Space", 0x3920}, {"Ctrl+2", 0x0300},  {"Ctrl+6", 0x071E},    {"Ctrl+-", 0x0C1F},
      {"Ctrl+[", 0x1A1B},   {"Ctrl+]", 0x1B1D},   {"Ctrl+\\", 0x2B1C},  {"Alt+-", 0x8200},
      {"Alt+=", 0x8300},    {"Alt+[", 0x1A00},    {"Alt+;", 0x2700},     {"Alt+'", 0x2800},
      {"Alt+`", 0x2900},    {"Alt+\\", 0x2B00},   {"Alt+,", 0x3300},     {"Alt+/", 0x3500},
      {"Ctrl+KP7", 0x7700}, {"Ctrl+KP5", 0x8F00}, {"Ctrl+KP.", 0x9300},  {"Ctrl+KPEnter", 0xE00A},
      {"Alt+KP/", 0xA400},  {"Alt+KP*", 0x3700},  {"Alt+KPEnter", 0xA600},
      // no code: Ctrl with most digits and punctuation, Alt with a shifted character, Alt
      // with the keypad's digits (that would be entry by code)
      {"Ctrl+1", 0xFFFF},   {"Ctrl+=", 0xFFFF},   {"Ctrl+/", 0xFFFF},    {"Alt+!", 0xFFFF},
      {"Alt+_", 0xFFFF},    {"Alt+ ", 0xFFFF},    {"Ctrl+ ", 0xFFFF},    {"Alt+KP7", 0xFFFF},
      {"F13", 0xFFFF},    {"F0", 0xFFFF},      {"Alt+", 0xFFFF},      {"Enterr", 0xFFFF},
      {" ", 0xFFFF},      {"", 0xFFFF},        {"é", 0xFFFF},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(KeyOf(c.name), c.key) << c.name;
}

TEST(KeyboardLayout, KeypadWithAndWithoutNumLock) {
  // clang-format off
  struct Case {
    const char* name;
    // Num Lock can change the character but not the scan code: KP5 is 0x4C35 with it and 0x4C00
    // without.
    bool numLock;
    uint16_t key;
  } cases[] = {
      {"KP5", true, 0x4C35},  {"KP5", false, 0x4C00}, {"KP8", false, 0x4800},
      {"KP0", true, 0x5230},  {"KP.", false, 0x5300}, {"KP-", false, 0x4A2D},
      {"KP+", true, 0x4E2B},  {"KP/", true, 0xE02F},  {"KPEnter", false, 0xE00D},
  };
  // clang-format on
  for (const Case& c : cases) {
    uint8_t ch, scan;
    // ASSERT rather than EXPECT, because ch and scan are uninitialised and must not be read after
    // a failed lookup.
    ASSERT_TRUE(PcKeypadKey(c.name, c.numLock, &ch, &scan)) << c.name;
    EXPECT_EQ(ch | scan << 8, c.key) << c.name << " " << c.numLock;
  }
}

class KeyboardTest : public ::testing::Test {
 protected:
  // The machine keeps using this host after the reset; as a fixture member it lasts for the whole
  // test.
  void SetUp() override { PcReset(PcConfig{}, &host); }
  FakeHost host;
};

TEST_F(KeyboardTest, BufferHoldsSixteenKeysInOrder) {
  for (int i = 0; i < 16; ++i) EXPECT_TRUE(BiosStoreKey(static_cast<uint8_t>('a' + i), 0x10));
  EXPECT_FALSE(BiosStoreKey('z', 0x2C));
  PcPressKey('y', 0x15);  // dropped: the buffer is full
  uint16_t key = 0;
  // Looking at the waiting key does not remove it, so the loop below still reads all sixteen,
  // beginning with 'a' (0x61).
  EXPECT_TRUE(BiosKeyWaiting(&key));
  EXPECT_EQ(key, 0x1061);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(BiosReadKey() & 0xFF, 'a' + i);
  EXPECT_FALSE(BiosKeyWaiting(&key));
  // Every read found a key in the buffer, so none had to wait.
  EXPECT_EQ(host.idleCalls, 0);
}

TEST_F(KeyboardTest, ReadIdlesTheHostUntilAKeyArrives) {
  host.idleStep = 5;
  // The buffer itself is empty; the host hands this key over only when it is idled.
  host.keys = {0x2D00};
  EXPECT_EQ(BiosReadKey(), 0x2D00);
  EXPECT_EQ(host.idleCalls, 1);
}

TEST_F(KeyboardTest, ShiftHeldUntilTheNextKeyIsRead) {
  PcHoldShiftUntilKeyRead(0x0001);
  EXPECT_EQ(BiosShiftState(), 0x0001);
  // Storing a key does not release the shift; only reading one does.
  EXPECT_TRUE(BiosStoreKey(0x1F, 0));
  EXPECT_EQ(BiosShiftState(), 0x0001);
  EXPECT_EQ(BiosReadKey(), 0x001F);
  EXPECT_EQ(BiosShiftState(), 0);
  PcSetShiftState(0x0400);  // held by the host: stays
  PcPressKey('a', 0x1E);
  EXPECT_EQ(BiosReadKey(), 0x1E61);
  EXPECT_EQ(BiosShiftState(), 0x0400);
}

// A program that stores a key for a key held down reads it back and comes round again
// without waiting; the host is given its turn then, and only then.
TEST_F(KeyboardTest, StoringAKeyWhileAKeyIsHeldGivesTheHostItsTurn) {
  struct PollingHost : FakeHost {
    void ProgramPolling() override { ++polls; }
    int polls = 0;
  };
  struct Case {
    // Any one of bits 0, 1, 2, 10 and 14 counts as a held key; bits 4 to 7 do not, even all
    // together (0x00F0).
    uint16_t shift;
    bool turn;
  } cases[] = {
      {0x0000, false}, {0x0001, true},  {0x0002, true},  {0x0004, true},  {0x0400, true},
      {0x4000, true},  {0x0010, false}, {0x0040, false}, {0x0080, false}, {0x00F0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shift);
    PollingHost polling;
    PcReset(PcConfig{}, &polling);
    PcSetShiftState(c.shift);
    EXPECT_TRUE(BiosStoreKey(0x1F, 0));
    // Checked before the read, so the turn must come from the store itself.
    EXPECT_EQ(polling.polls, c.turn ? 1 : 0);
    EXPECT_EQ(BiosReadKey(), 0x001F);
    EXPECT_EQ(polling.idleCalls, 0);
  }
}

TEST_F(KeyboardTest, TickCounterIsTheLowWordOfTheHostsTicks) {
  host.ticks = 0x1234567;
  EXPECT_EQ(ReadTickCounter(), 0x4567);
}

TEST_F(KeyboardTest, IdleUntilTickLoopsWhenTheHostReturnsEarly) {
  host.ticks = 0xFFF0;
  host.idleStep = 3;
  // From 0xFFF0 to 0x10008 is 24 ticks, which at 3 a call takes 8 idle calls. A plain comparison
  // of the 16-bit values would take the deadline as already past.
  PcIdleUntilTick(0x0008);  // across the wrap of the 16-bit counter
  EXPECT_EQ(ReadTickCounter(), 0x0008);
  EXPECT_EQ(host.idleCalls, 8);
}

TEST_F(KeyboardTest, IdleUntilKeyOrTickStopsAtWhicheverComesFirst) {
  host.idleStep = 1;
  PcIdleUntilKeyOrTick(static_cast<uint16_t>(host.ticks + 4));
  EXPECT_EQ(host.ticks, 1004u);
  host.keys = {0x1C0D};
  PcIdleUntilKeyOrTick(static_cast<uint16_t>(host.ticks + 100));
  // The idle call that delivers the key leaves the ticks alone, so the wait ended on the key and
  // not on the deadline.
  EXPECT_EQ(host.ticks, 1004u);
  EXPECT_EQ(PcKeysWaiting(), 1);
  PcIdleUntilKeyOrTick(static_cast<uint16_t>(host.ticks + 100));  // a key is already there
  EXPECT_EQ(host.ticks, 1004u);
  PcIdleUntilKeyOrTick(static_cast<uint16_t>(host.ticks));  // the deadline is now
  // Four calls for the first wait and one for the second; the last two waits return without
  // idling.
  EXPECT_EQ(host.idleCalls, 5);
}

TEST_F(KeyboardTest, IdleUntilKeyOrTickStopsWhenTheShiftStateChanges) {
  struct ShiftingHost : FakeHost {
    // Neither ticks nor keys move here, so a wait that missed the shift change would never return.
    void Idle(bool, uint16_t) override { PcSetShiftState(1); }
  } shifting;
  PcReset(PcConfig{}, &shifting);
  PcIdleUntilKeyOrTick(static_cast<uint16_t>(shifting.ticks + 100));
  EXPECT_EQ(PcShiftState(), 1);
}

TEST_F(KeyboardTest, SpeakerTellsTheHostOfEachSwitch) {
  PortOut(0x43, 0xB6);
  // The divisor goes in low byte first: 0xA0 then 0x05 make 0x05A0 = 1440, the number in the
  // host's "on" entry.
  PortOut(0x42, 0xA0);
  PortOut(0x42, 0x05);
  // Bits 0 and 1 must both be set for sound; reading the port first keeps its other bits.
  PortOut(0x61, static_cast<uint8_t>(PortIn(0x61) | 3));
  PortOut(0x61, static_cast<uint8_t>(PortIn(0x61) | 3));  // already on
  PortOut(0x61, static_cast<uint8_t>(PortIn(0x61) & ~3));
  PortOut(0x61, static_cast<uint8_t>(PortIn(0x61) & ~3));  // the off write made anyway
  PortOut(0x61, 0x01);                                     // gate without data: silent
  // Five writes to port 0x61 leave two entries, since only a change between sounding and silent is
  // passed on.
  EXPECT_EQ(host.speaker, (std::vector<std::string>{"on 1440", "off"}));
}

}  // namespace
