// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "calc/format.h"
#include "screen/text.h"
#include "tests/support/test_names.h"

namespace {

// One row of the tables below: the value and format go to FormatValue, and the returned text must
// equal the expected string character for character, padding and trailing blanks included.
struct FormatCase {
  float value;
  // Carries the suffix and the coarse flag together, so wrapping a format in Coarse() asks for one
  // decimal fewer and leaves the unit as it is.
  NumberFormat format;
  const char* expected;
};

// Builds the readable name of a case from its inputs only. In the Suffixes suite each value is 1,
// so the suffix number is what tells those names apart.
std::string FormatCaseName(const FormatCase& c) {
  std::ostringstream name;
  // The cast prints the suffix code as a plain number. The stream's default precision of six
  // significant digits shortens long values: 1234567 is named 1.23457e+06.
  name << c.value << " with suffix " << static_cast<int>(c.format.suffix)
       << (c.format.coarse ? ", coarse" : "");
  return name.str();
}

class FormatValueTest : public ::testing::TestWithParam<FormatCase> {
 protected:
  // The field texts are global and outlast a test, so each case starts from a reset state and does
  // not depend on which tests ran before it.
  void SetUp() override { ResetFormat(); }
};

TEST_P(FormatValueTest, GivesSixCharactersAndTheSuffix) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatValue(c.value, c.format), c.expected);
}

// The size of the value picks the decimals so that the number fills six columns: three below ten,
// then two, one and none. With three decimals 9.9996 would round to 10.000, seven characters, so
// it is shown with two as 10.00. A whole number too long for the field loses its last digits
// instead of widening it: 1234567 becomes 123456.
INSTANTIATE_TEST_SUITE_P(Examples, FormatValueTest,
                         ::testing::Values(FormatCase{1.296f, GhzFormat, " 1.296 GHz"},
                                           FormatCase{22.86f, MmFormat, " 22.86 mm"},
                                           FormatCase{250.0f, BoxFormat, " 250.0 "},
                                           FormatCase{2500.0f, BoxFormat, "  2500 "},
                                           FormatCase{0.004f, Coarse(ColumnFormat), "  0.00  "},
                                           FormatCase{0.0f, BoxFormat, " 0.000 "},
                                           FormatCase{9.9996f, BoxFormat, " 10.00 "},
                                           FormatCase{-273.0f, BoxFormat, "-273.0 "},
                                           FormatCase{999999.0f, BoxFormat, "999999 "},
                                           FormatCase{1234567.0f, BoxFormat, "123456 "},
                                           FormatCase{1.2345f, Coarse(DbFormat), "  1.23 dB "}),
                         NamedBy(FormatCaseName));

// Each boundary lies 0.005 % below the decade, so a text that would round up to the next
// decade already has one decimal fewer.
INSTANTIATE_TEST_SUITE_P(DecadeBoundaries, FormatValueTest,
                         ::testing::Values(FormatCase{9.9994f, BoxFormat, " 9.999 "},
                                           FormatCase{10.0f, BoxFormat, " 10.00 "},
                                           FormatCase{99.994f, BoxFormat, " 99.99 "},
                                           FormatCase{99.996f, BoxFormat, " 100.0 "},
                                           FormatCase{999.94f, BoxFormat, " 999.9 "},
                                           FormatCase{999.96f, BoxFormat, "  1000 "},
                                           FormatCase{-9.9994f, BoxFormat, "-9.999 "},
                                           FormatCase{-99.996f, BoxFormat, "-100.0 "}),
                         NamedBy(FormatCaseName));

// The coarse flag takes one decimal from the number the magnitude would give: 22.86 has two and
// becomes 22.9, 0.5 has three and becomes 0.50, 250 has one and becomes 250. The width stays six,
// so the freed column turns into a blank on the left.
INSTANTIATE_TEST_SUITE_P(OneDecimalFewer, FormatValueTest,
                         ::testing::Values(FormatCase{1.296f, Coarse(GhzFormat), "  1.30 GHz"},
                                           FormatCase{22.86f, Coarse(MmFormat), "  22.9 mm"},
                                           FormatCase{250.0f, Coarse(BoxFormat), "   250 "},
                                           FormatCase{2500.0f, Coarse(BoxFormat),
                                                      "  2500 "},  // never fewer than no decimals
                                           FormatCase{0.5f, Coarse(OhmFormat), "  0.50 ohm"}),
                         NamedBy(FormatCaseName));

// Every unit code, with the suffix exactly as shown on the pages.
INSTANTIATE_TEST_SUITE_P(Suffixes, FormatValueTest,
                         ::testing::Values(FormatCase{1.0f, LowLimitFormat, " 1.000 to "},
                                           FormatCase{1.0f, MetresFormat, " 1.000 m  "},
                                           FormatCase{1.0f, DegreesFormat, " 1.000 deg"},
                                           FormatCase{1.0f, DbFormat, " 1.000 dB "},
                                           FormatCase{1.0f, KelvinFormat, " 1.000 K  "},
                                           FormatCase{1.0f, ColumnFormat, " 1.000  "},
                                           FormatCase{1.0f, DbiFormat, " 1.000 dBi"},
                                           FormatCase{1.0f, OhmFormat, " 1.000 ohm"}),
                         NamedBy(FormatCaseName));

// Halfway values round away from zero; the sign follows the value even when the digits
// round to zero.
INSTANTIATE_TEST_SUITE_P(RoundingAndSign, FormatValueTest,
                         ::testing::Values(FormatCase{0.0625f, BoxFormat, " 0.063 "},
                                           FormatCase{-0.0625f, BoxFormat, "-0.063 "},
                                           FormatCase{1000.5f, BoxFormat, "  1001 "},
                                           FormatCase{1001.5f, BoxFormat, "  1002 "},
                                           FormatCase{0.0004f, BoxFormat, " 0.000 "},
                                           FormatCase{-0.0004f, BoxFormat, "-0.000 "},
                                           FormatCase{-0.0f, BoxFormat, " 0.000 "},
                                           FormatCase{1e-30f, BoxFormat, " 0.000 "},
                                           FormatCase{3.4028235e38f, BoxFormat, "340282 "},
                                           FormatCase{-1234567.0f, BoxFormat, "-12345 "}),
                         NamedBy(FormatCaseName));

// Formatting leaves the box's texts alone; a row's text is kept, cut to the field's ten
// characters, only when asked, and only for a row of the box.
TEST(FieldText, IsKeptOnlyWhenAsked) {
  ResetFormat();
  const std::string shown = FormatValue(22.86f, MmFormat);
  // Two values could have left a trace by now if FormatValue stored its result, yet the whole
  // array must still be empty after the reset.
  for (const std::string& text : FieldText) EXPECT_EQ(text, "");
  KeepFieldText(21, FormatValue(1.296f, GhzFormat));
  EXPECT_EQ(FieldText[21], " 1.296 GHz");
  // The nine characters of the formatted value plus the first blank of the tail make ten; the rest
  // is cut off.
  KeepFieldText(22, shown + "  and more");
  EXPECT_EQ(FieldText[22], " 22.86 mm ");
  // Rows on either side of the valid range, and one far beyond it, must be ignored.
  for (int16_t row : {int16_t(-1), int16_t(28), int16_t(300)}) KeepFieldText(row, shown);
  int kept = 0;
  for (const std::string& text : FieldText) kept += text.empty() ? 0 : 1;
  // Only rows 21 and 22 were kept. Counting over the whole array also catches an out-of-range row
  // that was stored under some other index.
  EXPECT_EQ(kept, 2);
  ResetFormat();
  EXPECT_EQ(FieldText[21], "");
}

// The number alone is the formatted value without its suffix.
TEST(FormatNumber, IsTheValueWithoutItsSuffix) {
  EXPECT_EQ(FormatNumber(1.296f, GhzFormat), " 1.296");
  EXPECT_EQ(FormatNumber(1.296f, Coarse(GhzFormat)), "  1.30");
  // The minus sign takes one of the six columns, so -273.0 fills the field with no leading blank.
  EXPECT_EQ(FormatNumber(-273.0f, LowLimitFormat), "-273.0");
}

// Input and expected text for FormatPadded3, where pad is the character that leads a number
// shorter than three digits.
struct PaddedCase {
  int16_t n;
  char pad;
  const char* expected;
};

// Three characters is a minimum width: 1234, -273 and 30000 come back whole, and 123 leaves no
// room for the pad. A blank pad fills both free columns, so 7 gives two blanks and the digit. A
// colon takes just the first column and a zero fills the tens, so 0 gives :00.
TEST(FormatPadded3, Table) {
  // clang-format off
  const PaddedCase cases[] = {
      {7, '0', "007"},  {5, '0', "005"},   {42, '0', "042"},  {999, '0', "999"},
      {123, ':', "123"}, {7, ' ', "  7"},  {59, ':', ":59"},  {0, ':', ":00"},
      {10, '/', "/10"}, {1234, '0', "1234"}, {-273, ' ', "-273"}, {30000, ' ', "30000"},
  };
  // clang-format on
  for (const PaddedCase& c : cases) {
    EXPECT_EQ(FormatPadded3(c.n, c.pad), c.expected) << c.n << " pad '" << c.pad << "'";
  }
}

// Each part carries its own separator as its pad, so joining hours, minutes and seconds needs no
// extra characters. The parts are three wide, which keeps the clock at nine columns whether the
// hour has one digit or two.
TEST(FormatPadded3, MakesTheClock) {
  EXPECT_EQ(FormatPadded3(9, ' ') + FormatPadded3(5, ':') + FormatPadded3(7, ':'), "  9:05:07");
  EXPECT_EQ(FormatPadded3(23, ' ') + FormatPadded3(59, ':') + FormatPadded3(0, ':'), " 23:59:00");
}

}  // namespace
