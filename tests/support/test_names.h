// SPDX-License-Identifier: GPL-2.0-or-later
// Readable names for the cases of a parametrised suite, the same in every run: GoogleTest's
// own names are indices, and the values ctest would show in their place are raw bytes for a
// structure (with the addresses of its strings, which change between runs).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A case's description as a test name, which may hold only letters, digits and '_': words
// run together, each capitalised ("far below min" -> "FarBelowMin"); in a number '.' is 'p'
// and a sign is a word ("-0.5" -> "Minus0p5", "1e-30" -> "1eMinus30"); numbers apart stay
// apart ("1 296" -> "1_296"); nothing at all is "Empty".
std::string TestName(std::string_view description);

// The words of a case given as a list, for its description ({"Up", "Down"} -> "Up Down").
std::string Joined(const std::vector<std::string>& words);

// The name generator of INSTANTIATE_TEST_SUITE_P from a function that describes a case:
//   INSTANTIATE_TEST_SUITE_P(Rows, RowTest, Values(...), NamedBy([](const Row& r) {...}));
template <typename Describe>
auto NamedBy(Describe describe) {
  return
      [describe = std::move(describe)](const auto& info) { return TestName(describe(info.param)); };
}
