// SPDX-License-Identifier: GPL-2.0-or-later
// The DOS services over a real directory: names, the directory search, files, and the
// faults tests can arm.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Checks the DOS layer in two parts: the rules for names as plain functions, then the file
// services over a new temporary directory for each test. The fixture resets the machine onto that
// directory with a fake host. Tests lay out files with the standard library, act on them through
// the Dos calls, then look at both the call's result and what is left on disc. Where the reason of
// a failure matters, DosExtendedError is read straight after the failing call.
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

class DosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = MakeTempDir();
    PcConfig config;
    config.directory = dir;
    // The total of 15 KiB is no multiple of 4, so the free space test also shows that the odd 3
    // KiB are dropped and not rounded up.
    config.freeKiB = 4 * 3 + 3;  // three whole units of 4 KiB
    PcReset(config, &host);
  }
  // Goes past the DOS layer, so it can make names which that layer refuses. An existing file is
  // overwritten, binary mode keeps "\r\n" as given, and the stream closes at the end of the
  // statement, so the content is there for the next call.
  void Put(const std::string& name, const std::string& content = "x") {
    std::ofstream(dir + "/" + name, std::ios::binary) << content;
  }
  // A file that can't be opened gives an empty string, so comparing with non-empty content also
  // proves that the file exists.
  std::string Get(const std::string& name) {
    std::ifstream in(dir + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Lists directories and links as well as files, but doesn't descend into them. The names are as
  // stored, so a change of case shows up too.
  std::set<std::string> Files() {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
  }
  // The same data object has to go from the first call to the next ones, as it is all that ties
  // them together. Names are returned in the order the search gave them, so comparing with a
  // vector checks the order too. Attribute 0x20 is the DOS archive bit, the mark of an ordinary
  // file.
  std::vector<std::string> Find(const std::string& pattern) {
    std::vector<std::string> found;
    DosFindData data;
    for (bool more = DosFindFirst(pattern, &data); more; more = DosFindNext(&data)) {
      EXPECT_EQ(data.attribute, 0x20);
      found.push_back(data.name);
    }
    return found;
  }
  // A new file written whole under a temporary, then given its name.
  bool WriteFile(const std::string& name, const std::string& content) {
    Expected<DosTemporary> t = DosCreateTemporary();
    if (t.IsFailed()) return false;
    // The result is kept instead of returning early, since the handle must be closed even when the
    // write failed.
    const Expected<int> written =
        DosWrite(t->handle, content.data(), static_cast<int>(content.size()));
    const bool ok = written.IsOk() && written.Value() == static_cast<int>(content.size());
    // The close stands first in the chain so that it runs whatever ok says. The rename comes last,
    // so the final name appears only after a full write and a good close.
    return DosClose(t->handle).IsOk() && ok && DosRenameNew(t->name, name).IsOk();
  }
  // Uses EXPECT and returns -1 on failure, because the ASSERT macros can't be used in a function
  // that returns a value.
  int Temporary() {
    Expected<DosTemporary> t = DosCreateTemporary();
    EXPECT_TRUE(t.IsOk()) << t.Message();
    return t.IsOk() ? t->handle : -1;
  }
  int Handle(const Expected<int>& h) {
    EXPECT_TRUE(h.IsOk()) << h.Message();
    return h.IsOk() ? h.Value() : -1;
  }
  std::string dir;
  FakeHost host;
};

TEST_F(DosTest, SearchFindsOrdinaryFilesWithDosNamesAsStoredOnDisc) {
  Put("HELICAL_.005");
  Put("helical_.abc");
  Put("HELICAL_.1234");
  Put("HELICAL__.001");
  fs::create_directory(dir + "/HELICAL_.007");
  fs::create_symlink(dir + "/HELICAL_.005", dir + "/HELICAL_.008");
  Put("OTHER.001");
  EXPECT_EQ(Find("HELICAL_.???"), (std::vector<std::string>{"HELICAL_.005", "helical_.abc"}));
  EXPECT_TRUE(Find("NOISEFIG.???").empty());
  EXPECT_TRUE(Find("../*.*").empty());
}

TEST_F(DosTest, NamesDifferingInCaseAreOneFile) {
  Put("veldran_.cfg", "old");
  Put("VELDRAN_.$$$", "new\r\n");
  EXPECT_TRUE(DosRenameNew("VELDRAN_.$$$", "VELDRAN_.CFG").IsFailed());
  EXPECT_EQ(DosExtendedError(), DosFileExists);
  // The plain rename replaces the target where DosRenameNew refused. The entry keeps its stored
  // spelling, veldran_.cfg, and takes the new content.
  ASSERT_TRUE(DosRename("VELDRAN_.$$$", "VELDRAN_.CFG").IsOk());
  EXPECT_EQ(Files(), (std::set<std::string>{"veldran_.cfg"}));
  EXPECT_EQ(Get("veldran_.cfg"), "new\r\n");

  const int h = Handle(DosOpen("Veldran_.Cfg"));
  char buffer[16];
  // "new\r\n" is 3 + 2 = 5 bytes, read without any line-end translation. The next read returns 0,
  // which means end of file and isn't a failure.
  EXPECT_EQ(DosRead(h, buffer, sizeof buffer).Value(), 5);
  EXPECT_EQ(DosRead(h, buffer, sizeof buffer).Value(), 0);
  EXPECT_TRUE(DosClose(h).IsOk());
  EXPECT_TRUE(DosClose(h).IsFailed());  // a handle closes once
  EXPECT_TRUE(DosRename("MISSING.TXT", "OTHER.TXT").IsFailed());
}

// Two runs never write into one file: each temporary has a name of its own, and a new name
// is never one that exists.
TEST_F(DosTest, TemporariesAreEachTheirOwnAndANewNameIsNeverTaken) {
  Put("A.TXT", "kept");
  Put("B.TXT", "new");
  EXPECT_TRUE(DosRenameNew("B.TXT", "a.txt").IsFailed());
  EXPECT_EQ(DosExtendedError(), DosFileExists);
  EXPECT_EQ(Get("A.TXT"), "kept");
  EXPECT_TRUE(DosRenameNew("B.TXT", "C.TXT").IsOk());
  EXPECT_EQ(Get("C.TXT"), "new");
  EXPECT_TRUE(DosDelete("C.TXT").IsOk());
  std::set<std::string> names;
  std::vector<int> handles;
  for (int i = 0; i < 10; ++i) {
    Expected<DosTemporary> t = DosCreateTemporary();
    ASSERT_TRUE(t.IsOk()) << t.Message();
    EXPECT_TRUE(DosValidName(t->name)) << t->name;
    names.insert(t->name);
    handles.push_back(t->handle);
  }
  EXPECT_EQ(names.size(), 10u);
  for (int h : handles) EXPECT_TRUE(DosClose(h).IsOk());
  // The ten temporaries and A.TXT. B.TXT became C.TXT and was deleted, and closing a temporary
  // doesn't remove it.
  EXPECT_EQ(Files().size(), 11u);
}

// A link is no file of the DOS: nothing is created through it, read through it, or put in
// its place, and an open never waits on a pipe.
TEST_F(DosTest, LinksPipesAndDirectoriesAreLeftAlone) {
  const std::string outside = MakeTempDir();
  // The link's target doesn't exist, so a test that follows links would call the name free, and
  // creating through it would make TARGET outside the directory.
  fs::create_symlink(outside + "/TARGET", dir + "/DANGLING.001");
  Put("REAL.TXT", "real");
  fs::create_symlink(dir + "/REAL.TXT", dir + "/LINK.TXT");
  ASSERT_EQ(mkfifo((dir + "/PIPE.TXT").c_str(), 0600), 0);
  fs::create_directory(dir + "/SUB.TXT");
  Put("NEW.001", "new");
  EXPECT_TRUE(DosRenameNew("NEW.001", "DANGLING.001").IsFailed());
  EXPECT_EQ(DosExtendedError(), DosFileExists);
  // Removing succeeds only if the file is still there, so this also shows that the refused rename
  // left its source alone.
  EXPECT_TRUE(fs::remove(dir + "/NEW.001"));
  for (const char* name : {"LINK.TXT", "PIPE.TXT", "SUB.TXT", "DANGLING.001"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(DosOpen(name).IsFailed());
    EXPECT_EQ(DosExtendedError(), DosAccessDenied);
    // Gives the rename a good source, so that its failure can only come from the target.
    Put("NEW.TXT", "new");
    EXPECT_TRUE(DosRename("NEW.TXT", name).IsFailed());
    EXPECT_TRUE(DosDelete(name).IsFailed());
  }
  EXPECT_TRUE(fs::is_symlink(dir + "/LINK.TXT"));
  EXPECT_TRUE(fs::is_symlink(dir + "/DANGLING.001"));
  EXPECT_EQ(Get("REAL.TXT"), "real");
  EXPECT_FALSE(fs::exists(outside + "/TARGET"));
  EXPECT_TRUE(DosOpen("NONE.TXT").IsFailed());
  EXPECT_EQ(DosExtendedError(), DosFileNotFound);
}

TEST_F(DosTest, NoNameReachesOutsideTheDirectory) {
  fs::create_directory(dir + "/sub");
  Put("sub/INNER.TXT");
  Put("OUTSIDE.TXT");
  // Some of these exist on the host, such as sub/INNER.TXT, so they must fail by their form and
  // not for being absent. The last one has a valid form but is a directory.
  const char* bad[] = {"../OUTSIDE.TXT",
                       "sub/INNER.TXT",
                       "sub\\INNER.TXT",
                       "..",
                       "*.TXT",
                       "/etc/passwd",
                       "",
                       "TOOLONGNAME.TXT",
                       "sub"};
  for (const char* name : bad) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(DosOpen(name).IsFailed());
    EXPECT_TRUE(DosDelete(name).IsFailed());
    // OUTSIDE.TXT must survive every round, since it is the source for the next one.
    EXPECT_TRUE(DosRename("OUTSIDE.TXT", name).IsFailed());
    EXPECT_TRUE(DosRename(name, "MOVED.TXT").IsFailed());
    EXPECT_TRUE(DosRenameNew("OUTSIDE.TXT", name).IsFailed());
  }
  EXPECT_EQ(Files(), (std::set<std::string>{"sub", "OUTSIDE.TXT"}));
  EXPECT_EQ(Get("sub/INNER.TXT"), "x");
}

// Each part arms one fault, sees it fail one call, and then repeats the operation to show that the
// fault is spent.
TEST_F(DosTest, ArmedFaultsFireOnceAtTheirCall) {
  DosFaults create;
  create.failCreate = true;
  DosInjectFaults(create);
  EXPECT_TRUE(DosCreateTemporary().IsFailed());
  EXPECT_TRUE(Files().empty());
  EXPECT_TRUE(WriteFile("A.TXT", "abc"));

  DosFaults open;
  open.failOpen = true;
  DosInjectFaults(open);
  EXPECT_TRUE(DosOpen("A.TXT").IsFailed());
  int h = Handle(DosOpen("A.TXT"));
  EXPECT_TRUE(DosClose(h).IsOk());

  DosFaults write;
  // Writes are counted from 0: "1" is write 0 and succeeds, "2" is write 1 and fails, "3" succeeds
  // again, so the file holds "13".
  write.failWriteAt = 1;
  DosInjectFaults(write);
  Expected<DosTemporary> b = DosCreateTemporary();
  ASSERT_TRUE(b.IsOk());
  EXPECT_EQ(DosWrite(b->handle, "1", 1).Value(), 1);
  EXPECT_TRUE(DosWrite(b->handle, "2", 1).IsFailed());
  EXPECT_EQ(DosWrite(b->handle, "3", 1).Value(), 1);
  EXPECT_TRUE(DosClose(b->handle).IsOk());
  EXPECT_EQ(Get(b->name), "13");

  DosFaults close;
  close.failClose = true;
  DosInjectFaults(close);
  h = Temporary();
  EXPECT_TRUE(DosClose(h).IsFailed());
  EXPECT_TRUE(DosClose(h).IsFailed());  // the handle is gone all the same

  DosFaults read;
  read.failRead = true;
  DosInjectFaults(read);
  char c;
  h = Handle(DosOpen("A.TXT"));
  EXPECT_TRUE(DosRead(h, &c, 1).IsFailed());
  EXPECT_EQ(DosRead(h, &c, 1).Value(), 1);
  EXPECT_TRUE(DosClose(h).IsOk());

  DosFaults rename;
  rename.failRename = true;
  DosInjectFaults(rename);
  EXPECT_TRUE(DosRename("A.TXT", "D.TXT").IsFailed());
  EXPECT_TRUE(DosRename("A.TXT", "D.TXT").IsOk());
}

TEST_F(DosTest, ResetClosesFilesRemovesOpenTemporariesAndDisarmsFaults) {
  DosFaults faults;
  faults.failCreate = true;
  DosInjectFaults(faults);
  // The armed fault was never used, so the temporary created below succeeds only if this reset
  // disarmed it.
  PcReset(PcCurrentConfig(), &host);
  Put("E.TXT");
  const int h = Handle(DosOpen("E.TXT"));
  const int t = Temporary();
  PcReset(PcCurrentConfig(), &host);
  char c;
  EXPECT_TRUE(DosRead(h, &c, 1).IsFailed());
  EXPECT_TRUE(DosWrite(t, "z", 1).IsFailed());
  EXPECT_EQ(Files(), (std::set<std::string>{"E.TXT"}));
}

// A temporary of a process that is gone was left by a killed run; one of a process still
// running may be another copy's write in progress.
TEST_F(DosTest, PowerOnRemovesOnlyTheTemporariesOfRunsThatAreGone) {
  pid_t gone = fork();
  // _exit skips the exit handlers and stream buffers the child shares with the test program.
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  // Until it is waited for, an ended child still holds its process number and would look alive.
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  char name[16];
  // The process number stands above the low byte: 0x1234 gives 00123400.$$$. That is 12 characters
  // and the terminator, which fit in 16.
  std::snprintf(name, sizeof name, "%08X.$$$", static_cast<unsigned>(gone) << 8);
  Put(name);
  // The parent is still running, so its temporary must stay. The shift binds tighter than the |,
  // so 7 lands in the low byte.
  std::snprintf(name, sizeof name, "%08X.$$$", static_cast<unsigned>(getppid()) << 8 | 7);
  Put(name);
  Put("NOTATEMP.$$$");
  PcReset(PcCurrentConfig(), &host);
  EXPECT_EQ(Files(), (std::set<std::string>{name, "NOTATEMP.$$$"}));
}

TEST_F(DosTest, FreeSpaceInUnitsOfFourKiB) {
  EXPECT_EQ(DosFreeClusters(), 3);
  PcConfig real = PcCurrentConfig();
  // A negative value asks for the real free space of the directory's file system.
  real.freeKiB = -1;
  PcReset(real, &host);
  auto space = fs::space(dir);
  // Other programs may write between the two readings, so 1024 units, or 4 MiB, of difference are
  // allowed.
  EXPECT_NEAR(static_cast<double>(DosFreeClusters()), static_cast<double>(space.available / 4096),
              1024.0);
}

TEST_F(DosTest, VersionDateAndTimeComeFromTheMachine) {
  PcConfig config = PcCurrentConfig();
  config.dosMajor = 6;
  config.dosMinor = 22;
  PcReset(config, &host);
  // Set after the reset, so the calls below must ask the host at that time. The fourth value is
  // the day of the week, counted from Sunday as 0, and the hour follows it.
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
  // The literal is split because a hex escape takes all hex digits after it, and E is one.
  EXPECT_EQ(std::string(image.begin(), image.begin() + 4),
            "\x7F"
            "ELF");
}

}  // namespace
