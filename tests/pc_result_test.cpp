// SPDX-License-Identifier: GPL-2.0-or-later
// The one result type: a forgotten result is a failure, places stack up in front of the
// message as a failure travels up, and a value goes only with a success.
#include <gtest/gtest.h>

#include <string>

#include "pc/result.h"

namespace {

TEST(Result, MadeWithoutAStatusIsAFailure) {
  Result forgotten;
  EXPECT_TRUE(forgotten.IsFailed());
  Expected<int> noValue = Result{};
  EXPECT_TRUE(noValue.IsFailed());
  // A success where a value was expected is no value either.
  Expected<int> successWithoutValue = Result::Ok("done");
  EXPECT_TRUE(successWithoutValue.IsFailed());
  EXPECT_EQ(successWithoutValue.Message(), "no value: done");
}

TEST(Result, PlacesStackInFrontOfAFailureOnly) {
  Result failed =
      Result::Failed("no number in the gain column").Within("line 12").Within("nec2c's output");
  EXPECT_EQ(failed.Message(), "nec2c's output: line 12: no number in the gain column");
  Result done = Result::Ok("written as PATTERN1.JSN").Within("the pattern file");
  EXPECT_TRUE(done.IsOk());
  EXPECT_EQ(done.Message(), "written as PATTERN1.JSN");
  EXPECT_EQ(Result::Failed("").Within("B:\\DESIGN.CFG").Message(), "B:\\DESIGN.CFG");
}

TEST(Expected, CarriesAValueOrItsFailure) {
  Expected<std::string> made = std::string("deck");
  ASSERT_TRUE(made.IsOk());
  EXPECT_EQ(made.Value(), "deck");
  EXPECT_EQ(made->size(), 4u);
  EXPECT_TRUE(made.Status().IsOk());
  EXPECT_EQ(std::move(made).Within("the deck").Value(), "deck");

  Expected<std::string> failed =
      Expected<std::string>(Result::Failed("no pattern lines")).Within("nec2c's output");
  EXPECT_TRUE(failed.IsFailed());
  EXPECT_EQ(failed.Message(), "nec2c's output: no pattern lines");
  Result status = failed.Status();
  EXPECT_TRUE(status.IsFailed());
  EXPECT_EQ(status.Message(), "nec2c's output: no pattern lines");
}

}  // namespace
