// SPDX-License-Identifier: GPL-2.0-or-later
// Every load of the configuration file under disc faults: at start-up, with Alt+F5 on the
// main menu and with Alt+F5 on a page. A file that cannot be opened reads as missing and a
// read that fails as "Disc error"; either way nothing in memory changes and the file stays
// as it was, and the program goes on: the next Alt+F5 loads the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/export.h"
#include "tests/discfault_run.h"
#include "tests/support/export_support.h"
#include "tests/support/headless_run.h"

namespace {

// A configuration file whose values all differ from the defaults where a line can show it:
// the options, the waveguide, the colour steps and a value of every page.
std::string ChangedConfig() {
  std::vector<std::string> lines = DefaultConfigLines;
  lines[0] = " 1.000 ";   // Vee angle choice
  lines[1] = " 1.000 ";   // long corner reflector
  lines[2] = " 16.00 ";   // WR 75
  lines[3] = " 7.000 ";   // menu colour step
  lines[4] = " 5.000 ";   // background colour step
  lines[11] = " 12.00 ";  // dish diameter
  lines[16] = " 0.600 ";  // W2IMU F/D
  lines[19] = " 20.00 ";  // mesh spacing
  lines[21] = " 22.00 ";  // pyramidal gain
  lines[26] = " 25.00 ";  // conical gain
  lines[27] = " 1.000 ";  // helical frequency
  lines[31] = " 290.0 ";  // hot temperature
  lines[38] = " 0.200 ";  // discone frequency
  lines[39] = " 0.500 ";  // corner-reflector frequency
  return CrLfLines(lines);
}

struct LoadPath {
  const char* name;
  std::vector<std::string> reach;  // keys before the load (none: the load at start-up)
  int statusRow, statusColumn;
};

const std::vector<LoadPath> LoadPaths = {
    {"start-up", {}, 25, 30},
    {"Alt+F5 on the main menu", {"Esc"}, 25, 30},
    {"Alt+F5 on the helical page", {"6"}, 20, 53},
};

struct LoadFault {
  const char* name;
  DosFaults faults;
  std::string status;  // the message the failed load shows
};

std::vector<LoadFault> LoadFaults() {
  DosFaults open, read;
  open.failOpen = true;
  read.failRead = true;
  // A file that is there but cannot be opened is no missing file.
  return {{"open fails", open, FileStatusText[3]}, {"read fails", read, FileStatusText[3]}};
}

// The keys of a run: those of the path, the load (at start-up: none) and a load without
// faults; the faults strike the first load.
std::vector<DiscKey> Keys(const LoadPath& path, const DosFaults& faults) {
  std::vector<DiscKey> keys;
  for (const std::string& k : path.reach) keys.push_back({k, std::nullopt});
  if (!path.reach.empty()) keys.push_back({"Alt+F5", faults});
  keys.push_back({"Alt+F5", std::nullopt});
  return keys;
}

TEST(DiscFaultLoads, AFailedLoadChangesNothingAndTheNextLoadWorks) {
  // What the loaded file sets, from a load without faults.
  const std::string loadedDir = MakeTempDir();
  WriteBytes(loadedDir + "/VELDRAN_.CFG", ChangedConfig());
  const DiscRun clean =
      RunWithDiscFaults(DiscSetup{loadedDir, 1 << 20, std::nullopt}, {{"Esc", std::nullopt}});
  ASSERT_FALSE(clean.waits.empty());
  const DiscState loaded = clean.waits.front().state;
  EXPECT_EQ(DumpCells(clean.waits.front().screen, 25, 30, 20),
            std::string("VELDRAN_.CFG") + FileStatusText[1]);

  const DiscRun withoutFile =
      RunWithDiscFaults(DiscSetup{MakeTempDir(), 1 << 20, std::nullopt}, {{"Esc", std::nullopt}});
  ASSERT_FALSE(withoutFile.waits.empty());
  const DiscState defaults = withoutFile.waits.front().state;

  for (const LoadPath& path : LoadPaths) {
    for (const LoadFault& fault : LoadFaults()) {
      const std::string where = std::string(path.name) + ", " + fault.name;
      const std::string dir = MakeTempDir();
      WriteBytes(dir + "/VELDRAN_.CFG", ChangedConfig());
      // Before an Alt+F5 the start-up finds no file, so memory holds the defaults, which
      // differ from the file.
      DosFaults startUp;
      startUp.failOpen = true;
      DiscSetup setup{dir, 1 << 20, path.reach.empty() ? fault.faults : startUp};
      const DiscRun run = RunWithDiscFaults(setup, Keys(path, fault.faults));
      ASSERT_FALSE(run.failure) << where << ": " << run.failure->check << " (" << run.failure->where
                                << ") " << run.failure->detail;
      // The wait after the failed load: the first one when the load was the start-up's.
      const size_t reached = path.reach.size();
      ASSERT_EQ(run.waits.size(), reached == 0 ? 2 : reached + 3) << where;
      const DiscWait& failed = run.waits[reached == 0 ? 0 : reached + 1];
      const DiscWait& before = run.waits[reached];
      EXPECT_EQ(DumpCells(failed.screen, path.statusRow, path.statusColumn,
                          static_cast<int>(fault.status.size())),
                fault.status)
          << where;
      EXPECT_EQ(failed.state, before.state) << where;
      // At start-up nothing is in memory yet but the defaults: they stay, as in a run
      // without the file.
      if (path.reach.empty()) {
        EXPECT_EQ(failed.state, defaults) << where;
      }
      EXPECT_EQ(failed.files,
                (std::map<std::string, std::string>{{"VELDRAN_.CFG", ChangedConfig()}}))
          << where;
      const DiscWait& again = run.waits.back();
      EXPECT_EQ(DumpCells(again.screen, path.statusRow, path.statusColumn, 20),
                std::string("VELDRAN_.CFG") + FileStatusText[1])
          << where;
      EXPECT_EQ(again.state.foregroundStep, loaded.foregroundStep) << where;
      EXPECT_EQ(again.state.backgroundStep, loaded.backgroundStep) << where;
      EXPECT_EQ(again.state.currentWaveguide, loaded.currentWaveguide) << where;
      EXPECT_EQ(again.state.values[28], loaded.values[28]) << where;
      EXPECT_EQ(again.state.values[40], loaded.values[40]) << where;
    }
  }
}

}  // namespace
