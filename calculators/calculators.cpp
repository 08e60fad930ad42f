// SPDX-License-Identifier: GPL-2.0-or-later
// The table of calculators, in menu order.
#include <iterator>
#include <type_traits>
#include <variant>

#include "calc/fieldedit.h"
#include "calc/page.h"
#include "calculators/calculator.h"
#include "calculators/corner.h"
#include "calculators/corner_sketch.h"
#include "calculators/discone.h"
#include "calculators/dish.h"
#include "calculators/helical.h"
#include "calculators/helical_sketch.h"
#include "calculators/horns.h"
#include "calculators/hornsketch.h"
#include "calculators/mesh.h"
#include "calculators/noisefigure.h"
#include "calculators/noisefigure_diagram.h"
#include "calculators/offset_dish.h"
#include "calculators/w2imu.h"
#include "calculators/w2imu_sketch.h"
#include "calculators/waveguides.h"

namespace {

// 0xF8 is the degree sign.
const char* const DishInputLabels[] = {"Freqency GHz", "Diameter   m", "Focal dist m",
                                       "F/D ratio   ", "Dish depth m", "V X step  mm"};
// Rows 23 to 26 in order. The page's bases are 41 - 23 = 18 for values and 38 - 23 = 15 for
// limits, so "Width W" on row 24 reads ParamValue[42] and limit 39.
const char* const OffsetDishInputLabels[] = {"Freq.    GHz", "Width W   mm", "Height H  mm",
                                             "Depth d   mm"};
// Rows 25 and 26, with both bases at -8. The F/D ratio therefore comes first, as parameter 17, and
// the frequency second, as parameter 18.
const char* const W2imuInputLabels[] = {"F/D ratio   ", "Freqency GHz"};
// Row 24 is parameter 18 (24 - 6), the same entry that row 26 of the W2IMU page uses, so a
// frequency set on one of the two pages is also the other's.
const char* const MeshInputLabels[] = {"Freqency GHz", "Wire dia. mm", "Spacing S mm"};
// Values and limits have different bases here: row 23 is value 21 (23 - 2) but limit 22 (23 - 1),
// because limit 21 belongs to the conical horn's guide.
const char* const PyramidalInputLabels[] = {"Design Freq.  GHz", "Required gain dBi",
                                            "W'guide width  mm", "W'guide height mm"};
// The order follows the parameter table, guide first (24 + 1 = 25). With limitBase -3, rows 25 and
// 26 use limits 22 and 23, which are the pyramidal horn's frequency and gain limits too; new
// limits set from one horn page hold for both.
const char* const ConicalInputLabels[] = {"Waveguide dia. mm", "Design Freq.  GHz",
                                          "Required gain dBi"};
// Rows 23 to 26 are values 28 to 31 (base 5) and limits 26 to 29 (base 3).
const char* const HelicalInputLabels[] = {"Design Freq.  GHz", "Number of turns  ",
                                          "Conductor dia. mm", "Antenna gain  dBi"};
// Only the first label names an input: row 20 is ParamValue[39] (base 19). Row 21 would already
// land on 40, the corner reflector's frequency, so InputValue has a meaning for this page on row
// 20 alone.
const char* const DisconeInputLabels[] = {
    "Frequency   GHz ", "Dimension H (mm)", "Dimension S (mm)", "Dimension L (mm)",
    "Dimension W (mm)", "Dimension A (mm)", "Dimension B (mm)"};
// Eleven labels for rows 16 to 26. As on the discone page only the first is an input, value 40 (16
// + 24); its limit is 37 (16 + 21), which the discone reaches as 20 + 17.
const char* const CornerInputLabels[] = {
    "Frequency   GHz ",    "Dimension D (mm)", "Dimension H (mm)",   "Dimension S (mm)",
    "Dimension L (mm)",    "Dimension W (mm)", "Minimum \"S\" (mm)", "Maximum \"S\" (mm)",
    "    Vee Angle A\xF8", "Approx. gain dBi", "   Short or Long"};
// Rows 20 to 26 are values 32 to 38 (base 12) and limits 30 to 36 (base 10).
const char* const NoiseFigureInputLabels[] = {
    "Hot temp.  K",       "Cold temp. K", "Y factor  dB", "LNA gain  dB", "C1 loss   dB",
    "C1 temp.  \xF8\x43",  // \x43 'C': \xF8C is one escape
    "NF of R.X dB"};

// A conical horn's waveguide diameter that breaks its limits goes back to its default.
constexpr float ConicalGuideWavelengths = 0.675f;

// Columns from the start of the lower limit to the start of the upper one: on the dish page the
// lower stands at column 57 and the upper at 66.
constexpr uint8_t LimitStep = 9;
constexpr uint8_t WideLimitStep = 10;  // room for the noise figure's six-digit temperatures

// A calculator's last results as its alternative of PageResults, which the compiler checks.
template <CalculatorId id, auto last>
PageResults Published() {
  using Alternative = std::variant_alternative_t<ResultsAlternative(id), PageResults>;
  // decltype does not call last(); decay strips a reference or const from its return type, so a
  // function returning a const reference also matches. A results type listed at the wrong position
  // stops the build here.
  static_assert(std::is_same_v<Alternative, std::decay_t<decltype(last())>>,
                "PageResults lists the results in the calculators' menu order");
  // The alternative is chosen by position, not by type, because the index is what identifies the
  // calculator later: the offset dish (11) is stored as alternative 9, and CalculatorOfResults
  // turns 9 back into 11.
  return PageResults(std::in_place_index<ResultsAlternative(id)>, last());
}

// Each valueBase is the first row's parameter number less firstRow, and limitBase the same for its
// limit: the dish's frequency is parameter 11 on row 21, hence -10. Moving a box's first row means
// changing both bases with it. Initialisers must keep the member order of Calculator, and a hook
// left out stays null, so it has to be tested before it is called. Lambdas without captures
// convert to the plain function pointers the table holds.
constexpr Calculator Calculators[] = {
    {.id = DishCalculator,
     .title = "Parabolic Dish Antenna Design",
     .names = {"dish", "dish", "Parabolic dish"},
     .titleColumn = 5,
     .titleRow = 0,
     .inputs = {.valueBase = -10,
                .limitBase = -10,
                .firstRow = 21,
                .limitColumn = 57,
                .limitStep = LimitStep},
     .frequencyIndex = DishFrequencyParam,
     .openingRow = 21,
     .boxLeft = 53,
     .labels = DishInputLabels,
     .keysColumn = 55,
     .sketch = DrawDishSketch,
     .compute = [] { CalcDish(2); },
     .results = DishNamedResults,
     .published = Published<DishCalculator, LastDishResults>,
     .actOnKey = ActOnDishKey,
     .fileKind = FileKind::DishHorn,
     .lastFileRow = 26},
    {.id = W2imuHornCalculator,
     .title = "W2IMU Feed Horn Design       ",
     .names = {"W2IMU feed horn", "w2imu", "W2IMU feed horn"},
     .titleColumn = 1,
     .titleRow = 1,
     .inputs = {.valueBase = -8,
                .limitBase = -8,
                .firstRow = 25,
                .limitColumn = 57,
                .limitStep = LimitStep},
     .frequencyIndex = HornFrequencyParam,
     .openingRow = 25,
     .boxLeft = 53,
     .labels = W2imuInputLabels,
     .keysColumn = 55,
     .sketch = DrawW2imuSketch,
     .compute = [] { DesignW2imuHorn(2); },
     .results = W2imuNamedResults,
     .published = Published<W2imuHornCalculator, LastW2imuResults>,
     .actOnKey = ActOnW2imuKey,
     .valuesFixed = [] { return W2imuScaled; },
     .fileKind = FileKind::DishHorn,
     .lastFileRow = 26},
    {.id = MeshLeakageCalculator,
     .title = "Dish Mesh Leakage Calculator ",
     .names = {"mesh leakage", nullptr, nullptr},
     .titleColumn = 5,
     .titleRow = 1,
     .inputs = {.valueBase = -6,
                .limitBase = -6,
                .firstRow = 24,
                .limitColumn = 57,
                .limitStep = LimitStep},
     .frequencyIndex = HornFrequencyParam,
     .openingRow = 24,
     .boxLeft = 53,
     .labels = MeshInputLabels,
     .keysColumn = 55,
     .sketch = DrawMeshSketch,
     .compute = CalcMeshLeakage,
     .results = MeshNamedResults,
     .published = Published<MeshLeakageCalculator, LastMeshResults>,
     .fileKind = FileKind::None,
     .lastFileRow = 26},
    {.id = PyramidalHornCalculator,
     .title = "Optimum Gain Pyramidal Horn  ",
     .names = {"pyramidal horn", "pyramidal", "Pyramidal horn"},
     .titleColumn = 5,
     .titleRow = 1,
     .inputs = {.valueBase = -2,
                .limitBase = -1,
                .firstRow = 23,
                .limitColumn = 55,
                .limitStep = LimitStep},
     .frequencyIndex = PyramidalFrequencyParam,
     .openingRow = 23,
     .boxLeft = 48,
     .labels = PyramidalInputLabels,
     .keysColumn = 52,
     .keyHint = "W",
     .sketch = DrawPyramidalHornSketch,
     .compute = DesignOptimumPyramidalHorn,
     .results = PyramidalHornNamedResults,
     .published = Published<PyramidalHornCalculator, LastPyramidalHornResults>,
     .fieldTaken = CheckPyramidalWaveguide,
     .actOnKey = ActOnWaveguideKey,
     .fileKind = FileKind::PyramidalHorn,
     .lastFileRow = 26},
    // The first field is the waveguide diameter; the page opens on the frequency.
    {.id = ConicalHornCalculator,
     .title = "Optimum Gain Conical Horn    ",
     .names = {"conical horn", "conical", "Conical horn"},
     .titleColumn = 5,
     .titleRow = 1,
     .inputs = {.valueBase = 1,
                .limitBase = -3,
                .firstRow = 24,
                .limitColumn = 55,
                .limitStep = LimitStep,
                .resetWavelengths = ConicalGuideWavelengths},
     .frequencyIndex = ConicalFrequencyParam,
     .openingRow = 25,
     .boxLeft = 48,
     .labels = ConicalInputLabels,
     .keysColumn = 52,
     .sketch = DrawConicalHornSketch,
     .compute = DesignOptimumConicalHorn,
     .results = ConicalHornNamedResults,
     .published = Published<ConicalHornCalculator, LastConicalHornResults>,
     .fileKind = FileKind::ConicalHorn,
     .lastFileRow = 26},
    {.id = HelicalCalculator,
     .title = "Helical Antenna Design       ",
     .names = {"helix", "helix", "Helix"},
     .titleColumn = 8,
     .titleRow = 1,
     .inputs = {.valueBase = 5,
                .limitBase = 3,
                .firstRow = 23,
                .limitColumn = 55,
                .limitStep = LimitStep},
     .frequencyIndex = HelixFrequencyParam,
     .openingRow = 23,
     .boxLeft = 48,
     .labels = HelicalInputLabels,
     .keysColumn = 52,
     .keyHint = " H",
     .sketch = DrawHelicalSketch,
     .compute = CalcHelical,
     .results = HelicalNamedResults,
     .published = Published<HelicalCalculator, LastHelicalResults>,
     .actOnKey = ActOnHelicalKey,
     .fileKind = FileKind::Helical,
     .lastFileRow = 26},
    {.id = DisconeCalculator,
     .title = "Discone Antenna Design       ",
     .names = {"discone", "discone", "Discone"},
     .titleColumn = 8,
     .titleRow = 1,
     .inputs = {.valueBase = 19,
                .limitBase = 17,
                .firstRow = 20,
                .limitColumn = 56,
                .limitStep = LimitStep},
     .frequencyIndex = DisconeFrequencyParam,
     .openingRow = 20,
     .frequencyOnly = true,
     .boxLeft = 50,
     .labels = DisconeInputLabels,
     .keysColumn = 54,
     .sketch = DrawDisconeSketch,
     .compute = CalcDiscone,
     .results = DisconeNamedResults,
     .published = Published<DisconeCalculator, LastDisconeResults>,
     .fileKind = FileKind::Discone,
     .lastFileRow = 26},
    // The choice of reflector length (row 26) is not an input line of the file.
    {.id = CornerReflectorCalculator,
     .title = "Corner Reflector Antenna     ",
     .names = {"corner reflector", "corner", "Corner reflector"},
     .titleColumn = 7,
     .titleRow = 0,
     .inputs = {.valueBase = 24,
                .limitBase = 21,
                .firstRow = 16,
                .limitColumn = 56,
                .limitStep = LimitStep},
     .frequencyIndex = CornerFrequencyParam,
     .openingRow = 16,
     .frequencyOnly = true,
     .boxLeft = 50,
     .labels = CornerInputLabels,
     .keysColumn = 54,
     .sketch = DrawCornerSketch,
     .compute = CalcCornerReflector,
     .results = CornerNamedResults,
     .published = Published<CornerReflectorCalculator, LastCornerResults>,
     .actOnKey = ActOnCornerKey,
     .fileKind = FileKind::CornerReflector,
     .lastFileRow = 25},
    // The wavelength is the dish's: the page has no frequency of its own.
    {.id = NoiseFigureCalculator,
     .title = "Hot-Cold Noise Figure Calc.  ",
     .names = {"noise figure", nullptr, nullptr},
     .titleColumn = 7,
     .titleRow = 1,
     .inputs = {.valueBase = 12,
                .limitBase = 10,
                .firstRow = 20,
                .limitColumn = 57,
                .limitStep = WideLimitStep},
     .frequencyIndex = DishFrequencyParam,
     .openingRow = 20,
     .boxLeft = 53,
     .labels = NoiseFigureInputLabels,
     .keysColumn = 55,
     .sketch = DrawNoiseFigureDiagram,
     .compute = CalcNoiseFigure,
     .results = NoiseFigureNamedResults,
     .published = Published<NoiseFigureCalculator, LastNoiseFigureResults>,
     .fileKind = FileKind::NoiseFigure,
     .lastFileRow = 26},
};

// Nine entries for ids 1 to 9. The offset dish is kept out of the array because its id is 11: id
// 10 is MainScreen, which would leave a hole in the indexing.
static_assert(std::size(Calculators) == LastMenuCalculator - FirstCalculator + 1);

// The dish page's F6 screen.
constexpr Calculator OffsetDishPage = {
    .id = OffsetDishCalculator,
    .title = "Offset Dish Antenna Design",
    .names = {"offset dish", "offset dish", "Offset dish"},
    .titleColumn = 5,
    .titleRow = 0,
    .inputs = {.valueBase = OffsetFrequencyParam - 23,
               .limitBase = OffsetFrequencyLimit - 23,
               .firstRow = 23,
               .limitColumn = 57,
               .limitStep = LimitStep},
    .frequencyIndex = OffsetFrequencyParam,
    .openingRow = 23,
    .boxLeft = 53,
    .labels = OffsetDishInputLabels,
    .keysColumn = 55,
    .sketch = [] {},
    .compute = CalcOffsetDish,
    .results = OffsetDishNamedResults,
    .published = Published<OffsetDishCalculator, LastOffsetDishResults>,
    .actOnKey = ActOnOffsetDishKey,
    .fileKind = FileKind::None,
    .lastFileRow = 26,
    .returnsTo = DishCalculator};

// The nine menu calculators and the offset dish make ten alternatives. A calculator added to the
// table without its results in PageResults, or the reverse, fails here.
static_assert(std::variant_size_v<PageResults> == std::size(Calculators) + 1);

// CalculatorOf finds an entry by subtracting FirstCalculator from the id, without searching, so
// the entry at position i must have id i + 1. An entry out of place would silently give one page
// another's inputs and routines.
constexpr bool InMenuOrder() {
  for (int16_t i = 0; i < static_cast<int16_t>(std::size(Calculators)); ++i) {
    if (Calculators[i].id != FirstCalculator + i) return false;
  }
  return true;
}
// Evaluated while compiling, so a wrongly ordered table never gets as far as running.
static_assert(InMenuOrder());

// One label for each input row, firstRow to the last.
constexpr bool Labelled(const Calculator& calc) {
  // Both ends count, hence the + 1: the discone's rows 20 to 26 need seven labels, the W2IMU
  // horn's 25 and 26 need two.
  return calc.labels.size() == static_cast<size_t>(LastFieldRow - calc.inputs.firstRow + 1);
}
// The offset dish's descriptor lies outside the array, so the loop does not reach it and it is
// checked on its own at the end.
constexpr bool EveryRowLabelled() {
  for (const Calculator& calc : Calculators) {
    if (!Labelled(calc)) return false;
  }
  return Labelled(OffsetDishPage);
}
// The length of a label list comes from its array, so a label added or dropped without moving
// firstRow is caught here.
static_assert(EveryRowLabelled());

// No page: the main screen's layout has no input rows.
constexpr Calculator NoCalculator = {};

}  // namespace

// Accepts any number. MainScreen and numbers that belong to no calculator get the empty
// descriptor, whose firstRow is 0 and whose function pointers are null.
const Calculator& CalculatorOf(int16_t id) {
  // This test has to come first: IsCalculator also accepts 11, and 11 - 1 = 10 lies past the last
  // index of the table, 8.
  if (id == OffsetDishCalculator) return OffsetDishPage;
  return IsCalculator(id) ? Calculators[id - FirstCalculator] : NoCalculator;
}

// On the main screen this is the empty descriptor, so calling its compute, sketch or published
// there would go through a null pointer.
const Calculator& CurrentCalculator() { return CalculatorOf(CurrentCalc); }

// The design carries no id of its own; the position of the alternative held in its results tells
// which calculator made it. The answer therefore does not depend on the page that is current now.
const Calculator& CalculatorOf(const PageDesign& design) {
  return CalculatorOf(CalculatorOfResults(design.results.index()));
}

PageDesign CurrentPageDesign() {
  // The braces fill PageDesign in member order: the current page's results, the dish's F/D ratio,
  // then the results of both horns. The ratio and the horns' results are taken whichever page is
  // current, and no compute routine is called here, so the page must have been computed before.
  return {CurrentCalculator().published(),
          ParamValue[DishFdRatioParam],
          {LastPyramidalHornResults(), LastConicalHornResults()}};
}

// The two globals have to change together: SetFieldLimits looks up rows through CurrentInputs
// alone, and with an old layout it would write to another calculator's values. For MainScreen the
// layout has firstRow 0, which makes SetFieldLimitsIn return at once.
void SelectCalculator(int16_t id) {
  CurrentCalc = id;
  // A copy, so a later change to CurrentInputs leaves the descriptor as it was.
  CurrentInputs = CalculatorOf(id).inputs;
}

// Only sets state and draws nothing itself. The selection must come first, since CurrentCalculator
// looks up CurrentCalc.
void OpenPage(int16_t id) {
  SelectCalculator(id);
  const Calculator& calc = CurrentCalculator();
  // The selected row need not be the first: the conical horn opens on row 25, its frequency, while
  // its fields start at row 24.
  CurrentRow = calc.openingRow;
  FirstFieldRow = calc.inputs.firstRow;
  // Recalculate draws the box only while this is set; otherwise it would put the new page's values
  // into the old page's box.
  FirstDraw = true;
  // No page has an input row 0 (the first rows lie between 16 and 25), so the row selected above
  // cannot match what is stored here.
  LimitsShownRow = 0;
  // One column to the right of ValueColumn (68), where the value texts begin.
  CursorColumn = 69;
}
