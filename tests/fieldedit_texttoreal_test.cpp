// SPDX-License-Identifier: GPL-2.0-or-later
// The text-to-number conversion shared by the field editor and the configuration loader.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/fieldedit.h"

namespace {

struct Converts {
  const char* text;
  long double value;
};

TEST(TextToReal, ConvertsNumbersInEveryAcceptedForm) {
  // clang-format off
  const Converts cases[] = {
      {"1.296", 1.296L}, {"   12", 12.0L},   {"-273.0", -273.0L}, {"+5", 5.0L},
      {"0", 0.0L},       {"1E3", 1000.0L},  {"1.5e-2", 0.015L},  {"2E+1", 20.0L},
      {"5.", 5.0L},      {".5", 0.5L},      {"-.25", -0.25L},    {"\t7", 7.0L},
      {"999999", 999999.0L},
      {"12345678901234567890123", 12345678901234567890123.0L},
      {"0.00000000000000000000000000000000000000000000000001", 1e-50L},
  };
  // clang-format on
  for (const Converts& c : cases) {
    int16_t code = -1;
    const long double value = TextToReal(c.text, &code);
    EXPECT_EQ(code, 0) << c.text;
    EXPECT_NEAR(static_cast<double>(value), static_cast<double>(c.value),
                std::abs(static_cast<double>(c.value)) * 1e-15)
        << c.text;
  }
}

struct Fails {
  const char* text;
  int16_t code;  // 1-based position of the first character that cannot belong to the number
};

TEST(TextToReal, ReportsWhereTheTextStopsBeingANumber) {
  // clang-format off
  const Fails cases[] = {
      {"", 1},       {"   ", 4},    {".", 1},     {"-", 2},       {"- 5", 2},
      {"1.2.3", 4},  {"1-2", 2},    {"12a", 3},   {"1.5 ", 4},    {"1E", 3},
      {"1E+", 4},    {"1Ex", 3},    {" Error", 2}, {"--1", 2},    {"1 2", 2},
      {"1E5000", 7},
  };
  // clang-format on
  for (const Fails& c : cases) {
    int16_t code = 0;
    TextToReal(c.text, &code);
    EXPECT_EQ(code, c.code) << "[" << c.text << "]";
  }
}

TEST(TextToReal, ValuesBelowTheExtendedRangeBecomeZero) {
  int16_t code = -1;
  EXPECT_EQ(TextToReal("1E-5000", &code), 0.0L);
  EXPECT_EQ(code, 0);
}

// Every number the formatter can show reads back as the Single the C library makes of the
// same text, so a limit typed as displayed compares equal to the limit read from the screen.
TEST(TextToReal, ShownTextsReadBackAsTheirNearestSingle) {
  struct Shown {
    const char* format;
    double divisor;
    int largest;
  };
  const Shown forms[] = {{"%6.3f", 1000.0, 9999},
                         {"%6.2f", 100.0, 9999},
                         {"%6.1f", 10.0, 9999},
                         {"%6.0f", 1.0, 999999}};
  char text[32];
  for (const Shown& form : forms) {
    for (int n = -form.largest; n <= form.largest; n += (n > -1000 && n < 1000) ? 1 : 7) {
      std::snprintf(text, sizeof text, form.format, n / form.divisor);
      int16_t code = -1;
      const float value = static_cast<float>(TextToReal(text, &code));
      ASSERT_EQ(code, 0) << text;
      ASSERT_EQ(value, std::strtof(text, nullptr)) << text;
    }
  }
}

}  // namespace
