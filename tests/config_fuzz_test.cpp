// SPDX-License-Identifier: GPL-2.0-or-later
// Damaged and hand-edited configuration files, made at random from a fixed seed: whatever
// a file holds, loading it and working every page must not fault, hang or show NaN or Inf.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/export_support.h"
#include "tests/support/headless_run.h"

namespace {

// One line of a damaged file: mostly numbers of every size and sign near and far from the
// defaults, sometimes text that is no number, an empty line or a very long one.
std::string RandomLine(std::mt19937& random, int line) {
  std::uniform_int_distribution<int> kind(0, 11);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  char text[64];
  switch (kind(random)) {
    case 0: return "";
    case 1: return "x" + std::to_string(line);
    case 2: return std::string(1 + random() % 200, "0123456789.-+eE "[random() % 16]);
    case 3: {
      static const char* const Odd[] = {"0",   "-0",  "1e38", "-1e38",  "3.5e38", "1e-40", "1e99",
                                        "nan", "inf", "-1",   ".",      "-",      "1e",    "0.25",
                                        "0.5", "16",  "17",   "999999", "1e6"};
      return Odd[random() % (sizeof Odd / sizeof Odd[0])];
    }
    case 4: {  // the default scaled by a power of ten
      const double scale = std::pow(10.0, std::floor(unit(random) * 12.0) - 6.0);
      std::snprintf(text, sizeof text, "%.4g",
                    std::atof(DefaultConfigLines[line - 1].c_str()) * scale);
      return text;
    }
    case 5:
      std::snprintf(text, sizeof text, "%g", -std::pow(10.0, unit(random) * 10.0 - 4.0));
      return text;
    case 6: std::snprintf(text, sizeof text, "%d", int(random() % 64) - 16); return text;
    default:  // near the default: within a factor of three either way
      std::snprintf(text, sizeof text, "%6.3f",
                    std::atof(DefaultConfigLines[line - 1].c_str()) *
                        std::pow(3.0, unit(random) * 2.0 - 1.0));
      return text;
  }
}

std::string RandomFile(std::mt19937& random) {
  static const char* const Ends[] = {"\r\n", "\n", "\r"};
  const char* end = Ends[random() % 3];
  const int count = random() % 8 == 0 ? int(random() % 40) : 40;
  std::string file;
  for (int line = 1; line <= count; ++line) file += RandomLine(random, line) + end;
  if (random() % 10 == 0) file.insert(random() % (file.size() + 1), "\x1A");
  return file;
}

// Every page, each recalculated more than once with a different field selected (the dish
// takes its shape from the field the cursor is on, the helix its mode), the horn menu, both
// designs of the feed horn, all six corner reflectors and a design-data file of each page
// but the mesh page, whose screen is looked at instead.
const std::vector<std::string> EveryPage = {
    "1",      "Down",      "Down", "Alt+F5", "Down",   "Down",   "Alt+F5", "F3",     "Esc",
    "2",      "type:s",    "Up",   "Alt+F5", "F3",     "type:s", "Esc",    "3",      "Up",
    "Alt+F5", "dump:mesh", "Esc",  "4",      "type:w", "Esc",    "Down",   "Alt+F5", "F3",
    "Esc",    "5",         "Up",   "Alt+F5", "F3",     "Esc",    "6",      "Up",     "Alt+F5",
    "F3",     "Esc",       "7",    "F3",     "Esc",    "8",      "F7",     "F8",     "F7",
    "F3",     "Esc",       "9",    "Down",   "Alt+F5", "F3"};

TEST(DamagedConfig, NoFileMakesAPageFaultOrShowNanOrInf) {
  const std::regex notANumber("\\b(nan|inf|infinity)\\b", std::regex::icase);
  std::mt19937 random(20110707);
  for (int round = 0; round < 32; ++round) {
    const std::string dir = MakeTempDir();
    const std::string file = RandomFile(random);
    WriteBytes(dir + "/VELDRAN_.CFG", file);
    std::vector<std::string> args = {"--dir", dir, "--free-kb", "100000"};
    args.insert(args.end(), EveryPage.begin(), EveryPage.end());
    HeadlessResult run = RunHeadless(args);
    ASSERT_EQ(run.errors, "") << "round " << round << ", file:\n" << file;
    for (const auto& [name, dump] : run.dumps) {
      ASSERT_EQ(dump.find("crashed"), std::string::npos) << name << " round " << round << "\n"
                                                         << dump << file;
      ASSERT_FALSE(std::regex_search(dump, notANumber)) << name << " round " << round << "\n"
                                                        << dump << file;
    }
    // The designs were written, none of them with a number that is not one.
    for (const std::string& name : DirNames(dir)) {
      if (name == "VELDRAN_.CFG") continue;
      ASSERT_FALSE(std::regex_search(ReadBytes(dir + "/" + name), notANumber)) << name << "\n"
                                                                               << file;
    }
    ASSERT_EQ(DirNames(dir).size(), 9u) << "round " << round;
  }
}

}  // namespace
