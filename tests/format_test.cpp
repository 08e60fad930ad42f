// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "calc/format.h"
#include "screen/text.h"
#include "tests/support/test_names.h"

namespace {

struct FormatCase {
  float value;
  uint8_t mode;
  const char* expected;
};

std::string FormatCaseName(const FormatCase& c) {
  std::ostringstream name;
  name << c.value << " in mode " << int(c.mode);
  return name.str();
}

class FormatValueTest : public ::testing::TestWithParam<FormatCase> {
 protected:
  void SetUp() override { ResetFormat(); }
};

TEST_P(FormatValueTest, GivesSixCharactersAndTheSuffix) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatValue(c.value, c.mode), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FormatValueTest,
    ::testing::Values(FormatCase{1.296f, 2, " 1.296 GHz"}, FormatCase{22.86f, 6, " 22.86 mm"},
                      FormatCase{250.0f, 1, " 250.0 "}, FormatCase{2500.0f, 1, "  2500 "},
                      FormatCase{0.004f, 18, "  0.00  "}, FormatCase{0.0f, 1, " 0.000 "},
                      FormatCase{9.9996f, 1, " 10.00 "}, FormatCase{-273.0f, 1, "-273.0 "},
                      FormatCase{999999.0f, 1, "999999 "}, FormatCase{1234567.0f, 1, "123456 "},
                      FormatCase{1.2345f, 15, "  1.23 dB "}),
    NamedBy(FormatCaseName));

// Each boundary lies 0.005 % below the decade, so a text that would round up to the next
// decade already has one decimal fewer.
INSTANTIATE_TEST_SUITE_P(
    DecadeBoundaries, FormatValueTest,
    ::testing::Values(FormatCase{9.9994f, 1, " 9.999 "}, FormatCase{10.0f, 1, " 10.00 "},
                      FormatCase{99.994f, 1, " 99.99 "}, FormatCase{99.996f, 1, " 100.0 "},
                      FormatCase{999.94f, 1, " 999.9 "}, FormatCase{999.96f, 1, "  1000 "},
                      FormatCase{-9.9994f, 1, "-9.999 "}, FormatCase{-99.996f, 1, "-100.0 "}),
    NamedBy(FormatCaseName));

INSTANTIATE_TEST_SUITE_P(
    OneDecimalFewer, FormatValueTest,
    ::testing::Values(FormatCase{1.296f, 12, "  1.30 GHz"}, FormatCase{22.86f, 16, "  22.9 mm"},
                      FormatCase{250.0f, 11, "   250 "},
                      FormatCase{2500.0f, 11, "  2500 "},  // never fewer than no decimals
                      FormatCase{0.5f, 20, "  0.50 ohm"}),
    NamedBy(FormatCaseName));

// Every unit code, with the suffix exactly as shown on the pages.
INSTANTIATE_TEST_SUITE_P(
    Suffixes, FormatValueTest,
    ::testing::Values(FormatCase{1.0f, 0, " 1.000 to "}, FormatCase{1.0f, 3, " 1.000 m  "},
                      FormatCase{1.0f, 4, " 1.000 deg"}, FormatCase{1.0f, 5, " 1.000 dB "},
                      FormatCase{1.0f, 7, " 1.000 K  "}, FormatCase{1.0f, 8, " 1.000  "},
                      FormatCase{1.0f, 9, " 1.000 dBi"}, FormatCase{1.0f, 10, " 1.000 ohm"}),
    NamedBy(FormatCaseName));

// Halfway values round away from zero; the sign follows the value even when the digits
// round to zero.
INSTANTIATE_TEST_SUITE_P(
    RoundingAndSign, FormatValueTest,
    ::testing::Values(FormatCase{0.0625f, 1, " 0.063 "}, FormatCase{-0.0625f, 1, "-0.063 "},
                      FormatCase{1000.5f, 1, "  1001 "}, FormatCase{1001.5f, 1, "  1002 "},
                      FormatCase{0.0004f, 1, " 0.000 "}, FormatCase{-0.0004f, 1, "-0.000 "},
                      FormatCase{-0.0f, 1, " 0.000 "}, FormatCase{1e-30f, 1, " 0.000 "},
                      FormatCase{3.4028235e38f, 1, "340282 "},
                      FormatCase{-1234567.0f, 1, "-12345 "}),
    NamedBy(FormatCaseName));

TEST(FormatValue, KeepsTheNumberAndTheFieldText) {
  ResetFormat();
  EXPECT_EQ(FormatRow, 26);
  FormatRow = 21;
  std::string text = FormatValue(22.86f, 6);
  EXPECT_EQ(NumberText, " 22.86");
  EXPECT_EQ(FieldText[21], text.substr(0, 10));
  EXPECT_EQ(FieldText[26], "");
  FormatRow = 27;
  FormatValue(1.296f, 2);
  EXPECT_EQ(FieldText[27], " 1.296 GHz");
  EXPECT_EQ(FieldText[21], " 22.86 mm");
  ResetFormat();
  EXPECT_EQ(FieldText[21], "");
  EXPECT_EQ(NumberText, "");
}

TEST(FormatValue, RowOutsideTheTableStoresNoFieldText) {
  ResetFormat();
  for (int16_t row : {int16_t(-1), int16_t(28), int16_t(300)}) {
    FormatRow = row;
    EXPECT_EQ(FormatValue(5.0f, 1), " 5.000 ");
  }
  for (const std::string& text : FieldText) EXPECT_EQ(text, "");
  ResetFormat();
}

struct PaddedCase {
  int16_t n;
  char pad;
  const char* expected;
};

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

TEST(FormatPadded3, MakesTheClock) {
  EXPECT_EQ(FormatPadded3(9, ' ') + FormatPadded3(5, ':') + FormatPadded3(7, ':'), "  9:05:07");
  EXPECT_EQ(FormatPadded3(23, ' ') + FormatPadded3(59, ':') + FormatPadded3(0, ':'), " 23:59:00");
}

}  // namespace
