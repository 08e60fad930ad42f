// SPDX-License-Identifier: GPL-2.0-or-later
// The labels of every page's input box and the two prompt lines below it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/page.h"
#include "tests/support/page_helpers.h"

namespace {

// Each arrow or line glyph takes three bytes in UTF-8 but one screen cell, so size() overstates
// the width: this string has 32 bytes for 20 cells.
const std::string Keys = "B 0-9 . \u25C4\u2500\u2191\u2193\u2500\u25BA Enter";
// A single input leaves nothing to move to, so a blank stands where the up and down arrows would
// be: 27 bytes, 19 cells.
const std::string KeysOneField = "B 0-9 . \u25C4\u2500 \u2500\u25BA Enter";
const std::string WithSave = "F1 Help  F3 Save  Esc to exit";
const std::string NoSave = "F1 Help   Esc to exit";

struct PageLabels {
  const char* page;
  int column, firstRow;
  std::vector<const char*> labels;  // rows firstRow..26; nullptr where the page draws over it
  int keysColumn;
  std::string keys;
  int exitColumn;
  std::string exitPrompt;
  // Picks the byte correction for the keys prompt and is also the value expected in
  // FrequencyOnlyInput.
  bool oneField;
};

TEST(PageLabels, EveryPageLabelsItsRowsAndShowsItsPrompts) {
  // clang-format off
  const PageLabels pages[] = {
      {"1", 55, 21,
       {"Freqency GHz", "Diameter   m", "Focal dist m", "F/D ratio   ", "Dish depth m", "V X step  mm"},
       55, Keys, 49, WithSave, false},
      {"2", 55, 25, {"F/D ratio   ", "Freqency GHz"}, 55, Keys, 49, WithSave, false},
      {"3", 55, 24, {"Freqency GHz", "Wire dia. mm", "Spacing S mm"}, 55, Keys, 55, NoSave, false},
      {"4", 50, 23, {"Design Freq.  GHz", "Required gain dBi", "W'guide width  mm", "W'guide height mm"},
       52, Keys + " W", 49, WithSave, false},
      {"5", 50, 24, {"Waveguide dia. mm", "Design Freq.  GHz", "Required gain dBi"}, 52, Keys, 49,
       WithSave, false},
      {"6", 50, 23, {"Design Freq.  GHz", "Number of turns  ", "Conductor dia. mm", "Antenna gain  dBi"},
       52, Keys, 49, WithSave, false},
      {"7", 52, 20,
       {"Frequency   GHz ", "Dimension H (mm)", "Dimension S (mm)", "Dimension L (mm)",
        "Dimension W (mm)", "Dimension A (mm)", "Dimension B (mm)"},
       54, KeysOneField, 49, WithSave, true},
      {"8", 52, 16,
       {"Frequency   GHz ", "Dimension D (mm)", "Dimension H (mm)", "Dimension S (mm)",
        "Dimension L (mm)", "Dimension W (mm)", "Minimum \"S\" (mm)", "Maximum \"S\" (mm)", nullptr,
        "Approx. gain dBi", nullptr},
       54, KeysOneField, 49, WithSave, true},
      {"9", 55, 20,
       {"Hot temp.  K", "Cold temp. K", "Y factor  dB", "LNA gain  dB", "C1 loss   dB",
        "C1 temp.  \u00B0C", "NF of R.X dB"},
       55, Keys, 49, WithSave, false},
  };
  // clang-format on
  for (const PageLabels& p : pages) {
    SCOPED_TRACE(std::string("page ") + p.page);
    HeadlessResult r = RunHeadless({p.page, "dump:page"});
    const std::string& dump = r.dumps["page"];
    // A label left out of the table would shift the later ones to wrong rows, so the count is
    // checked first: page 1 starts at row 21 and needs 27 - 21 = 6 entries, page 8 starts at 16
    // and needs 11.
    ASSERT_EQ(p.labels.size(), static_cast<size_t>(27 - p.firstRow));
    for (size_t i = 0; i < p.labels.size(); ++i) {
      if (p.labels[i] == nullptr) continue;
      const std::string label = p.labels[i];
      const int row = p.firstRow + static_cast<int>(i);
      // Labels count in characters; the degree sign is one cell.
      const int cells =
          static_cast<int>(label.size()) - (label.find("\u00B0") != std::string::npos);
      EXPECT_EQ(DumpCells(dump, row, p.column, cells), label) << "row " << row;
    }
    // The correction is two bytes per glyph: six glyphs give 12, four give 8. Page 4's added " W"
    // is plain ASCII, so its 34 bytes still come to 22 cells with the same 12. New glyphs in a
    // prompt need a new correction.
    EXPECT_EQ(
        DumpCells(dump, 27, p.keysColumn, static_cast<int>(p.keys.size()) - (p.oneField ? 8 : 12)),
        p.keys);
    EXPECT_EQ(DumpCells(dump, 29, p.exitColumn, static_cast<int>(p.exitPrompt.size())),
              p.exitPrompt);
    // This global still holds what the run set, so it must be read before the next RunHeadless.
    EXPECT_EQ(FrequencyOnlyInput, p.oneField);
  }
}

// The corner reflector's Vee-angle and length rows keep the label text after the key names
// the page writes in front of them.
TEST(PageLabels, CornerReflectorOptionRowsKeepTheirLabelText) {
  HeadlessResult r = RunHeadless({"8", "dump:page"});
  // Rows 24 and 26 are the two nullptr entries of page 8 in the table above. The width is given in
  // cells, so the degree sign counts as one of the 12.
  EXPECT_EQ(DumpCells(r.dumps["page"], 24, 56, 12), "Vee Angle A\u00B0");
  EXPECT_EQ(DumpCells(r.dumps["page"], 26, 55, 13), "Short or Long");
}

}  // namespace
