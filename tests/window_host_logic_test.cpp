// SPDX-License-Identifier: GPL-2.0-or-later
// The window program's display-free logic: its clock, the screen's place in the window, the
// command line, the shift flags, typed text, the speaker's wave and the title's messages,
// from the library the window program is linked with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/window/window_clock.h"
#include "hosts/window/window_layout.h"
#include "hosts/window/window_options.h"
#include "hosts/window/window_shift.h"
#include "hosts/window/window_text.h"
#include "hosts/window/window_title.h"
#include "hosts/window/window_tone.h"

namespace {

// Feeds each function plain values and compares what comes back with numbers worked out
// beforehand, so no window, sound device or real clock is involved. The clock tests compare
// against a second calculation made in 128 bits, the command-line tests turn each table row into
// an argv and parse it, and the tone tests fill sample buffers and measure them. The tests share
// constants and small helpers but no changing state, so their order does not matter. An ASSERT
// that fails ends the whole test, later rows included, while EXPECT lets the loop go on.
constexpr unsigned __int128 Pit = 1193182;
constexpr unsigned __int128 PerTick = static_cast<unsigned __int128>(65536) * 1000000000;

// Counts whole ticks of 65536 timer periods, rounded down: the first begins at 54925402 ns, so
// 54925401 still gives 0. Pit is a 128-bit type, which makes the product 128 bits wide too; in 64
// bits it would overflow after about 4.3 hours of nanoseconds.
uint64_t ReferenceTicks(uint64_t ns) { return static_cast<uint64_t>(ns * Pit / PerTick); }

constexpr uint64_t Second = 1000000000;
constexpr uint64_t Day = 86400 * Second;

// Around one second, the first midnight, a day's end, and a run of half a year, where a
// product of nanoseconds and the timer rate no longer fits 64 bits.
const uint64_t ClockSamples[] = {0,        1,      54925000,        54925493,
                                 54925494, Second, Second + 7,      3600 * Second,
                                 Day - 1,  Day,    Day + 123456789, 180 * Day + 987654321,
                                 400 * Day};

// The counter starts at the local time of day and runs at the BIOS's rate of 1193182/65536
// ticks a second: 18.2 a second, 65543.4 an hour.
TEST(WindowClock, CountsFromTheLocalTimeOfDay) {
  StartWindowClock();
  const uint64_t ns = WindowClockNanoseconds();
  const PcDateTime local = WindowLocalTime();
  const long long shown = local.hour * 3600LL + local.minute * 60LL + local.second;
  const long long counted = static_cast<long long>(ns / Second);
  // A second apart at most, but for the read across a second's or midnight's change.
  const long long apart = (counted - shown + 86400) % 86400;
  EXPECT_TRUE(apart <= 1 || apart == 86399) << counted << " s counted, " << shown << " s shown";
  EXPECT_GE(WindowClockNanoseconds(), ns) << "the counter went back";

  EXPECT_EQ(TicksAfterNanoseconds(Second), 18u);
  EXPECT_EQ(TicksAfterNanoseconds(3600 * Second), 65543u);
  EXPECT_EQ(TicksAfterNanoseconds(10 * 3600 * Second), 655434u);  // 655434.4
}

// NanosecondsUntilTicks has to round up to the first whole nanosecond of a tick: that moment
// already counts as the tick and the nanosecond before it does not. The tick asked for is at least
// 1, even for the sample 0, so start - 1 does not run below zero.
TEST(WindowClock, EachTickStartsAtTheMomentComputedForIt) {
  for (uint64_t ns : ClockSamples) {
    uint64_t ticks = ReferenceTicks(ns) + 1;
    uint64_t start = NanosecondsUntilTicks(ticks);
    EXPECT_EQ(TicksAfterNanoseconds(start), ticks) << ns;
    EXPECT_EQ(TicksAfterNanoseconds(start - 1), ticks - 1) << ns;
  }
}

struct WaitCase {
  uint64_t now;
  int untilAhead;      // untilTick relative to the tick counter at `now`
  uint64_t waitTicks;  // how far ahead the deadline lies
};

// The deadline is counted forward from the tick at which the wait begins, across the
// wrap of the 16-bit counter: the tick itself ends at once, the one before it is the
// furthest deadline.
TEST(WindowClock, WaitsUntilTheDeadlineAndNoLonger) {
  // One microsecond into tick 65534, so the rows built on it cross the wrap: 1 ahead is 65535, 2
  // ahead is counter value 0 and 5 ahead is 3.
  const uint64_t beforeWrap = NanosecondsUntilTicks(0x10000 - 2) + 1000;
  // clang-format off
  const WaitCase cases[] = {
      {Second / 3, 0, 0},       {Second / 3, 1, 1},          {Second / 3, 18, 18},
      {Second / 3, -1, 65535},  {Second / 3, 32768, 32768},  {beforeWrap, 1, 1},
      {beforeWrap, 2, 2},       {beforeWrap, 5, 5},          {Day + Second / 7, 3, 3},
      {Day + Second / 7, 0, 0}, {180 * Day, 65535, 65535},
  };
  // clang-format on
  for (const WaitCase& c : cases) {
    uint64_t ticks = TicksAfterNanoseconds(c.now);
    // The cast keeps 16 bits, so an untilAhead of -1 becomes the counter value just behind the
    // present one, which TickDeadline must take as 65535 ticks ahead and not as already past.
    uint16_t until = static_cast<uint16_t>(TickCountOfDay(ticks) + c.untilAhead);
    uint64_t deadline = TickDeadline(ticks, until);
    SCOPED_TRACE(testing::Message() << "now " << c.now << " ahead " << c.untilAhead);
    ASSERT_EQ(deadline, ticks + c.waitTicks);
    uint32_t ms = MillisecondsUntilTicks(c.now, deadline);
    // A deadline that is already due must give no wait at all. The checks below do not apply to
    // it, since they expect at least one millisecond to take away again.
    if (c.waitTicks == 0) {
      EXPECT_EQ(ms, 0u);
      continue;
    }
    ASSERT_GT(ms, 0u);
    // The wait is the remaining time rounded up to whole milliseconds. From Second / 3, in tick 6,
    // the next tick starts at 384477809 ns, 51144476 ns away, so 52 ms is right: 51 ms would wake
    // still in tick 6. The product needs 64 bits, because 32 hold only about 4294 ms in
    // nanoseconds and the longest row waits almost an hour.
    uint64_t after = c.now + uint64_t(ms) * 1000000;
    EXPECT_EQ(TicksAfterNanoseconds(after), deadline) << "woke too early or too late";
    EXPECT_LT(TicksAfterNanoseconds(after - 1000000), deadline) << "waited a millisecond too long";
    // Asking again at the moment of waking must give 0, or a caller that loops until the deadline
    // would sleep once more.
    EXPECT_EQ(MillisecondsUntilTicks(after, deadline), 0u);
  }
}

struct ScaleCase {
  int desktopWidth, desktopHeight;
  int expected;
};

// A scale s fits when 16 + 656 * s is within the desktop's width and 64 + 496 * s within its
// height. For 2560x1600 the width allows 3 and the height (1600 - 64) / 496 = 3.09, so 3; at
// 2560x1440 the height allows only 2. The last two rows sit on the limit: one pixel less in width
// drops 3 to 2. Desktops too small for scale 2, even 0x0, still get 2.
TEST(WindowLayout, DefaultScaleIsTheLargestThatFitsAndAtLeastTwo) {
  // clang-format off
  const ScaleCase cases[] = {
      {1920, 1080, 2}, {2560, 1440, 2}, {2560, 1600, 3}, {3840, 2160, 4},
      {1366, 768, 2},  {800, 600, 2},   {640, 480, 2},   {0, 0, 2},
      {16 + 656 * 3, 64 + 496 * 3, 3},  {16 + 656 * 3 - 1, 64 + 496 * 3, 2},
  };
  // clang-format on
  for (const ScaleCase& c : cases) {
    EXPECT_EQ(ChooseWindowScale(c.desktopWidth, c.desktopHeight, 16, 64), c.expected)
        << c.desktopWidth << "x" << c.desktopHeight;
  }
}

struct PlaceCase {
  int outputWidth, outputHeight, screenWidth, screenHeight;
  WindowRect expected;
};

// The whole scale is the smaller of what width and height allow: 2000x992 holds 656 three times
// across but 496 only twice down, so the picture is 1280x960 and x is (2000 - 1280) / 2 = 360. Odd
// remainders round down, as in (1487 - 960) / 2 = 263. Below scale 1 fractions are allowed:
// 328x248 is half a frame and gives 320x240. An output of no size must give an empty rectangle.
TEST(WindowLayout, ScreenIsScaledWholeCentredAndBordered) {
  const PlaceCase cases[] = {
      // Exactly the frame at scale 2: the border is 8 screen pixels on each side.
      {1312, 992, 640, 480, {16, 16, 1280, 960}},
      {1312, 992, 640, 400, {16, 96, 1280, 800}},
      {656, 496, 640, 480, {8, 8, 640, 480}},
      // Wider or taller than the frame: the next whole scale does not fit, letterboxed.
      {2000, 992, 640, 480, {360, 16, 1280, 960}},
      {1312, 1487, 640, 480, {16, 263, 1280, 960}},
      {1967, 1487, 640, 480, {343, 263, 1280, 960}},
      {1968, 1488, 640, 480, {24, 24, 1920, 1440}},
      // Smaller than one frame: shrunk, the aspect kept.
      {328, 248, 640, 480, {4, 4, 320, 240}},
      {328, 600, 640, 480, {4, 180, 320, 240}},
      {0, 0, 640, 480, {0, 0, 0, 0}},
  };
  for (const PlaceCase& c : cases) {
    WindowRect r = PlaceScreen(c.outputWidth, c.outputHeight, c.screenWidth, c.screenHeight);
    SCOPED_TRACE(testing::Message()
                 << c.outputWidth << "x" << c.outputHeight << " screen " << c.screenHeight);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.w, c.expected.w);
    EXPECT_EQ(r.h, c.expected.h);
  }
}

// The last three fields are compared only in rows whose command is Run. A scale of 0 means that
// none was given; it cannot be confused with a typed value, because "--scale 0" is refused.
struct CommandCase {
  std::vector<const char*> args;
  WindowCommand command;
  std::string directory;
  int scale;
  bool fullscreen;
};

// Help wins over Version in either order, and a repeated option takes its last value. An option
// that needs a value swallows the next argument even when it looks like an option, so "--dir
// --fullscreen" names a directory and leaves fullscreen off. The number is held to 1 to 16 in
// plain form, so "002" and "2x" are refused. After "--" the word "--help" is an ordinary argument,
// and the program accepts none.
TEST(WindowCommandLine, OptionsAreReadOrRefused) {
  const CommandCase cases[] = {
      {{}, WindowCommand::Run, ".", 0, false},
      {{"--dir", "/tmp/designs"}, WindowCommand::Run, "/tmp/designs", 0, false},
      {{"--dir=/tmp/a b"}, WindowCommand::Run, "/tmp/a b", 0, false},
      {{"--scale", "3", "--fullscreen"}, WindowCommand::Run, ".", 3, true},
      {{"--scale=16"}, WindowCommand::Run, ".", 16, false},
      {{"--scale", "1"}, WindowCommand::Run, ".", 1, false},
      {{"--version"}, WindowCommand::Version, ".", 0, false},
      {{"--version", "--help"}, WindowCommand::Help, ".", 0, false},
      {{"--help", "--version"}, WindowCommand::Help, ".", 0, false},
      {{"--scale", "0"}, WindowCommand::Invalid, ".", 0, false},
      {{"--scale", "17"}, WindowCommand::Invalid, ".", 0, false},
      {{"--scale", "-2"}, WindowCommand::Invalid, ".", 0, false},
      {{"--scale", "2x"}, WindowCommand::Invalid, ".", 0, false},
      {{"--scale", ""}, WindowCommand::Invalid, ".", 0, false},
      {{"--scale", "002"}, WindowCommand::Invalid, ".", 0, false},
      {{"--scale"}, WindowCommand::Invalid, ".", 0, false},
      {{"--dir"}, WindowCommand::Invalid, ".", 0, false},
      {{"--dir="}, WindowCommand::Invalid, ".", 0, false},
      {{"--fullscreen=yes"}, WindowCommand::Invalid, ".", 0, false},
      {{"--colour"}, WindowCommand::Invalid, ".", 0, false},
      {{"-x"}, WindowCommand::Invalid, ".", 0, false},
      {{"VELDRAN_.CFG"}, WindowCommand::Invalid, ".", 0, false},
      // The GNU forms: abbreviations, short options in a cluster, "--" ending the options.
      {{"--sc=4", "--full", "--di", "/tmp/x"}, WindowCommand::Run, "/tmp/x", 4, true},
      {{"--scale", "5", "--scale=6"}, WindowCommand::Run, ".", 6, false},
      {{"--dir", "--fullscreen"}, WindowCommand::Run, "--fullscreen", 0, false},
      {{"--fullscreen", "--"}, WindowCommand::Run, ".", 0, true},
      {{"-V"}, WindowCommand::Version, ".", 0, false},
      {{"--vers", "-h"}, WindowCommand::Help, ".", 0, false},
      {{"-Vh"}, WindowCommand::Help, ".", 0, false},
      {{"--he"}, WindowCommand::Help, ".", 0, false},
      {{"--", "--help"}, WindowCommand::Invalid, ".", 0, false},
      {{"-"}, WindowCommand::Invalid, ".", 0, false},
      {{"-hx"}, WindowCommand::Invalid, ".", 0, false},
  };
  for (const CommandCase& c : cases) {
    // The parser expects the program's name in the first place, as main receives it, so the row's
    // arguments start at index 1.
    std::vector<const char*> argv{"veldran"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string shown;
    for (const char* a : c.args) shown += std::string(" [") + a + "]";
    SCOPED_TRACE(shown);
    WindowCommandLine line = ParseWindowCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(line.command, c.command);
    // The error text is present exactly when the command is Invalid, so a caller can rely on
    // having something to print.
    EXPECT_EQ(line.error.empty(), c.command != WindowCommand::Invalid) << line.error;
    if (c.command != WindowCommand::Run) continue;
    EXPECT_EQ(line.options.directory, c.directory);
    EXPECT_EQ(line.options.scale, c.scale);
    EXPECT_EQ(line.options.fullscreen, c.fullscreen);
  }
}

struct DataHomeOptionCase {
  std::vector<const char*> args;
  bool dataHome;
  std::string directory;
};

// The desktop menu starts the program with --data-home; a --dir given as well wins.
TEST(WindowCommandLine, DataHomeGivesWayToDir) {
  // The two middle rows give both options in either order: --dir must clear dataHome whether it
  // comes before or after.
  const DataHomeOptionCase cases[] = {
      {{"--data-home"}, true, "."},
      {{"--data-home", "--scale", "2"}, true, "."},
      {{"--data-home", "--dir", "/tmp/a"}, false, "/tmp/a"},
      {{"--dir=/tmp/a", "--data-home"}, false, "/tmp/a"},
      {{"--dir", "."}, false, "."},
  };
  for (const DataHomeOptionCase& c : cases) {
    std::vector<const char*> argv{"veldran"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    WindowCommandLine line = ParseWindowCommandLine(static_cast<int>(argv.size()), argv.data());
    ASSERT_EQ(line.command, WindowCommand::Run) << line.error;
    EXPECT_EQ(line.options.dataHome, c.dataHome) << c.args.size();
    EXPECT_EQ(line.options.directory, c.directory);
  }
  // An option that takes no value must refuse one, and not quietly drop the path.
  const char* withValue[] = {"veldran", "--data-home=/tmp"};
  EXPECT_EQ(ParseWindowCommandLine(2, withValue).command, WindowCommand::Invalid);
}

// Paper names are matched in lower case only, so "A4" is refused where "a4" is taken. The
// thickness may reach 10 but not pass it, and the whole text must be a number, so "0.5mm" fails.
// "nan" needs its own row because both "below the minimum" and "above the maximum" are false for
// it.
TEST(WindowCommandLine, PaperAndSheetOfTheTemplates) {
  struct Case {
    std::vector<const char*> args;
    bool valid;
    Paper paper;
    float sheetMm;
  } cases[] = {{{}, true, Paper::A4, 0},
               {{"--paper", "letter"}, true, Paper::Letter, 0},
               {{"--paper=a4"}, true, Paper::A4, 0},
               {{"--paper", "A4"}, false, Paper::A4, 0},
               {{"--paper", "a3"}, false, Paper::A4, 0},
               {{"--paper"}, false, Paper::A4, 0},
               {{"--sheet-thickness", "0.5"}, true, Paper::A4, 0.5f},
               {{"--sheet-thickness=10"}, true, Paper::A4, 10},
               {{"--sheet-thickness", "10.01"}, false, Paper::A4, 0},
               {{"--sheet-thickness", "-0.1"}, false, Paper::A4, 0},
               {{"--sheet-thickness", "0.5mm"}, false, Paper::A4, 0},
               {{"--sheet-thickness", "nan"}, false, Paper::A4, 0}};
  for (const Case& c : cases) {
    std::vector<const char*> argv{"veldran"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    WindowCommandLine line = ParseWindowCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(line.command == WindowCommand::Run, c.valid) << line.error;
    if (c.valid) {
      EXPECT_EQ(line.options.templates.paper, c.paper);
      // Comparing floats for equality works here because 0, 0.5 and 10 have exact binary forms; a
      // new row with a value such as 0.1 must be written as a float constant.
      EXPECT_EQ(line.options.templates.sheetMm, c.sheetMm);
    }
  }
}

// Messages give the option's full name even when it was abbreviated, and an unknown option is
// quoted without its value. "--d" could be --dir or --data-home, so it is ambiguous, while "--di"
// is accepted. The table compares whole texts, so any change of wording must be made here too.
TEST(WindowCommandLine, RefusalNamesTheOffendingArgument) {
  const char* argv[] = {"veldran", "--scale", "4", "--bogus"};
  EXPECT_NE(ParseWindowCommandLine(4, argv).error.find("--bogus"), std::string::npos);
  struct Case {
    std::vector<const char*> args;
    const char* error;
  } cases[] = {
      {{"--sca"}, "option --scale needs a value"},
      {{"--full=1"}, "option --fullscreen takes no value"},
      {{"--d", "/tmp"}, "option '--d' is ambiguous"},
      {{"--bogus=1"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--", "-x"}, "unexpected argument '-x' (the program takes no arguments)"},
      {{"--scale=3x"}, "option --scale needs a whole number from 1 to 16, not '3x'"},
  };
  for (const Case& c : cases) {
    std::vector<const char*> line{"veldran"};
    line.insert(line.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(ParseWindowCommandLine(static_cast<int>(line.size()), line.data()).error, c.error);
  }
}

// The key is a pointer to a member of HeldKeys, which lets one loop switch on a different field in
// each row.
struct ShiftCase {
  bool HeldKeys::*key;
  uint16_t flags;
};

// Each held key or lock sets exactly its own bits: Ctrl and Alt of either side also set
// the combined bit of the low byte.
TEST(WindowShift, EveryKeySetsItsBits) {
  // clang-format off
  const ShiftCase cases[] = {
      {&HeldKeys::rightShift, 0x0001},   {&HeldKeys::leftShift, 0x0002},
      {&HeldKeys::leftCtrl, 0x0104},     {&HeldKeys::rightCtrl, 0x0404},
      {&HeldKeys::leftAlt, 0x0208},      {&HeldKeys::rightAlt, 0x0808},
      {&HeldKeys::scrollLockOn, 0x0010}, {&HeldKeys::numLockOn, 0x0020},
      {&HeldKeys::capsLockOn, 0x0040},   {&HeldKeys::insertOn, 0x0080},
      {&HeldKeys::scrollLockKey, 0x1000}, {&HeldKeys::numLockKey, 0x2000},
      {&HeldKeys::capsLockKey, 0x4000},  {&HeldKeys::sysReqKey, 0x8000},
  };
  // clang-format on
  EXPECT_EQ(ShiftFlags(HeldKeys{}), 0);
  HeldKeys all;
  for (const ShiftCase& c : cases) {
    HeldKeys one;
    one.*c.key = true;
    all.*c.key = true;
    EXPECT_EQ(ShiftFlags(one), c.flags);
  }
  // The flags are combined with OR, not added: both Ctrl keys give 0x0104 | 0x0404 = 0x0504,
  // whereas a sum would carry into the wrong bit. The rows together cover all 16 bits.
  EXPECT_EQ(ShiftFlags(all), 0xFFFF);
}

struct TextCase {
  const char* utf8;
  std::vector<uint8_t> codes;
};

// Whatever cannot be decoded or has no code is left out, and the text around it survives. A broken
// sequence ends at the byte that breaks it, which is then read afresh, so "\xC3(" still yields the
// bracket. Overlong forms must not be accepted: the low bits of C0 AE spell 0x2E, the full stop,
// but the result is empty.
TEST(WindowText, TypedTextBecomesCodePage437) {
  // clang-format off
  const TextCase cases[] = {
      {"12.5", {'1', '2', '.', '5'}},
      {"-E ,", {'-', 'E', ' ', ','}},
      {"\xC3\xA9", {0x82}},                          // e acute
      {"\xC3\x84\xC2\xBD\xC3\xB1", {0x8E, 0xAB, 0xA4}},  // A umlaut, one half, n tilde
      {"\xC2\xA3", {0x9C}},                          // pound sign
      {"\xE2\x96\x91\xCF\x80", {0xB0, 0xE3}},        // light shade, pi
      {"\xE2\x82\xAC", {}},                          // the euro sign: no code on the PC
      {"\xF0\x9F\x98\x80" "x", {'x'}},                   // beyond the basic plane
      {"\t\x7F\x1B", {}},                             // control characters
      {"\xC3", {}},                                    // cut short at the end
      {"\xC3(", {'('}},                                // cut short by a character
      {"a\xE2\x82" "b", {'a', 'b'}},
      {"\x80\xBF" "a", {'a'}},                            // continuation bytes alone
      {"\xC0\xAE\xE0\x80\xAE", {}},                  // overlong forms of '.'
      {"\xF8\x88\x80\x80\x80" "z", {'z'}},
  };
  // clang-format on
  // Hex escapes are split from a following letter, which would otherwise join them.
  for (const TextCase& c : cases)
    EXPECT_EQ(TypedCp437(c.utf8), c.codes) << testing::PrintToString(c.utf8);
}

// Rising edges of the wave over a stretch of samples.
int Cycles(const std::vector<int16_t>& samples) {
  int edges = 0;
  // Only a step straight from below to above zero counts, so a sample of exactly 0 between them
  // would hide an edge. A rise at the very start has no sample before it and is missed too.
  for (size_t i = 1; i < samples.size(); ++i) edges += samples[i - 1] < 0 && samples[i] > 0;
  return edges;
}

struct ToneCase {
  uint32_t divisor;
  uint32_t rate;
  int cyclesPerSecond;  // 1193182 / divisor, whole
};

// The divisor 0 stands for 65536, as on the PC's timer, hence 1193182 / 65536 = 18 cycles. The
// divisor 60 gives 19886 Hz, close below half of the 44100 rate, where a half wave lasts little
// more than one sample.
TEST(WindowTone, SquareWaveHasTheTimerFrequency) {
  const ToneCase cases[] = {{1440, 48000, 828}, {1440, 44100, 828}, {1193, 48000, 1000},
                            {0, 48000, 18},     {65535, 48000, 18}, {60, 44100, 19886}};
  for (const ToneCase& c : cases) {
    SquareWave wave;
    wave.sampleRate = c.rate;
    wave.divisor = c.divisor;
    // One second of samples, so the number of cycles in the buffer is the frequency in hertz.
    std::vector<int16_t> samples(c.rate);
    FillSquareWave(&wave, 100, samples.data(), static_cast<int>(samples.size()));
    int highs = 0;
    for (int16_t s : samples) {
      ASSERT_TRUE(s == 100 || s == -100);
      highs += s > 0;
    }
    SCOPED_TRACE(testing::Message() << "divisor " << c.divisor << " rate " << c.rate);
    // One cycle of tolerance covers the fraction dropped from the expected value and an edge lost
    // at either end of the buffer.
    EXPECT_NEAR(Cycles(samples), c.cyclesPerSecond, 1);
    // High and low must share the time equally, within one percent of the rate: 24000 high
    // samples, give or take 480, at 48000.
    EXPECT_NEAR(highs, static_cast<int>(c.rate / 2), static_cast<int>(c.rate / 100));
  }
}

// The position within the wave is kept in SquareWave between calls. A fill that began anew each
// time would be heard as clicks where buffers meet, and shows here as a difference from the single
// fill.
TEST(WindowTone, WaveContinuesAcrossBuffers) {
  SquareWave whole{48000, 1440, 0}, pieces{48000, 1440, 0};
  std::vector<int16_t> once(4800), split(4800);
  FillSquareWave(&whole, 1, once.data(), 4800);
  // The pieces grow unevenly, 1, 4, 13, 40, 121 and on, so the cuts fall at different points of
  // the wave, whose period is about 57.9 samples. start moves on by the old size before the new
  // one is computed, and the +1 keeps a size from being 0, which would loop for ever.
  for (int start = 0, size = 1; start < 4800; start += size, size = size * 3 % 997 + 1) {
    FillSquareWave(&pieces, 1, split.data() + start, std::min(size, 4800 - start));
  }
  EXPECT_EQ(once, split);
}

}  // namespace

namespace {

// The message shows from its start up to, but not including, start + WindowMessageMs. The rows on
// both sides of that limit pin it to the millisecond.
TEST(WindowTitle, AMessageStaysForItsTimeThenThePlainNameComesBack) {
  const WindowTitleState shown =
      TitleWithMessage("template written: ./veldran_template_001.pdf", 1000);
  EXPECT_EQ(shown.title, "VELDRAN - template written: ./veldran_template_001.pdf");
  struct Case {
    uint64_t now;
    const char* title;
  } cases[] = {
      {1000, "VELDRAN - template written: ./veldran_template_001.pdf"},
      {1000 + WindowMessageMs - 1, "VELDRAN - template written: ./veldran_template_001.pdf"},
      {1000 + WindowMessageMs, "VELDRAN"},
      {100000, "VELDRAN"}};
  for (const Case& c : cases) EXPECT_EQ(TitleAfter(shown, c.now).title, c.title) << c.now;
  // A second message replaces the first and has its own time.
  const WindowTitleState second =
      TitleWithMessage("picture of the screen saved as ./veldran_001.png", 4000);
  // At the moment the first message would have run out, the second must still show, since its time
  // is counted from 4000.
  EXPECT_EQ(TitleAfter(second, 1000 + WindowMessageMs).title, second.title);
  EXPECT_EQ(TitleAfter(WindowTitleState{}, 1u << 30).title, "VELDRAN");
}

}  // namespace
