// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/monkey/monkey_checks.h"
#include "help/helpdoc.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "calc/fieldedit.h"
#include "calc/format.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "calculators/waveguides.h"
#include "files/export.h"
#include "help/helpviewer.h"
#include "pc/render.h"
#include "pc/rom_font.h"
#include "pc/vga.h"
#include "screen/palette.h"
#include "shell/mainmenu.h"
#include "shell/startup.h"

namespace {

// Cells that hold numbers on a page: the input column and the six characters of each
// result's number (the curve table of the dish page: its four numbers).
struct ValueCells {
  int page, column, width, firstRow, lastRow, rowStep;
};

// clang-format off
const ValueCells PageValues[] = {
    {1, 68, 6, 21, 26, 1}, {1, 67, 6, 4, 16, 2}, {1, 10, 31, 7, 28, 1},
    {2, 68, 6, 25, 26, 1}, {2, 43, 6, 4, 4, 1}, {2, 61, 6, 4, 4, 1}, {2, 70, 6, 9, 9, 1},
    {2, 13, 6, 12, 12, 1}, {2, 51, 6, 12, 12, 1}, {2, 58, 6, 17, 17, 1},
    {2, 17, 6, 21, 21, 1}, {2, 28, 5, 25, 25, 1},
    {3, 68, 6, 24, 26, 1}, {3, 70, 6, 15, 19, 2},
    {4, 68, 6, 23, 26, 1}, {4, 20, 6, 18, 27, 1},
    {5, 68, 6, 24, 26, 1}, {5, 20, 6, 18, 27, 1},
    {6, 68, 6, 23, 26, 1}, {6, 26, 6, 18, 27, 1},
    {7, 68, 6, 20, 26, 1},
    {8, 68, 6, 16, 25, 1}, {8, 70, 5, 26, 26, 1},
    {9, 68, 6, 20, 26, 1}, {9, 30, 6, 21, 27, 1},
    {OffsetDishCalculator, 68, 6, 23, 26, 1},
};
// clang-format on

// Values that a page may show outside the limits of their fields, as the pages derive
// them. The turns that the helical page's gain mode finds for the lowest gain it takes
// (about 4.83) lie below the turns' lower limit of 5. The dish page sets its V X step to
// 25 mm per metre of diameter, below 1 mm for the smallest dishes its diameter limit of
// four wavelengths allows (0.024 m at 50 GHz: 0.6 mm). The pyramidal page's waveguide check
// derives a frequency from a width (220 / W) or a height (110 / H), a width from a height
// (2.1 H) and a height from a width (W / 2.1), each from any value its own field takes; and
// the smallest standard guide its menu offers, WR 15, is 3.7592 x 1.8796 mm, below both
// lower limits.
struct LimitException {
  int page, row;
  double lowest, highest;
};
const LimitException LimitExceptions[] = {
    {6, 24, 4.8, 35.0},
    {1, 26, 25.0 * 4.0 * 0.299793 / 50.0, 2500.0},
    {4, 23, 110.0 / 170.0, 110.0 / 2.0},
    {4, 25, 3.7592, 2.1 * 170.0},
    {4, 26, 1.8796, 170.0},
};

constexpr double LimitTolerance = 1.0005;

using Screen = std::vector<std::u32string>;
constexpr size_t RowCells = 80;

Screen RenderScreen() {
  const std::string text = RenderText();
  Screen rows(1);
  rows.back().reserve(RowCells);
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    char32_t c;
    int length;
    if (lead < 0x80) {
      c = lead, length = 1;
    } else if (lead < 0xE0) {
      c = lead & 0x1F, length = 2;
    } else if (lead < 0xF0) {
      c = lead & 0x0F, length = 3;
    } else {
      c = lead & 0x07, length = 4;
    }
    for (int k = 1; k < length; ++k) c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += length;
    if (c == '\n') {
      rows.emplace_back().reserve(RowCells);
    } else {
      rows.back().push_back(c);
    }
  }
  return rows;
}

// The screen is read again only when something visible has changed.
const Screen& ReadScreen() {
  static uint32_t generation = 0;
  static Screen screen;
  if (screen.empty() || Vga.generation != generation) {
    screen = RenderScreen();
    generation = Vga.generation;
  }
  return screen;
}

std::u32string Cells(const Screen& screen, int row, int column, int width) {
  if (row < 0 || row >= static_cast<int>(screen.size())) return {};
  const std::u32string& line = screen[row];
  if (column >= static_cast<int>(line.size())) return {};
  return line.substr(column, width);
}

std::string Utf8(const std::u32string& cells) {
  std::string out;
  for (char32_t c : cells) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | c >> 6));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | c >> 12));
      out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

MonkeyFailure Failure(std::string check, std::string where, std::string detail) {
  return MonkeyFailure{std::move(check), std::move(where), std::move(detail)};
}

std::string PageRow(int page, int row) {
  return "page " + std::to_string(page) + " row " + std::to_string(row);
}

// A number as the screen shows it, and the size of its last shown digit.
struct ShownNumber {
  double value = 0, unit = 1;
};

std::optional<ShownNumber> ParseShown(const std::string& cells) {
  const std::string text = Trimmed(cells);
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  ShownNumber shown;
  shown.value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(shown.value)) return std::nullopt;
  const size_t point = text.find('.');
  if (point != std::string::npos)
    shown.unit = std::pow(10.0, -static_cast<double>(text.size() - point - 1));
  return shown;
}

// The six characters a limit is shown with.
std::string LimitText(float limit) { return FormatNumber(limit, LowLimitFormat); }

// Whether the pixels of a cell of mode 12h show its text: the pixels of one of its colours
// form the glyph of its character, or it is of one colour (a picture drawn across it, or a
// stray pixel, spoil it).
bool CellShowsItsText(int row, int column) {
  if (Vga.mode != 0x12 || row < 0 || row >= VgaGraphicsTextRows || column < 0 || column >= 80)
    return true;
  const uint16_t cell = Vga.cellText[row * 80 + column];
  if ((cell & VgaCellBigText) != 0) return true;
  const uint8_t* glyph = &RomFont8x16[(cell & 0xFF) * 16];
  uint16_t present = 0;
  uint8_t colours[16][8];
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      colours[y][x] = VgaPixel(column * 8 + x, row * 16 + y);
      present |= static_cast<uint16_t>(1u << colours[y][x]);
    }
  }
  if (std::popcount(present) == 1) return true;  // of one colour: a blank
  if ((cell & VgaCellText) == 0) return false;   // a blank with pixels across it
  for (int colour = 0; colour < 16; ++colour) {
    if ((present & (1u << colour)) == 0) continue;
    bool glyphOfColour = true;
    for (int y = 0; y < 16 && glyphOfColour; ++y) {
      for (int x = 0; x < 8; ++x) {
        if ((colours[y][x] == colour) != ((glyph[y] & (0x80 >> x)) != 0)) glyphOfColour = false;
      }
    }
    if (glyphOfColour) return true;
  }
  return false;
}

std::optional<MonkeyFailure> CheckCells(const Screen& screen, const std::string& where, int row,
                                        int column, int width) {
  const std::u32string cells = Cells(screen, row, column, width);
  std::u32string lower;
  for (size_t i = 0; i < cells.size(); ++i) {
    const char32_t c = cells[i];
    if (!CellShowsItsText(row, column + static_cast<int>(i))) {
      return Failure("unreadable cell among the values", where,
                     "row " + std::to_string(row) + " column " + std::to_string(column) + ": [" +
                         Utf8(cells) + "]");
    }
    lower.push_back(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  if (lower.find(U"nan") != std::u32string::npos || lower.find(U"inf") != std::u32string::npos) {
    return Failure("nan or inf among the values", where,
                   "row " + std::to_string(row) + ": [" + Utf8(cells) + "]");
  }
  return std::nullopt;
}

std::optional<MonkeyFailure> CheckSettings() {
  for (int i = 1; i <= LastParam; ++i) {
    if (!std::isfinite(ParamValue[i])) {
      return Failure("stored value not finite", "ParamValue " + std::to_string(i),
                     std::to_string(ParamValue[i]));
    }
  }
  struct Range {
    const char* name;
    int value, low, high;
  };
  // clang-format off
  const Range ranges[] = {
      {"VeeAngleChoice", VeeAngleChoice, 0, 2},       {"LengthChoice", LengthChoice, 0, 1},
      {"CurrentWaveguide", CurrentWaveguide, 3, 25},  {"ForegroundStep", ForegroundStep, 0, 15},
      {"BackgroundStep", BackgroundStep, 0, 15},      {"MenuChoice", MenuChoice, 1, 9},
      {"HelpTopLine", HelpTopLine, 0, HelpLastTopLine},
  };
  // clang-format on
  for (const Range& r : ranges) {
    if (r.value < r.low || r.value > r.high) {
      return Failure("setting out of its range", r.name, std::to_string(r.value));
    }
  }
  return std::nullopt;
}

// The rows whose values are the page's inputs (on the discone and corner-reflector pages
// only the first row is).
std::vector<int> InputRows(int c) {
  const int first = c == 2 ? 25 : CalculatorOf(c).inputs.firstRow;
  if (c == 7 || c == 8) return {first};
  std::vector<int> rows;
  for (int r = first; r <= 26; ++r) rows.push_back(r);
  return rows;
}

std::optional<MonkeyFailure> CheckInput(const Screen& screen, int c, int row, bool limits) {
  const std::string where = PageRow(c, row);
  const std::string valueText = Utf8(Cells(screen, row, 68, 7));
  const std::optional<ShownNumber> value = ParseShown(valueText);
  if (!value) return Failure("input value is no number", where, "[" + valueText + "]");
  if (!limits) return std::nullopt;

  const int k = CalculatorOf(c).inputs.limitBase + row;
  std::string lowText = LimitText(ParamMin[k]), highText = LimitText(ParamMax[k]);
  if (row == CurrentRow && LimitsShownRow == CurrentRow && !FileStatusShown) {
    const int step = c == 9 ? 10 : 9;
    lowText = Utf8(Cells(screen, PromptRow, LimitColumn, 6));
    highText = Utf8(Cells(screen, PromptRow, LimitColumn + step, 6));
  }
  const std::optional<ShownNumber> low = ParseShown(lowText), high = ParseShown(highText);
  if (!low || !high) {
    return Failure("limits are no numbers", where, "[" + lowText + "] [" + highText + "]");
  }
  // A limit as shown may be up to half its last digit from the limit itself, and a value
  // within the tolerance of 0.05 % beyond a limit is left alone; the tolerance widens the
  // range on the side of the limit, whatever its sign.
  const double lowEdge = low->value - low->unit / 2, highEdge = high->value + high->unit / 2;
  double lowest = std::min(lowEdge, lowEdge / LimitTolerance) - value->unit / 2;
  double highest = std::max(highEdge, highEdge * LimitTolerance) + value->unit / 2;
  for (const LimitException& e : LimitExceptions) {
    if (e.page != c || e.row != row) continue;
    lowest = std::min(lowest, e.lowest - value->unit / 2);
    highest = std::max(highest, e.highest + value->unit / 2);
  }
  if (value->value < lowest - 1e-9 || value->value > highest + 1e-9) {
    return Failure("input value outside its limits", where,
                   "[" + valueText + "] with limits [" + lowText + "] to [" + highText + "]");
  }
  return std::nullopt;
}

std::optional<MonkeyFailure> CheckPage(const Screen& screen, int c, bool limits) {
  const std::string where = "page " + std::to_string(c);
  if (CurrentRow < FirstFieldRow || CurrentRow > 26 ||
      FirstFieldRow < CalculatorOf(c).inputs.firstRow) {
    return Failure("selected row out of range", where,
                   "CurrentRow " + std::to_string(CurrentRow) + ", FirstFieldRow " +
                       std::to_string(FirstFieldRow));
  }
  if (CursorColumn < 68 || CursorColumn > 74) {
    return Failure("cursor outside the field", where,
                   "CursorColumn " + std::to_string(CursorColumn));
  }
  for (const ValueCells& v : PageValues) {
    if (v.page != c) continue;
    for (int row = v.firstRow; row <= v.lastRow; row += v.rowStep) {
      if (row == CurrentRow && v.column == 68 && FieldEdited) continue;  // the typed text
      if (auto f = CheckCells(screen, where, row, v.column, v.width)) return f;
    }
  }
  if (LimitsShownRow == CurrentRow && !FileStatusShown) {
    if (auto f = CheckCells(screen, where, PromptRow, LimitColumn, c == 9 ? 16 : 15)) return f;
  }
  for (int row : InputRows(c)) {
    if (row == CurrentRow && FieldEdited) continue;
    if (auto f = CheckInput(screen, c, row, limits)) return f;
  }
  return std::nullopt;
}

bool Shows(const Screen& screen, int row, int column, const std::u32string& text) {
  return Cells(screen, row, column, static_cast<int>(text.size())) == text;
}

}  // namespace

std::string ShownCells(int row, int column, int count) {
  return Utf8(Cells(ReadScreen(), row, column, count));
}

std::optional<MonkeyFailure> CheckProgram(bool inputLimits) {
  if (HaltReason != 0 || FaultHasLocation) {
    const Screen& screen = ReadScreen();
    return Failure(
        "fault report", "code " + std::to_string(HaltReason),
        Trimmed(Utf8(Cells(screen, 10, 0, 80))) + " / " + Trimmed(Utf8(Cells(screen, 8, 0, 80))));
  }
  if (Vga.mode != 0x12) return Failure("not in the graphics mode", "", std::to_string(Vga.mode));
  if (auto f = CheckSettings()) return f;
  const int c = CurrentCalc;
  if (c == 10) return std::nullopt;  // the main menu, or the help viewer opened from it
  if (!IsCalculator(c)) return Failure("no screen for CurrentCalc", "", std::to_string(c));
  const Screen& screen = ReadScreen();
  if (Shows(screen, 29, 12, U"Use Page Up/Down, Home/End ")) return std::nullopt;  // help viewer
  if (Shows(screen, 29, 41,
            U"F6 other dish  F4 or Esc: the page")) {  // the receiving station's screen
    for (int row = 3; row <= 26; ++row) {
      if (auto f = CheckCells(screen, "station figures", row, 2, row >= 18 ? 50 : 78)) return f;
    }
    for (int row = 21; row <= 26; ++row) {
      if (FieldEdited && row == CurrentRow) continue;  // being typed
      const std::string valueText = Utf8(Cells(screen, row, 68, 7));
      if (!ParseShown(valueText))
        return Failure("station input is no number", "row " + std::to_string(row), valueText);
    }
    return std::nullopt;
  }
  if (Shows(screen, 27, 54, U"Esc or F4: the page")) {  // the pattern screen
    for (int row = 5; row <= 26; ++row) {
      if (auto f = CheckCells(screen, "pattern figures", row, 54, 24)) return f;
    }
    return std::nullopt;
  }
  if (Shows(screen, 14, 9, U"Press a key to go back to the page")) {  // why there is no pattern
    return CheckCells(screen, "pattern notice", 13, 9, 62);
  }
  if (c == 4 && Shows(screen, 20, 52, U" Suitable waveguides ")) {
    for (int row = 23; row <= 26; ++row) {
      if (auto f = CheckCells(screen, "waveguide menu", row, 59, 17)) return f;
    }
    return std::nullopt;
  }
  return CheckPage(screen, c, inputLimits);
}
