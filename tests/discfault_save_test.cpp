// SPDX-License-Identifier: GPL-2.0-or-later
// Every save under disc faults: free space exactly at the limit and one unit above it, the
// file that cannot be created, a write that fails at each line in turn, the close that
// fails and, for the files that keep their names, the rename that fails. After each
// failure the status reads "Disc error" or "Disc full!", the files that were there before
// are unchanged and nothing else is left, and the program goes on: the same save made again
// writes the whole file under the name the failed one would have had.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "calc/params.h"
#include "files/export.h"
#include "help/helpdoc.h"
#include "tests/discfault_run.h"
#include "tests/support/export_support.h"
#include "tests/support/headless_run.h"
#include "tests/support/test_names.h"

namespace {

using Files = std::map<std::string, std::string>;

struct SavePath {
  const char* name;
  std::vector<std::string> reach;  // keys that lead to where the save is made
  const char* save;                // the key that saves
  uint8_t kind;
  const char* written;          // the file the save writes
  int statusRow, statusColumn;  // where its status message stands
};

const std::vector<SavePath> SavePaths = {
    {"dish page", {"1"}, "F3", 1, "DISHHORN.002", 18, 55},
    {"W2IMU page", {"2"}, "F3", 1, "DISHHORN.002", 22, 55},
    {"pyramidal-horn page", {"4"}, "F3", 2, "PYRAMIDL.002", 20, 53},
    {"conical-horn page", {"5"}, "F3", 3, "CONICAL_.002", 21, 53},
    {"helical page", {"6"}, "F3", 4, "HELICAL_.002", 20, 53},
    {"discone page", {"7"}, "F3", 5, "DISCONE_.002", 17, 54},
    {"corner-reflector page", {"8"}, "F3", 6, "CREFLECT.002", 13, 54},
    {"noise-figure page", {"9"}, "F3", 7, "NOISEFIG.002", 17, 55},
    {"help viewer from the menu", {"F1"}, "W", 8, "VELDRAN.DOC", 28, 30},
    {"help viewer from a page", {"6", "F1"}, "s", 8, "VELDRAN.DOC", 28, 30},
    {"main menu", {}, "Alt+F2", 9, "VELDRAN_.CFG", 25, 30},
    {"mesh-leakage page", {"3"}, "Alt+F2", 9, "VELDRAN_.CFG", 21, 55},
};

void PrintTo(const SavePath& path, std::ostream* out) { *out << path.name; }

// The files of every kind that a directory holds before the save. The configuration file
// loads as the defaults but carries a note after its last number, so that a new one differs.
Files EarlierFiles() {
  Files files;
  for (const char* name :
       {"DISHHORN", "PYRAMIDL", "CONICAL_", "HELICAL_", "DISCONE_", "CREFLECT", "NOISEFIG"}) {
    files[std::string(name) + ".001"] = std::string("an earlier ") + name + " file\r\n";
  }
  files["VELDRAN.DOC"] = "an earlier help document\r\n";
  std::vector<std::string> config = DefaultConfigLines;
  config.back() += "edited by hand";
  files["VELDRAN_.CFG"] = CrLfLines(config);
  return files;
}

std::string DirectoryWith(const Files& files) {
  const std::string dir = MakeTempDir();
  for (const auto& [name, bytes] : files) WriteBytes(dir + "/" + name, bytes);
  return dir;
}

std::vector<DiscKey> Keys(const SavePath& path, std::optional<DosFaults> faults, int saves) {
  std::vector<DiscKey> keys;
  for (const std::string& k : path.reach) keys.push_back({k, std::nullopt});
  keys.push_back({path.save, faults});
  for (int i = 1; i < saves; ++i) keys.push_back({path.save, std::nullopt});
  return keys;
}

// The cells of the status message; on a page the rest of the limits it covers stays.
std::string Status(const SavePath& path, const DiscWait& wait, const std::string& message) {
  return DumpCells(wait.screen, path.statusRow, path.statusColumn,
                   static_cast<int>(message.size()));
}

std::string Saved(const SavePath& path) { return std::string(path.written) + FileStatusText[0]; }

// What a whole file of the kind looks like, as far as the kind alone says.
bool LooksWhole(uint8_t kind, const std::string& bytes) {
  if (kind == 8) return bytes.size() == HelpDocumentLines * 79;
  if (kind == 9) return bytes.size() == LastParam * 9u;
  return bytes.compare(0, std::string(DataHeader).size(), DataHeader) == 0 && bytes.size() > 200 &&
         bytes.compare(bytes.size() - 2, 2, "\r\n") == 0;
}

// The save without faults, with one allocation unit more than the kind needs: the file it
// writes is the reference for the saves made after a failure.
std::string WholeFile(const SavePath& path) {
  const std::string dir = DirectoryWith(EarlierFiles());
  DiscSetup setup{dir, (FactsOf(static_cast<FileKind>(path.kind)).minFreeClusters + 1) * 4LL,
                  std::nullopt};
  const DiscRun run = RunWithDiscFaults(setup, Keys(path, std::nullopt, 1));
  EXPECT_FALSE(run.failure) << path.name << ": " << run.failure->check << " "
                            << run.failure->detail;
  if (run.waits.empty()) return "";
  const DiscWait& saved = run.waits.back();
  EXPECT_EQ(Status(path, saved, Saved(path)), Saved(path)) << path.name;
  Files expected = EarlierFiles();
  expected[path.written] = saved.files.count(path.written) ? saved.files.at(path.written) : "";
  EXPECT_EQ(saved.files, expected) << path.name;
  EXPECT_TRUE(LooksWhole(path.kind, expected[path.written])) << path.name;
  return expected[path.written];
}

// A save changes no setting; the dish file recomputes the dish and its feed horn, as
// recalculations of their pages would.
DiscState ExpectedState(const SavePath& path, const DiscState& before, const DiscState& after) {
  DiscState expected = before;
  if (path.kind == 1) {
    for (int i = 6; i <= 18; ++i) expected.values[i] = after.values[i];
  }
  return expected;
}

std::string Describe(const DiscRun& run) {
  if (!run.failure) return "";
  return run.failure->check + " (" + run.failure->where + ") " + run.failure->detail +
         " after key " + std::to_string(run.failedAfterKey);
}

// A run that saves twice, the first time with faults.
DiscRun SaveTwice(const SavePath& path, const DosFaults& faults) {
  return RunWithDiscFaults(DiscSetup{DirectoryWith(EarlierFiles()), 1 << 20, std::nullopt},
                           Keys(path, faults, 2));
}

// A save that failed: its status, the directory and the settings as they were; then the
// same save made again writes the whole file.
void ExpectFailedThenWhole(const SavePath& path, const std::string& what, const DiscRun& run,
                           const std::string& whole) {
  const std::string where = std::string(path.name) + ", " + what;
  ASSERT_FALSE(run.failure) << where << ": " << Describe(run);
  ASSERT_EQ(run.waits.size(), path.reach.size() + 3) << where;
  const DiscWait& beforeSave = run.waits[path.reach.size()];
  const DiscWait& failed = run.waits[path.reach.size() + 1];
  const DiscWait& again = run.waits[path.reach.size() + 2];
  EXPECT_EQ(Status(path, failed, FileStatusText[3]), FileStatusText[3]) << where;
  EXPECT_EQ(failed.files, beforeSave.files) << where;
  EXPECT_EQ(failed.state, ExpectedState(path, beforeSave.state, failed.state)) << where;
  EXPECT_EQ(Status(path, again, Saved(path)), Saved(path)) << where;
  Files expected = beforeSave.files;
  expected[path.written] = whole;
  EXPECT_EQ(again.files, expected) << where;
}

DosFaults Fault(void (*arm)(DosFaults*)) {
  DosFaults f;
  arm(&f);
  return f;
}

class DiscFaultSave : public testing::TestWithParam<SavePath> {};

TEST_P(DiscFaultSave, FreeSpaceExactlyAtTheLimitIsDiscFull) {
  const SavePath& path = GetParam();
  WholeFile(path);  // one allocation unit more saves
  const DiscSetup full{DirectoryWith(EarlierFiles()),
                       FactsOf(static_cast<FileKind>(path.kind)).minFreeClusters * 4LL,
                       std::nullopt};
  const DiscRun run = RunWithDiscFaults(full, Keys(path, std::nullopt, 1));
  ASSERT_FALSE(run.failure) << path.name << ": " << Describe(run);
  EXPECT_EQ(Status(path, run.waits.back(), FileStatusText[4]), FileStatusText[4]) << path.name;
  EXPECT_EQ(run.waits.back().files, EarlierFiles()) << path.name;
}

TEST_P(DiscFaultSave, CreateCloseAndRenameFailuresLoseNothing) {
  struct Case {
    const char* name;
    DosFaults faults;
    bool renames;  // only the files that keep their names are renamed
  };
  const std::vector<Case> cases = {
      {"create fails", Fault([](DosFaults* f) { f->failCreate = true; }), false},
      {"close fails", Fault([](DosFaults* f) { f->failClose = true; }), false},
      {"rename fails", Fault([](DosFaults* f) { f->failRename = true; }), true},
  };
  const SavePath& path = GetParam();
  const std::string whole = WholeFile(path);
  const bool numbered = path.kind <= 7;
  for (const Case& c : cases) {
    if (c.renames && numbered) continue;
    ExpectFailedThenWhole(path, c.name, SaveTwice(path, c.faults), whole);
  }
}

// Puts the directory back to the files it held before the first save.
void Restore(const std::string& dir, const Files& files) {
  for (const auto& [name, bytes] : DirectoryFiles(dir)) {
    if (files.count(name) == 0) std::filesystem::remove(dir + "/" + name);
  }
  for (const auto& [name, bytes] : files) WriteBytes(dir + "/" + name, bytes);
}

// The write that fails moves from the first line to the last, all in one run of the
// program: before each failing save the directory is put back as it was. The sweep ends
// at the first count that the save's writes do not reach, when the save is whole.
TEST_P(DiscFaultSave, AWriteFailingAtAnyLineLosesNothing) {
  const SavePath& path = GetParam();
  const std::string whole = WholeFile(path);
  const size_t lines = static_cast<size_t>(std::count(whole.begin(), whole.end(), '\n'));
  const std::string dir = DirectoryWith(EarlierFiles());
  struct Sweep {
    int failing;
    size_t failedWait, againWait;
  };
  std::vector<Sweep> sweeps;
  bool ended = false;
  const size_t bound = 2 * lines + 2;
  const DiscScript script = [&](const DiscRun& run) -> std::optional<DiscKey> {
    const size_t wait = run.waits.size() - 1;
    if (wait < path.reach.size()) return DiscKey{path.reach[wait], std::nullopt};
    if (!sweeps.empty() && sweeps.back().againWait == 0) {
      Sweep& last = sweeps.back();
      if (last.failedWait == 0) {
        last.failedWait = wait;
        if (Status(path, run.waits[wait], Saved(path)) == Saved(path)) {
          ended = true;
          return std::nullopt;
        }
        return DiscKey{path.save, std::nullopt};  // the same save again, without faults
      }
      last.againWait = wait;
    }
    if (sweeps.size() == bound) return std::nullopt;
    Restore(dir, EarlierFiles());
    DosFaults faults;
    faults.failWriteAt = static_cast<int>(sweeps.size());
    sweeps.push_back(Sweep{faults.failWriteAt, 0, 0});
    return DiscKey{path.save, faults};
  };
  const DiscRun run = RunWithDiscFaults(DiscSetup{dir, 1 << 20, std::nullopt}, script);
  ASSERT_FALSE(run.failure) << path.name << ": " << Describe(run);
  ASSERT_TRUE(ended) << path.name << ": the sweep does not end";
  for (const Sweep& sweep : sweeps) {
    if (sweep.againWait == 0) break;  // the last: its save was whole
    const std::string where =
        std::string(path.name) + ", write " + std::to_string(sweep.failing) + " fails";
    const DiscWait& failed = run.waits[sweep.failedWait];
    const DiscWait& again = run.waits[sweep.againWait];
    EXPECT_EQ(Status(path, failed, FileStatusText[3]), FileStatusText[3]) << where;
    EXPECT_EQ(failed.files, EarlierFiles()) << where;
    EXPECT_EQ(failed.state,
              ExpectedState(path, run.waits[sweep.failedWait - 1].state, failed.state))
        << where;
    EXPECT_EQ(Status(path, again, Saved(path)), Saved(path)) << where;
    Files expected = EarlierFiles();
    expected[path.written] = whole;
    EXPECT_EQ(again.files, expected) << where;
  }
  EXPECT_GE(sweeps.back().failing, static_cast<int>(lines))
      << path.name << ": fewer writes than lines";
}

INSTANTIATE_TEST_SUITE_P(EverySave, DiscFaultSave, testing::ValuesIn(SavePaths),
                         NamedBy([](const SavePath& p) { return p.name; }));

}  // namespace
