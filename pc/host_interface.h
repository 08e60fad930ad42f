// SPDX-License-Identifier: GPL-2.0-or-later
// What the emulated PC needs from a host, and how it is set up: the interface that
// pc/host.cpp hands each device at power-on, so that no device reaches upward for it.
//
// A host (the SDL window, or the headless runner) supplies what a real machine would: the
// passing of time, keys, and a place to show the screen. Whenever the program has nothing
// to do until a key arrives or a tick passes it calls PcHost::Idle; that is the only place
// where a host gets control, so nothing spins.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct PcDateTime {
  int year, month, day, dayOfWeek;  // dayOfWeek 0 = Sunday
  int hour, minute, second, hundredths;
};

enum class PcDisplay : uint8_t { Vga = 8, VgaMono = 7, Ega = 4, Mda = 1 };

struct PcConfig {
  std::string directory = ".";  // the program's current directory
  int dosMajor = 7, dosMinor = 10;
  PcDisplay display = PcDisplay::Vga;
  long long freeKiB = -1;  // free space reported; -1 = the real free space of directory
  int entryTextRows = 25;  // rows of the text screen the program is started from (25 or 50)
  std::string programImage = "/proc/self/exe";  // the file holding the program's own bytes
};

// A helper program run on the host's side, as a DOS program would run another: the input
// file it reads and the output file it writes live in a directory of the host's own, so
// the arguments name them by these names alone.
struct PcHelperRequest {
  std::string program;  // looked up on the host's search path
  std::vector<std::string> arguments;
  std::string inputName, inputText;
  std::string outputName;
  std::string offeredName;  // the input's name for a user to run it himself (a host that runs
                            // no programs may offer it as a download)
  // The same work split into inputs of their own, whose outputs joined in order are the
  // whole's: a host may run one program for each, side by side, in place of the whole.
  std::vector<std::string> partTexts;
};

enum class PcHelperState : uint8_t {
  Running,
  Finished,     // output holds the output file
  Missing,      // the program is not installed
  Failed,       // it could not start, ended with an error, or wrote no output
  TimedOut,     // it ran past the host's time limit and was stopped
  Stopped,      // stopped on request
  Unavailable,  // this host runs no programs
};

struct PcHelperResult {
  PcHelperState state = PcHelperState::Unavailable;
  std::string output;
  std::string detail;  // what went wrong, in a few words
};

class PcHost {
 public:
  virtual ~PcHost() = default;
  // Ticks since midnight of the emulated clock (1193182/65536 a second).
  virtual uint32_t Ticks() = 0;
  // Local date and time of the emulated PC.
  virtual PcDateTime Now() = 0;
  // Nothing to do until the tick counter reaches untilTick (low 16 bits, wrapping) or,
  // when keyWait is set, until a key is stored or the shift state changes. May return early.
  virtual void Idle(bool keyWait, uint16_t untilTick) = 0;
  // The program goes round a loop of its own without waiting, as it does while it turns a
  // held key into keystrokes; a host may rest here until its input changes or the next
  // tick, and take in what the keyboard did.
  virtual void ProgramPolling() {}
  // The speaker was switched on (square wave of 1193182/divisor Hz) or off.
  virtual void SpeakerChanged(bool on, uint16_t divisor) {
    (void)on;
    (void)divisor;
  }
  // A written file was closed, or a file renamed, in the directory: a host whose storage
  // keeps files elsewhere makes them lasting here. False when it could not.
  virtual bool FilesWritten() { return true; }
  // A helper program: start it (Running, or why not), ask how it does (a host that cannot
  // let the program go on meanwhile waits for the end here), and stop it. One at a time.
  virtual PcHelperResult StartHelper(const PcHelperRequest& request) {
    (void)request;
    return {};
  }
  virtual PcHelperResult PollHelper() { return {}; }
  virtual void StopHelper() {}
  // The video mode is about to change (the screen before the change is still in memory).
  virtual void BeforeModeChange(uint8_t newMode) { (void)newMode; }
};
