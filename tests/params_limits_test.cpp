// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "calc/params.h"
#include "calculators/calculator.h"
#include "tests/support/test_names.h"

namespace {

class ParamsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetParams(); }
  void TearDown() override { ResetParams(); }
};

// Every input row of every page addresses a value and a limit slot inside the tables, and
// the page's frequency is one of its own fields.
TEST_F(ParamsTest, PageRowsAddressTheirOwnFields) {
  for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, int{OffsetDishCalculator}}) {
    bool onlyFirstRow = c == 7 || c == 8;
    int lastRow = onlyFirstRow ? CalculatorOf(c).inputs.firstRow : 26;
    bool frequencyFound = false;
    for (int row = CalculatorOf(c).inputs.firstRow; row <= lastRow; ++row) {
      int j = CalculatorOf(c).inputs.valueBase + row;
      int k = CalculatorOf(c).inputs.limitBase + row;
      EXPECT_TRUE(j >= 11 && j <= LastParam) << "page " << c << " row " << row << " value " << j;
      EXPECT_TRUE(k >= 11 && k <= OffsetDepthLimit)
          << "page " << c << " row " << row << " limit " << k;
      frequencyFound = frequencyFound || j == CalculatorOf(c).frequencyIndex;
    }
    EXPECT_TRUE(frequencyFound || c == 9) << "page " << c;
  }
}

// Defaults start inside their limits, except in the slots that the calculators set on
// every recalculation before any limit is shown.
TEST_F(ParamsTest, DefaultsLieWithinTheirLimits) {
  const std::set<int> runTimeSlots = {12, 13, 15, 19, 20, 21, 28, 31, 32, 34, 36};
  for (int c = 1; c <= 9; ++c) {
    int lastRow = (c == 7 || c == 8) ? CalculatorOf(c).inputs.firstRow : 26;
    for (int row = CalculatorOf(c).inputs.firstRow; row <= lastRow; ++row) {
      int j = CalculatorOf(c).inputs.valueBase + row;
      int k = CalculatorOf(c).inputs.limitBase + row;
      if (runTimeSlots.count(k)) continue;
      EXPECT_GE(ParamValue[j], ParamMin[k]) << "value " << j;
      EXPECT_LE(ParamValue[j], ParamMax[k]) << "value " << j;
    }
  }
  EXPECT_EQ(ParamValue[DishFrequencyParam],
            ParamValue[HornFrequencyParam]);  // the dish and W2IMU frequencies are one
}

TEST_F(ParamsTest, ResetRestoresTheLoadedTables) {
  float values[std::size(ParamValue)], mins[std::size(ParamMin)], maxs[std::size(ParamMax)];
  std::copy(std::begin(ParamValue), std::end(ParamValue), values);
  std::copy(std::begin(ParamMin), std::end(ParamMin), mins);
  std::copy(std::begin(ParamMax), std::end(ParamMax), maxs);
  SelectCalculator(1);
  SetFieldLimits(22, 50.0f, 60.0f);
  ParamValue[CornerFrequencyParam] = 2.5f;
  ASSERT_TRUE(DishTooSmall);
  ResetParams();
  EXPECT_TRUE(std::equal(std::begin(values), std::end(values), ParamValue));
  EXPECT_TRUE(std::equal(std::begin(mins), std::end(mins), ParamMin));
  EXPECT_TRUE(std::equal(std::begin(maxs), std::end(maxs), ParamMax));
  EXPECT_FALSE(DishTooSmall);
}

struct LimitCase {
  const char* what;
  int16_t calc, row;
  float before, min, max;
  float after;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.what; }

class SetFieldLimitsTest : public ParamsTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(SetFieldLimitsTest, StoresTheLimitsAndPullsTheValueBack) {
  const LimitCase& c = GetParam();
  SelectCalculator(c.calc);
  int j = CalculatorOf(c.calc).inputs.valueBase + c.row;
  int k = CalculatorOf(c.calc).inputs.limitBase + c.row;
  ParamValue[j] = c.before;
  SetFieldLimits(c.row, c.min, c.max);
  EXPECT_EQ(ParamValue[j], c.after);
  EXPECT_EQ(ParamMin[k], c.min);
  EXPECT_EQ(ParamMax[k], c.max);
}

// The mesh wire diameter (page 3, row 25) serves as an ordinary field.
INSTANTIATE_TEST_SUITE_P(
    Tolerance, SetFieldLimitsTest,
    ::testing::Values(
        LimitCase{"inside stays", 3, 25, 5.0f, 1.0f, 20.0f, 5.0f},
        LimitCase{"0.05% below min stays", 3, 25, 1.0f, 1.0005f, 20.0f, 1.0f},
        LimitCase{"0.06% below min goes to min", 3, 25, 1.0f, 1.0006f, 20.0f, 1.0006f},
        LimitCase{"far below min goes to min", 3, 25, 0.1f, 2.0f, 20.0f, 2.0f},
        LimitCase{"0.04% above max stays", 3, 25, 20.008f, 1.0f, 20.0f, 20.008f},
        LimitCase{"0.06% above max goes to max", 3, 25, 20.012f, 1.0f, 20.0f, 20.0f},
        LimitCase{"min above max: a low value ends at max", 3, 25, 1.0f, 5.0f, 3.0f, 3.0f},
        LimitCase{"min above max: a middle value ends at max", 3, 25, 4.0f, 5.0f, 3.0f, 3.0f},
        LimitCase{"negative limits", 9, 25, -300.0f, -273.0f, 1000.0f, -273.0f},
        LimitCase{"limits of another page's row", 6, 25, 80.0f, 0.1f, 50.0f, 50.0f}),
    NamedBy([](const LimitCase& c) { return c.what; }));

TEST_F(ParamsTest, DishTooSmallComparesTheValueBeforeClamping) {
  SelectCalculator(1);
  float fourWavelengths = static_cast<float>(4.0f * static_cast<long double>(0.299793f / 1.296f));
  ParamValue[DishDiameterParam] = 0.925f;  // just below 4 wavelengths, within the tolerance
  SetFieldLimits(22, fourWavelengths, 100.0f);
  EXPECT_TRUE(DishTooSmall);
  EXPECT_EQ(ParamValue[DishDiameterParam], 0.925f);

  ParamValue[DishDiameterParam] = 0.5f;  // far below: clamped, and still too small
  SetFieldLimits(22, fourWavelengths, 100.0f);
  EXPECT_TRUE(DishTooSmall);
  EXPECT_EQ(ParamValue[DishDiameterParam], fourWavelengths);

  ParamValue[DishDiameterParam] = fourWavelengths;  // equal is not too small
  SetFieldLimits(22, fourWavelengths, 100.0f);
  EXPECT_FALSE(DishTooSmall);

  ParamValue[DishDiameterParam] = 0.5f;  // other fields leave the flag alone
  SetFieldLimits(22, fourWavelengths, 100.0f);
  SetFieldLimits(23, 1.0f, 2.0f);
  EXPECT_TRUE(DishTooSmall);
}

// The dish routine also runs while the W2IMU page is current; its limits still go to the
// dish fields.
TEST_F(ParamsTest, DishLimitsGoToTheDishWhicheverPageIsCurrent) {
  SelectCalculator(2);
  ParamValue[DishFocalDistanceParam] = 9.0f;
  float w2imuFd = ParamValue[CalculatorOf(2).inputs.valueBase + 23];
  SetFieldLimitsIn(CalculatorOf(1).inputs, 23, 2.0f, 3.0f);
  EXPECT_EQ(ParamMin[DishFocalDistanceLimit], 2.0f);
  EXPECT_EQ(ParamMax[DishFocalDistanceLimit], 3.0f);
  EXPECT_EQ(ParamValue[DishFocalDistanceParam], 3.0f);
  EXPECT_EQ(ParamValue[CalculatorOf(2).inputs.valueBase + 23], w2imuFd);
}

// For the conical horn an out-of-range waveguide diameter goes to 0.675 wavelengths,
// whichever limit it broke, while the limits themselves are kept as given.
TEST_F(ParamsTest, ConicalHornResetsTheGuideToItsDefaultDiameter) {
  SelectCalculator(5);
  WavelengthM = 0.299793f / 10.0f;
  WavelengthMm = static_cast<float>(static_cast<long double>(WavelengthM) * 1000.0f);
  float min = static_cast<float>(WavelengthMm / 1.706L);
  float max = static_cast<float>(WavelengthMm / static_cast<long double>(1.306f));
  float defaultDiameter = static_cast<float>(static_cast<long double>(WavelengthMm) * 0.675f);
  EXPECT_NEAR(min, 17.573, 5e-4);
  EXPECT_NEAR(max, 22.955, 5e-4);
  EXPECT_NEAR(defaultDiameter, 20.236, 5e-4);
  const struct {
    float before, after;
  } cases[] = {
      {25.0f, defaultDiameter}, {15.0f, defaultDiameter}, {20.0f, 20.0f}, {min, min}, {max, max}};
  for (const auto& c : cases) {
    ParamValue[ConicalGuideParam] = c.before;
    SetFieldLimits(24, min, max);
    EXPECT_EQ(ParamValue[ConicalGuideParam], c.after) << "diameter " << c.before;
    EXPECT_EQ(ParamMin[ConicalGuideLimit], min);
    EXPECT_EQ(ParamMax[ConicalGuideLimit], max);
  }
}

TEST_F(ParamsTest, NoPageMeansNoChange) {
  float values[std::size(ParamValue)];
  std::copy(std::begin(ParamValue), std::end(ParamValue), values);
  for (int16_t calc : {int16_t(0), int16_t(MainScreen), int16_t(LastCalculator + 1)}) {
    SelectCalculator(calc);
    SetFieldLimits(22, 500.0f, 600.0f);
  }
  SelectCalculator(1);
  SetFieldLimits(60, 500.0f, 600.0f);  // beyond the end of the table
  EXPECT_TRUE(std::equal(std::begin(values), std::end(values), ParamValue));
}

}  // namespace
