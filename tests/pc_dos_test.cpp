// SPDX-License-Identifier: GPL-2.0-or-later
// The DOS services over a real directory: names, the directory search, files, and the
// faults tests can arm.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pc/dos.h"
#include "pc/dos_names.h"
#include "pc/host.h"
#include "tests/support/fake_host.h"
#include "tests/support/headless_run.h"

namespace fs = std::filesystem;

namespace {

// The cases sit on the edges of the rule: eight characters plus three pass, nine or a
// four-character extension fail. The extension may be missing, but a dot needs text on both sides.
// Lower case passes, while blanks, wildcards, separators, a second dot and non-ASCII letters are
// refused.
TEST(DosNames, ValidEightThreeNames) {
  // clang-format off
  struct Case {
    const char* name;
    bool valid;
  } cases[] = {
      {"VELDRAN_.CFG", true}, {"veldran_.cfg", true}, {"A", true},        {"A.B", true},
      {"12345678.123", true}, {"$~!#%&'(.)-@", true}, {"123456789", false}, {"A.1234", false},
      {".CFG", false},        {"A.", false},           {"", false},          {"..", false},
      {"../X.CFG", false},    {"SUB/X.CFG", false},    {"C:\\X.CFG", false}, {"A B.TXT", false},
      {"A.B.C", false},       {"*.CFG", false},        {"A?.CFG", false},    {"ÄB.TXT", false},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(DosValidName(c.name), c.valid) << c.name;
}

TEST(DosNames, WildcardsMatchAsDosDoes) {
  // clang-format off
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"HELICAL_.???", "HELICAL_.005", true}, {"HELICAL_.???", "helical_.abc", true},
      {"HELICAL_.???", "HELICAL_", true},     {"HELICAL_.???", "HELICAL_.5", true},
      {"HELICAL_.???", "HELICAL.005", false}, {"HELICAL_.???", "HELICAL_X.005", false},
      {"*.CFG", "VELDRAN_.CFG", true},        {"*.CFG", "VELDRAN_.DOC", false},
      {"*.*", "A", true},                     {"*", "A.B", false},
      {"V*N.DOC", "VELDRAN.DOC", true},       {"V*N.DOC", "VX.TXT", false},
      {"A?C", "ABC", true},                   {"A?C", "AC", false},
      {"../*.*", "A.B", false},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(DosNameMatches(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

// Gives each test its own temporary directory and a machine reset onto it. Put, Get and Files use
// the host's file system directly, while Find and WriteFile go through the DOS services, so a test
// can set up or check one side independently of the other.
class DosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = MakeTempDir();
    PcConfig config;
    config.directory = dir;
    // 15 KiB in all; the 3 KiB beyond the last whole unit must not be counted.
    config.freeKiB = 4 * 3 + 3;  // three whole units of 4 KiB
    PcReset(config, &host);
  }
  // The temporary stream is closed at the end of the statement, so the file is complete on disc
  // when this returns. The name is not checked against DOS rules, which lets tests plant names
  // that the services must refuse or skip.
  void Put(const std::string& name, const std::string& content = "x") {
    std::ofstream(dir + "/" + name, std::ios::binary) << content;
  }
  std::string Get(const std::string& name) {
    std::ifstream in(dir + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Subdirectories are listed too. The set removes any dependence on the order in which the host
  // returns entries.
  std::set<std::string> Files() {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
  }
  // Keeps the order in which the search delivers names, so callers that compare the vector also
  // check that order.
  std::vector<std::string> Find(const std::string& pattern) {
    std::vector<std::string> found;
    DosFindData data;
    for (bool more = DosFindFirst(pattern, &data); more; more = DosFindNext(&data)) {
      EXPECT_EQ(data.attribute, 0x20);
      found.push_back(data.name);
    }
    return found;
  }
  bool WriteFile(const std::string& name, const std::string& content) {
    int h = DosCreate(name);
    if (h < 0) return false;
    bool ok = DosWrite(h, content.data(), static_cast<int>(content.size())) ==
              static_cast<int>(content.size());
    // DosClose comes first so that the handle is closed even after a short write; with the
    // operands swapped, && would skip it.
    return DosClose(h) && ok;
  }
  std::string dir;
  FakeHost host;
};

TEST_F(DosTest, SearchFindsOrdinaryFilesWithDosNamesAsStoredOnDisc) {
  Put("HELICAL_.005");
  Put("helical_.abc");
  // This extension has four characters and the next name has nine before the dot, so neither is a
  // DOS name and the search passes over both, as it does the directory HELICAL_.007.
  Put("HELICAL_.1234");
  Put("HELICAL__.001");
  fs::create_directory(dir + "/HELICAL_.007");
  Put("OTHER.001");
  EXPECT_EQ(Find("HELICAL_.???"), (std::vector<std::string>{"HELICAL_.005", "helical_.abc"}));
  EXPECT_TRUE(Find("NOISEFIG.???").empty());
  EXPECT_TRUE(Find("../*.*").empty());
}

TEST_F(DosTest, NamesDifferingInCaseAreOneFile) {
  Put("veldran_.cfg", "old");
  ASSERT_TRUE(WriteFile("VELDRAN_.CFG", "new\r\n"));
  // Creating under the upper-case name empties the existing file and keeps its stored spelling,
  // rather than adding a second file beside it.
  EXPECT_EQ(Files(), (std::set<std::string>{"veldran_.cfg"}));
  EXPECT_EQ(Get("veldran_.cfg"), "new\r\n");

  int h = DosOpen("Veldran_.Cfg");
  ASSERT_GE(h, 0);
  char buffer[16];
  EXPECT_EQ(DosRead(h, buffer, sizeof buffer), 5);
  // Zero marks the end of the file; a failed read gives -1 instead.
  EXPECT_EQ(DosRead(h, buffer, sizeof buffer), 0);
  EXPECT_TRUE(DosClose(h));
  EXPECT_FALSE(DosClose(h));  // a handle closes once
}

// The replaced file's stored spelling survives: the new content ends up under the lower-case name,
// and the source name is gone.
TEST_F(DosTest, RenameReplacesTheTargetWhateverItsCase) {
  Put("veldran_.cfg", "old");
  Put("VELDRAN_.$$$", "new");
  EXPECT_TRUE(DosRename("VELDRAN_.$$$", "VELDRAN_.CFG"));
  EXPECT_EQ(Files(), (std::set<std::string>{"veldran_.cfg"}));
  EXPECT_EQ(Get("veldran_.cfg"), "new");
  EXPECT_FALSE(DosRename("MISSING.TXT", "OTHER.TXT"));
}

TEST_F(DosTest, NoNameReachesOutsideTheDirectory) {
  fs::create_directory(dir + "/sub");
  Put("sub/INNER.TXT");
  Put("OUTSIDE.TXT");
  const char* bad[] = {"../OUTSIDE.TXT",
                       "sub/INNER.TXT",
                       "sub\\INNER.TXT",
                       "..",
                       "*.TXT",
                       "/etc/passwd",
                       "",
                       "TOOLONGNAME.TXT",
                       "sub"};
  // "sub" is a well-formed DOS name and is refused because it is a directory; the other entries
  // break the name rules themselves.
  for (const char* name : bad) {
    SCOPED_TRACE(name);
    EXPECT_LT(DosCreate(name), 0);
    EXPECT_LT(DosOpen(name), 0);
    EXPECT_FALSE(DosDelete(name));
    // The source exists here, and below the target name is valid and free, so in both calls only
    // the bad name can cause the failure.
    EXPECT_FALSE(DosRename("OUTSIDE.TXT", name));
    EXPECT_FALSE(DosRename(name, "MOVED.TXT"));
  }
  // Beyond the return values, nothing may have been created, deleted or moved by the refused
  // calls.
  EXPECT_EQ(Files(), (std::set<std::string>{"sub", "OUTSIDE.TXT"}));
  EXPECT_EQ(Get("sub/INNER.TXT"), "x");
}

// Each block arms one fault, sees the call fail, then repeats that kind of call to show that the
// fault is spent.
TEST_F(DosTest, ArmedFaultsFireOnceAtTheirCall) {
  DosFaults create;
  create.failCreate = true;
  DosInjectFaults(create);
  EXPECT_LT(DosCreate("A.TXT"), 0);
  EXPECT_TRUE(Files().empty());
  EXPECT_TRUE(WriteFile("A.TXT", "abc"));

  DosFaults open;
  open.failOpen = true;
  DosInjectFaults(open);
  EXPECT_LT(DosOpen("A.TXT"), 0);
  int h = DosOpen("A.TXT");
  EXPECT_GE(h, 0);
  DosClose(h);

  DosFaults write;
  // Counts from zero, and the earlier write to A.TXT is not included: the first write succeeds,
  // the second returns -1 and the third succeeds, which leaves "13" in the file.
  write.failWriteAt = 1;
  DosInjectFaults(write);
  h = DosCreate("B.TXT");
  EXPECT_EQ(DosWrite(h, "1", 1), 1);
  EXPECT_EQ(DosWrite(h, "2", 1), -1);
  EXPECT_EQ(DosWrite(h, "3", 1), 1);
  EXPECT_TRUE(DosClose(h));
  EXPECT_EQ(Get("B.TXT"), "13");

  DosFaults close;
  close.failClose = true;
  DosInjectFaults(close);
  h = DosCreate("C.TXT");
  EXPECT_FALSE(DosClose(h));
  EXPECT_FALSE(DosClose(h));  // the handle is gone all the same

  DosFaults read;
  read.failRead = true;
  DosInjectFaults(read);
  char c;
  h = DosOpen("A.TXT");
  EXPECT_EQ(DosRead(h, &c, 1), -1);
  EXPECT_EQ(DosRead(h, &c, 1), 1);
  DosClose(h);

  DosFaults rename;
  rename.failRename = true;
  DosInjectFaults(rename);
  EXPECT_FALSE(DosRename("A.TXT", "D.TXT"));
  // This succeeds only if the failed attempt left A.TXT in place.
  EXPECT_TRUE(DosRename("A.TXT", "D.TXT"));
}

TEST_F(DosTest, ResetClosesFilesAndDisarmsFaults) {
  DosFaults faults;
  faults.failCreate = true;
  DosInjectFaults(faults);
  // Passing the current configuration back keeps the same directory, so only the open files and
  // armed faults are cleared.
  PcReset(PcCurrentConfig(), &host);
  int h = DosCreate("E.TXT");
  EXPECT_GE(h, 0);
  PcReset(PcCurrentConfig(), &host);
  EXPECT_EQ(DosWrite(h, "z", 1), -1);
}

TEST_F(DosTest, FreeSpaceInUnitsOfFourKiB) {
  EXPECT_EQ(DosFreeClusters(), 3);
  PcConfig real = PcCurrentConfig();
  // A negative figure makes the service report the real disc's free space.
  real.freeKiB = -1;
  PcReset(real, &host);
  auto space = fs::space(dir);
  // The tolerance of 1024 units, or 4 MiB, allows for other programs using the disc between the
  // two readings.
  EXPECT_NEAR(static_cast<double>(DosFreeClusters()), static_cast<double>(space.available / 4096),
              1024.0);
}

TEST_F(DosTest, VersionDateAndTimeComeFromTheMachine) {
  PcConfig config = PcCurrentConfig();
  config.dosMajor = 6;
  config.dosMinor = 22;
  PcReset(config, &host);
  // Set after the reset and still seen by the calls below, so the services ask the host each time.
  // The fourth value is the day of the week counted from Sunday as 0, which makes Thursday 4.
  host.now = PcDateTime{2011, 7, 7, 4, 9, 5, 7, 42};
  uint8_t major, minor, h, m, s, hs, month, day, dow;
  uint16_t year;
  DosGetVersion(&major, &minor);
  DosGetTime(&h, &m, &s, &hs);
  DosGetDate(&year, &month, &day, &dow);
  EXPECT_EQ(std::vector<int>({major, minor, h, m, s, hs, year, month, day, dow}),
            std::vector<int>({6, 22, 9, 5, 7, 42, 2011, 7, 7, 4}));
}

TEST_F(DosTest, ProgramImageIsTheRunningExecutable) {
  std::vector<uint8_t> image;
  ASSERT_TRUE(DosReadProgramImage(&image));
  EXPECT_EQ(image.size(), fs::file_size("/proc/self/exe"));
  // The literal is split because E is a hexadecimal digit and would otherwise be read as part of
  // the \x escape.
  EXPECT_EQ(std::string(image.begin(), image.begin() + 4),
            "\x7F"
            "ELF");
}

}  // namespace
