// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/monkey/monkey_keys.h"

#include <vector>

namespace {

struct WeightedKey {
  const char* token;
  int weight;
};

// clang-format off
const WeightedKey Keys[] = {
    // field editing
    {"0", 30}, {"1", 30}, {"2", 30}, {"3", 30}, {"4", 30}, {"5", 30}, {"6", 30}, {"7", 30},
    {"8", 30}, {"9", 30}, {".", 30}, {",", 6}, {"-", 15}, {"Space", 20}, {"Enter", 60},
    {"Backspace", 25}, {"Del", 20}, {"Ins", 15}, {"Left", 10}, {"Right", 10}, {"Home", 8},
    {"End", 8},
    // moving between fields and pages
    {"Up", 30}, {"Down", 30}, {"Esc", 25},
    // page keys and their lower-case forms
    {"F3", 15}, {"F4", 8}, {"F7", 10}, {"F8", 10}, {"S", 12}, {"s", 3}, {"W", 12}, {"w", 3},
    {"B", 8}, {"b", 2},
    // global keys
    {"F1", 10}, {"Alt+F2", 12}, {"Alt+F5", 12}, {"F9", 3}, {"F10", 3}, {"F11", 3},
    {"F12", 3}, {"Alt+X", 1},
    // help viewer and waveguide menu
    {"PgUp", 4}, {"PgDn", 4}, {"A", 4}, {"C", 4}, {"D", 4}, {"RShift", 2},
    // keys no screen acts on
    {"Tab", 1}, {"F2", 1}, {"F5", 1}, {"F6", 1}, {"Alt+F1", 1}, {"Ctrl+F5", 1},
    {"Shift+F3", 1}, {"Alt+A", 1}, {"Ctrl+C", 1}, {"Ctrl+Home", 1}, {"Alt+Del", 1},
    {"x", 1}, {"q", 1}, {"/", 1}, {"=", 1}, {"Ctrl+Enter", 1},
};
// clang-format on

const char* const MenuDigits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

// Home, the text, Enter; with stepUp the text's last digit is one higher (9 becomes 0),
// which lies just inside a lower limit and just beyond an upper one.
std::vector<std::string> TypeOverField(const std::string& text, bool stepUp) {
  std::string typed = text;
  if (stepUp) {
    const size_t last = typed.find_last_of("0123456789");
    if (last != std::string::npos)
      typed[last] = typed[last] == '9' ? '0' : static_cast<char>(typed[last] + 1);
  }
  std::vector<std::string> keys = {"Home"};
  for (char c : typed) keys.push_back(c == ' ' ? "Space" : std::string(1, c));
  keys.push_back("Enter");
  return keys;
}

std::vector<int> Weights() {
  std::vector<int> weights;
  for (const WeightedKey& k : Keys) weights.push_back(k.weight);
  return weights;
}

}  // namespace

MonkeyKeyChooser::MonkeyKeyChooser(uint32_t seed) : random_(seed) {
  const std::vector<int> weights = Weights();
  pick_ = std::discrete_distribution<int>(weights.begin(), weights.end());
}

std::vector<std::string> MonkeyKeyChooser::Next(const MonkeyScreen& screen) {
  if (screen.onMainMenu && std::uniform_int_distribution<int>(0, 1)(random_) == 0) {
    return {MenuDigits[std::uniform_int_distribution<int>(0, 8)(random_)]};
  }
  if (!screen.lowLimit.empty() && std::uniform_int_distribution<int>(0, 39)(random_) == 0) {
    const int choice = std::uniform_int_distribution<int>(0, 3)(random_);
    return TypeOverField(choice < 2 ? screen.lowLimit : screen.highLimit, choice % 2 == 1);
  }
  return {Keys[pick_(random_)].token};
}
