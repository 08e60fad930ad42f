// SPDX-License-Identifier: GPL-2.0-or-later
#include "patterns/receive_screen.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "calc/colours.h"
#include "calc/fieldedit.h"
#include "calc/fieldkeys.h"
#include "calc/format.h"
#include "calc/page.h"
#include "calc/params.h"
#include "patterns/pattern_text.h"
#include "screen/box.h"
#include "screen/colours.h"
#include "screen/keyboard.h"
#include "screen/keys.h"
#include "screen/keywait.h"
#include "screen/text.h"

namespace {

// The box: rows 21..26, in tables of its own indexed by row.
// The box: rows 21..26 hold the receive system's parameters. Their defaults (calc/params.cpp):
// 100 SFU, a quiet sun at the 10 cm wavelength; a surface of 1 mm RMS, good for a home-made
// dish up to 10 GHz; no feed loss; the ground at the reference 290 K; the sky 0: the zenith
// sky of the frequency; no sun noise measured.
constexpr int16_t FirstRow = 21, SurfaceRmsRow = 22;
constexpr const char* Labels[] = {"Sun flux SFU", "Surf. RMS mm", "Feed loss dB",
                                  "Ground    K ", "Sky (0:auto)", "Sun noise dB"};
// The parameters and the limits must each run on in the order of the rows, because Layout
// describes them by a base and the row. These checks stop the build when a row, a label, a
// parameter or a limit is added on one side only.
static_assert(std::size(Labels) == LastFieldRow - FirstRow + 1);
static_assert(ReceiveMeasuredSunParam - ReceiveSolarFluxParam == LastFieldRow - FirstRow);
static_assert(ReceiveMeasuredSunLimit - ReceiveSolarFluxLimit == LastFieldRow - FirstRow);
// Each base is lowered by FirstRow so that adding the row gives the index: row 21 gives
// ReceiveSolarFluxParam and row 26 gives ReceiveMeasuredSunParam.
constexpr InputLayout Layout = {.valueBase = ReceiveSolarFluxParam - FirstRow,
                                .limitBase = ReceiveSolarFluxLimit - FirstRow,
                                .firstRow = FirstRow,
                                .limitColumn = 57,
                                .limitStep = 9};

constexpr BoxPlace Box = {53, FirstRow, 76, 28};
constexpr uint8_t LabelColumn = 2, ValueEnd = 33, NoteColumn = 35;
constexpr uint8_t KeysRow = 27, PromptRow29 = 29;
const char KeysPrompt[] = "B 0-9 . \x11\xC4\x18\x19\xC4\x10 Enter";

// F6 switches the station between the dish page's prime-focus dish and its offset dish.
bool OffsetDishChosen = false;

// The page's box, kept while the screen's own is in use.
struct PageBox {
  InputLayout inputs;
  int16_t row, firstRow, promptRow, limitColumn, cursorColumn;
  bool frequencyOnly;
};

// The values are matched to PageBox by position, so a change in the order of its fields must be
// made here too. RestorePageBox has to put back each one read here.
PageBox KeepPageBox() {
  return {CurrentInputs, CurrentRow,   FirstFieldRow,     PromptRow,
          LimitColumn,   CursorColumn, FrequencyOnlyInput};
}

void RestorePageBox(const PageBox& box) {
  CurrentInputs = box.inputs;
  CurrentRow = box.row;
  FirstFieldRow = box.firstRow;
  PromptRow = box.promptRow;
  LimitColumn = box.limitColumn;
  CursorColumn = box.cursorColumn;
  FrequencyOnlyInput = box.frequencyOnly;
}

// Where a row's text ends: before the box and its limits, or at the screen's edge.
size_t RowEnd(int row) { return row >= Box.top - 3 ? Box.left - 1 : 80; }

// A whole line of text in the left part, blanked to its end.
void Line(int row, const std::string& text, uint8_t colour = White) {
  TextColour = colour;
  // The room is 78 characters above row 18 and 50 from row 18 on, where the box and its limits
  // take the right side. Padding to the full room wipes what a longer text left behind.
  const size_t room = RowEnd(row) - LabelColumn;
  std::string shown = text.substr(0, room);
  shown.resize(room, ' ');
  DrawText(LabelColumn, static_cast<int16_t>(row), shown);
}

// A figure: its label, its value ending at ValueEnd, and a note after it.
void Figure(int row, const std::string& label, const std::string& value,
            const std::string& note = "") {
  // Line blanks the whole row, so it has to come before the value and the note, which are drawn
  // over it.
  Line(row, label);
  TextColour = LightCyan;
  // Padding to 12 characters puts a short value at columns 21 to 32, its end just before ValueEnd:
  // 6.00 m gets six spaces. A longer value starts further left, nearer the label.
  const std::string shown = value.size() < 12 ? std::string(12 - value.size(), ' ') + value : value;
  DrawText(static_cast<uint8_t>(ValueEnd - shown.size()), static_cast<int16_t>(row), shown);
  TextColour = White;
  DrawText(NoteColumn, static_cast<int16_t>(row), note.substr(0, RowEnd(row) - NoteColumn));
}

void Heading(int row, const std::string& text) {
  TextColour = Orange;
  WriteText(LabelColumn, static_cast<uint8_t>(row), text);
}

std::string Percent(Real ratio) { return FixedText(static_cast<double>(ratio * 100), 1) + " %"; }
std::string Fixed(Real value, int decimals) {
  return FixedText(static_cast<double>(value), decimals);
}

void DrawStation(const ReceiveSystemStation& s) {
  const ReceiveSystemInputs& in = s.inputs;
  const ReceiveSystemFigures& f = s.figures;
  Heading(3, "From the pages");
  if (s.entries.offsetDish) {
    Figure(4, "Offset    page 1 F6", Fixed(in.diameterM, 2) + " m",
           "wide, " + Fixed(s.heightM, 2) + " m high, f " + Fixed(s.focalLengthM, 3) + " m, " +
               Fixed(in.frequencyGhz, 3) + " GHz");
  } else {
    Figure(4, "Dish      page 1", Fixed(in.diameterM, 2) + " m",
           "F/D " + Fixed(s.fdRatio, 3) + " at " + Fixed(in.frequencyGhz, 3) + " GHz");
  }
  Figure(
      5, "Feed      page 1", Percent(in.apertureEfficiency),
      "best: " + s.feed + (s.feedScaled ? " scaled" : "") + ", spillover " + Percent(in.spillover));
  if (s.meshUsed) {
    Figure(6, "Mesh      page 3", Fixed(in.meshGainLossDb, 3) + " dB",
           "gain loss; ground noise " + Fixed(in.meshGroundNoiseK, 2) + " K at 290 K");
  } else {
    // The first six characters of the note are left off. substr throws when the start lies past
    // the end, so without a mesh the note must hold at least six characters.
    Figure(6, "Mesh      page 3", "none", s.meshNote.substr(6));
  }
  Figure(7, "Receiver  page 9", Fixed(in.receiverTempK, 2) + " K",
         "system noise temperature, at cable C1's input");
  Figure(8, "Sky", Fixed(in.skyK, 1) + " K",
         s.skyFromModel ? "clear zenith sky at this frequency" : "as typed");

  Heading(10, "The station");
  Figure(11, "Gain", Fixed(f.gainDbi, 2) + " dBi",
         "surface " + Fixed(f.ruzeLossDb, 2) + " dB, mesh " + Fixed(f.meshLossDb, 2) + " dB lost");
  Figure(12, "-3 dB beamwidth", Fixed(in.beamwidth3DbDeg, 3) + " \xF8",
         "as the dish page gives it");
  Figure(13, "Antenna temp.", Fixed(f.antennaTempK, 1) + " K",
         "sky in the beam, ground in the spillover");
  Figure(14, "System temp.", Fixed(f.systemTempK, 1) + " K", "at the feed, with the feed loss");
  Figure(15, "G/T", Fixed(f.gOverTDbPerK, 2) + " dB/K");
  Figure(
      16, "Sun noise", Fixed(f.sunNoiseDb, 2) + " dB",
      Fixed(in.solarFluxSfu, 0) + " SFU, beam takes " + Percent(f.sunBeamFactor) + " of the disc");
  Figure(17, "Moon noise", Fixed(f.moonNoiseDb, 2) + " dB", "a 210 K disc of 0.52\xF8");

  Heading(19, "Measured on the sun");
  // efficiencyFromSun is read on the strength of this test alone, so the two optionals must be set
  // together.
  if (f.gOverTFromSunDbPerK) {
    Figure(20, "G/T it gives", Fixed(*f.gOverTFromSunDbPerK, 2) + " dB/K");
    Figure(21, "Efficiency", Percent(*f.efficiencyFromSun),
           "expected " + Percent(in.apertureEfficiency));
  } else {
    Line(20, "Type the sun noise you measured in");
    Line(21, "the box: 0 for none.");
  }
  Line(23, "Sun disc 0.53\xF8, its flux at this frequency", Grey);
  Line(24, "as typed; moon 210 K, disc 0.52\xF8; the", Grey);
  Line(25, "feed loss at 290 K. Page 9's system", Grey);
  Line(26, "noise temperature is the receiver's.", Grey);
}

// Nothing of an earlier station stays beside why there is none.
void DrawNoStation(const std::string& why) {
  // This clears the headings and the grey notes as well as the figures. From row 18 down Line
  // stops short of column 52, so the box stays.
  for (int row = 3; row <= LastFieldRow; ++row) Line(row, "");
  Line(4, why, LightRed);
  Line(5, "F6 switches between the dish page's two dishes.");
}

// The values of the box, the selected row in white.
void DrawBoxValues() {
  for (int16_t row = FirstRow; row <= LastFieldRow; ++row) {
    TextColour = row == CurrentRow ? White : BoxXorMagenta;
    const std::string shown = FormatValue(InputValue(Layout, row), BoxFormat);
    KeepFieldText(row, shown);
    WriteText(ValueColumn, static_cast<uint8_t>(row), shown);
  }
}

// The surface's error may reach a quarter of the station's wavelength.
void SetSurfaceLimits() {
  // The frequency is that of the chosen dish, so switching dishes moves the limit: at 10 GHz the
  // wave is about 30 mm long and the limit about 7.5 mm.
  const float ghz = ParamValue[OffsetDishChosen ? OffsetFrequencyParam : DishFrequencyParam];
  const Real wavelengthMm = MetresPerGigahertzWave * 1000.0L / ghz;
  SetFieldLimitsIn(Layout, SurfaceRmsRow, 0.0f,
                   static_cast<float>(LargestSurfaceRmsWavelengths * wavelengthMm));
  // Row 0 is no row of the box, so the key loop finds a mismatch and shows the limits again.
  LimitsShownRow = 0;
}

void RecalculateStation() {
  TextColour = White;
  // A value still being typed is taken first, so that the station is worked out with it and
  // DrawBoxValues then shows the accepted one.
  if (FieldEdited) AcceptField();
  SetSurfaceLimits();
  ReceiveSystemStation station;
  std::string why;
  if (ReceiveSystemOfPages(ReceiveEntries(), &station, &why)) {
    DrawStation(station);
  } else {
    DrawNoStation(why);
  }
  DrawBoxValues();
}

void DrawScreen() {
  SetColours(0, 3);
  DrawBigText(10, 0, "Receive System: G/T");
  DrawBox(Box, BoxStyle::Page);
  // This is row 18, the row from which RowEnd narrows the left part. The page's own prompt row is
  // overwritten here, so KeepPageBox must have run before.
  PromptRow = static_cast<int16_t>(Box.top - 3);
  TextColour = BoxXorMagenta;
  for (int16_t row = FirstRow; row <= LastFieldRow; ++row)
    WriteText(static_cast<uint8_t>(Box.left + 2), static_cast<uint8_t>(row),
              Labels[row - FirstRow]);
  TextColour = BoxXorGrey;
  WriteText(static_cast<uint8_t>(Box.left + 2), KeysRow, KeysPrompt);
  TextColour = White;
  DrawText(41, PromptRow29, "F6 other dish  F4 or Esc: the page");
  // This draws the figures and the box's values, and marks the selected row, so CurrentRow must be
  // set before DrawScreen is called.
  RecalculateStation();
}

}  // namespace

// The numbers come from ParamValue and the dish from OffsetDishChosen, so this also works while
// the screen is closed, as ReceiveSystemText needs. The order must be that of the fields of
// ReceiveSystemEntries.
ReceiveSystemEntries ReceiveEntries() {
  return {ParamValue[ReceiveSolarFluxParam],
          ParamValue[ReceiveSurfaceRmsParam],
          ParamValue[ReceiveFeedLossParam],
          ParamValue[ReceiveGroundParam],
          ParamValue[ReceiveSkyParam],
          ParamValue[ReceiveMeasuredSunParam],
          OffsetDishChosen};
}

uint8_t RunReceiveSystemScreen() {
  // Taken before any shared setting changes, since the lines below and DrawScreen overwrite them.
  const PageBox page = KeepPageBox();
  CurrentInputs = Layout;
  CurrentRow = FirstRow;
  FirstFieldRow = FirstRow;
  FrequencyOnlyInput = false;
  LimitColumn = Layout.limitColumn;
  CursorColumn = 69;
  LimitsShownRow = 0;
  DrawScreen();
  uint8_t ending = 0;
  for (;;) {
    DrawText(1, 0, BeepOn ? "#" : " ");
    if (LimitsShownRow != CurrentRow) ShowFieldLimits();
    WaitForKey(static_cast<uint8_t>(CursorColumn), static_cast<uint8_t>(CurrentRow));
    const uint8_t ch = ReadKey();
    const bool extended = IsExtendedKey(ch);
    if (ch == KeyEsc || (extended && LastScan == ScanF4)) break;
    if (extended && LastScan == ScanAltX) {
      ending = ScanAltX;
      break;
    }
    // The choice is flipped before the recalculation, which reads it both for the surface limit
    // and for the station.
    if (extended && LastScan == ScanF6) {
      OffsetDishChosen = !OffsetDishChosen;
      RecalculateStation();
      continue;
    }
    // The key is passed as a character or as a scan code, with the other one zero, and
    // RecalculateStation goes along as the callback. A key that is used here never reaches the
    // beep switch below.
    if (ActOnFieldKey(extended ? 0 : ch, extended ? LastScan : 0, RecalculateStation)) continue;
    if (ch == 'B') BeepOn = !BeepOn;
  }
  // What was typed and not yet taken is taken, not lost.
  if (FieldEdited) AcceptField();
  FieldEdited = false;
  // The typed value belongs to a row of this box, so it is taken above while CurrentInputs and
  // CurrentRow still describe the box, and the page's settings come back only now.
  RestorePageBox(page);
  return ending;
}

bool ReceiveSystemText(std::string* text, std::string* why) {
  ReceiveSystemStation station;
  // On failure text is not written to, and the reason is whatever ReceiveSystemOfPages puts in
  // why.
  if (!ReceiveSystemOfPages(ReceiveEntries(), &station, why)) return false;
  *text = ReceiveSystemJson(station);
  return true;
}

// Only the choice of dish goes back to the prime-focus one; the box's numbers in ParamValue are
// not touched here.
void ResetReceiveSystemScreen() { OffsetDishChosen = false; }
