// What must hold after every key, whatever keys came before: no fault report, no "nan",
// "inf" or unreadable cell in the value columns, every input value inside the limits shown
// for it, and the program's own settings within their ranges.
#pragma once
#include <optional>
#include <string>

struct MonkeyFailure {
  std::string check;   // the rule that failed
  std::string where;   // the screen, and the row where there is one
  std::string detail;  // what was seen
};

// Checks the screen as it is now and the program's state; the first rule that fails.
// Runs while the program waits for a key, with the cursor hidden.
std::optional<MonkeyFailure> CheckProgram();
