// Start-up and shutdown: the checks, the video set-up and the termination handler.
#pragma once
#include <cstdint>
#include <string>

extern uint8_t EntryVideoMode;
extern uint8_t ExitFontCode;
extern uint8_t DisplayCode;
extern uint8_t DosMajor, DosMinor;
extern std::string DosVersionText;
extern int HaltReason;
extern const char* const ExitMessages[5];

[[noreturn]] void Halt(int code);
// The whole program: start-up, the main menu, the termination handler. Returns the process
// return code, or -1 when the host stopped the run.
int RunProgram();
// Every subsystem's state back to what it is when the program is loaded.
void ResetProgram();
