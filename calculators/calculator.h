// SPDX-License-Identifier: GPL-2.0-or-later
// One descriptor per calculator: everything the menu, the page, the box, the recalculation
// and the design-data file need to know about it. A new calculator is its own file with its
// compute routine and sketch, and one entry in the table (calculators/calculators.cpp).
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "calc/filekinds.h"
#include "calc/params.h"
#include "calculators/named_results.h"
#include "calculators/page_design.h"
#include "screen/box.h"

// The calculators in menu order; the number is the menu key and the page's CurrentCalc.
enum CalculatorId : int16_t {
  DishCalculator = 1,
  W2imuHornCalculator,
  MeshLeakageCalculator,
  PyramidalHornCalculator,
  ConicalHornCalculator,
  HelicalCalculator,
  DisconeCalculator,
  CornerReflectorCalculator,
  NoiseFigureCalculator,
  // A screen of the dish page (F6 there), beyond the main screen's number: not in the menu.
  OffsetDishCalculator = MainScreen + 1,
};
constexpr int16_t FirstCalculator = DishCalculator;
constexpr int16_t LastMenuCalculator = NoiseFigureCalculator;
// The tables keyed by the calculator's number run to here; MainScreen's entry is empty.
constexpr int16_t LastCalculator = OffsetDishCalculator;

// A calculator's alternative of PageResults: the menu's in menu order, then the offset dish.
constexpr size_t ResultsAlternative(int16_t id) {
  return static_cast<size_t>(id == OffsetDishCalculator ? LastMenuCalculator
                                                        : id - FirstCalculator);
}
constexpr int16_t CalculatorOfResults(size_t alternative) {
  return alternative == static_cast<size_t>(LastMenuCalculator)
             ? int16_t{OffsetDishCalculator}
             : static_cast<int16_t>(FirstCalculator + static_cast<int16_t>(alternative));
}

// What a calculator is called where its outputs name it.
struct CalculatorNames {
  const char* kind;     // in messages and the names of files: "conical horn"
  const char* pattern;  // in the pattern file: "conical" (null: no antenna)
  const char* heading;  // the pattern screen's heading: "Conical horn"
};

// What every calculator provides; the members with a default are optional.
struct Calculator {
  CalculatorId id;
  const char* title;  // the menu line and the page's big title
  CalculatorNames names;
  uint8_t titleColumn, titleRow;

  InputLayout inputs;
  uint8_t frequencyIndex;  // the ParamValue that the wavelength comes from
  uint8_t openingRow;      // the row selected when the page opens
  // Only the first row (the frequency) takes input; the rows below show the design.
  bool frequencyOnly = false;

  // The input box: its left frame column (the labels start two on), the labels of rows
  // firstRow..26, and the column of the keys line on row 27.
  uint8_t boxLeft;
  std::span<const char* const> labels;
  uint8_t keysColumn;
  const char* keyHint = nullptr;  // a page key shown at the end of the keys line

  void (*sketch)();   // drawn once, when the page is drawn whole
  void (*compute)();  // computes and shows the results from the inputs
  // The results of the last compute, by name; the calculator's header has them as a structure
  // (DishResults, W2imuResults, ...), which is what a reader of one calculator uses.
  NamedResults (*results)();
  // The same results as the outputs read them: this calculator's alternative of PageResults.
  PageResults (*published)();
  // After a field of the page is taken (or refused), before the page is computed.
  void (*fieldTaken)() = nullptr;
  // The page's own keys: a character, or 0 and the scan code of an extended key.
  void (*actOnKey)(uint8_t ch, uint8_t scan) = nullptr;
  // True while the values in the box are fixed by the design rather than typed.
  bool (*valuesFixed)() = nullptr;

  FileKind fileKind;
  // The file's input lines are rows firstRow..lastFileRow, as the box shows them (on a
  // frequency-only page, the rows below the frequency are results); the result list follows
  // them (ResultListOf, calculators/design_data.h).
  uint8_t lastFileRow;
  // A screen of another page: Esc goes back to that page instead of to the main menu.
  CalculatorId returnsTo = CalculatorId{};
};

constexpr bool IsCalculator(int16_t id) {
  return (id >= FirstCalculator && id <= LastMenuCalculator) || id == OffsetDishCalculator;
}
const Calculator& CalculatorOf(int16_t id);
// The current page's descriptor; only while a calculator page is current.
const Calculator& CurrentCalculator();

// The descriptor of the calculator whose results the design holds.
const Calculator& CalculatorOf(const PageDesign& design);
// The design of the current calculator page from its last results; only on a page.
PageDesign CurrentPageDesign();

// Makes id (a calculator, or MainScreen) current: CurrentCalc and its input layout.
void SelectCalculator(int16_t id);
// Turns the page on the screen into calculator id's, to be drawn whole at its opening row.
void OpenPage(int16_t id);

// The page's recalculation: the edited field taken, the wavelength, the compute routine,
// the values of the box redrawn.
void Recalculate();
// Takes the edited field off the screen, then lets the page check what it took.
void TakeEditedField();

// Where the calculator's input box is framed.
BoxPlace InputBoxOf(const Calculator& calc);
// The current page's input box with its frame, labels and prompt lines.
void DrawInputBox();
// The labels of the box and its prompt lines; with a writer, the page's input lines (label
// and value as shown) go to the design-data file instead.
void DrawFieldLabels(LineWriter toFile = nullptr);
