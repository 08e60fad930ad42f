// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up and shutdown: the checks, the video set-up and the termination handler.
#pragma once
#include <cstdint>
#include <string>

extern uint8_t EntryVideoMode;
extern uint8_t ExitFontCode;
extern uint8_t DisplayCode;
extern uint8_t DosMajor, DosMinor;
extern std::string DosVersionText;
// The codes the program halts with (HaltReason): a normal end, the start-up checks, and the
// one every run-time fault is reported as.
constexpr int HaltNormalEnd = 0;
constexpr int HaltDamagedProgram = 1;
constexpr int HaltDosTooOld = 2;
constexpr int HaltNoColourVga = 3;
constexpr int HaltCrashed = 4;
extern int HaltReason;
extern const char* const ExitMessages[5];
// Where a run-time fault happened; absent for a normal end, a halt or a user break.
extern bool FaultHasLocation;
extern uint16_t FaultSegment, FaultOffset;

[[noreturn]] void Halt(int code);
// The whole program: start-up, the main menu, the termination handler. Returns the process
// return code, or -1 when the host stopped the run.
int RunProgram();
// Reports the ending given by HaltReason and the fault location, waits for a key where there
// is a report, and gives back the entry screen. Runs once, after the program has stopped.
void ExitHandler();
// The handler's last steps: the entry video mode and character set back, the ending forgotten.
void RestoreEntryScreen();
// Every subsystem's state back to what it is when the program is loaded.
void ResetProgram();
void ResetStartUp();
