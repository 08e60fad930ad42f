// SPDX-License-Identifier: GPL-2.0-or-later
// Every calculator page: one typed key that changes an input followed by the recalculation
// that Enter runs (accept, the calculator routine, results and input column redrawn), and the
// first draw of the page (colours, title, box, labels, sketch, results).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_pages.h"
#include "calc/fieldedit.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "shell/calculatorpage.h"

namespace {

// The field each page's key edits, from the values of a fresh start: the digit at `column`
// is typed as `first` and `second` in turn, two values within the field's limits.
struct PageEdit {
  int16_t row;
  int16_t column;
  uint8_t first, second;
  int downs;  // Down keys from the row the page opens on
};

const PageEdit Edits[10] = {
    {},
    {22, 69, '1', '2', 1},  // dish diameter 10 / 20 m
    {26, 69, '1', '2', 0},  // W2IMU frequency 1.296 / 2.296 GHz
    {24, 69, '1', '2', 0},  // mesh frequency 1.296 / 2.296 GHz
    {24, 69, '2', '1', 1},  // pyramidal gain 20 / 10 dBi (the guide stays consistent)
    {26, 69, '2', '1', 1},  // conical gain 20 / 10 dBi
    {24, 69, '1', '2', 1},  // helix turns 12 / 22
    {20, 71, '1', '2', 0},  // discone frequency 0.144 / 0.244 GHz
    {16, 71, '4', '3', 0},  // corner frequency 0.432 / 0.332 GHz
    {20, 69, '3', '2', 0},  // noise figure hot temperature 300 / 200 K
};

// Opens the page in a headless run with the edited field selected; the emulated PC and the
// program's state stay as the run left them, waiting for the next key.
bool OpenPage(benchmark::State& state, int calc) {
  const std::string dir = BenchTempDir();
  if (dir.empty()) {
    state.SkipWithError("no temporary directory");
    return false;
  }
  std::vector<std::string> keys = {std::to_string(calc)};
  for (int i = 0; i < Edits[calc].downs; ++i) keys.push_back("Down");
  RunHeadless(dir, keys);
  std::filesystem::remove_all(dir);
  if (CurrentCalc != calc || CurrentRow != Edits[calc].row) {
    state.SkipWithError("the page did not open on the edited field");
    return false;
  }
  return true;
}

float EditedValue(int calc) {
  return ParamValue[CalculatorOf(calc).inputs.valueBase + Edits[calc].row];
}

void TypeAndRecalculate(const PageEdit& edit, uint8_t digit) {
  CursorColumn = edit.column;
  TypeFieldCharacter(digit);
  Recalculate();
}

void BM_KeyEditAndRecalculate(benchmark::State& state) {
  const int calc = static_cast<int>(state.range(0));
  if (!OpenPage(state, calc)) return;
  const PageEdit& edit = Edits[calc];
  bool second = false;
  for (auto _ : state) {
    second = !second;
    TypeAndRecalculate(edit, second ? edit.second : edit.first);
  }
  // A rejected entry would keep the old value and time the error path instead.
  TypeAndRecalculate(edit, edit.first);
  const float first = EditedValue(calc);
  TypeAndRecalculate(edit, edit.second);
  if (EditedValue(calc) == first) state.SkipWithError("the edit was not accepted");
}
BENCHMARK(BM_KeyEditAndRecalculate)->ArgName("page")->DenseRange(1, 9);

void BM_FirstDrawOfPage(benchmark::State& state) {
  const int calc = static_cast<int>(state.range(0));
  if (!OpenPage(state, calc)) return;
  for (auto _ : state) {
    FirstDraw = true;
    DrawWholePage();
  }
}
BENCHMARK(BM_FirstDrawOfPage)->ArgName("page")->DenseRange(1, 9);

}  // namespace
