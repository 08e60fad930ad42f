// SPDX-License-Identifier: GPL-2.0-or-later
// A save that fails part of the way: the program reports "Disc error" and goes on, a new
// numbered file that is not whole is removed, and the configuration file and the help
// document are replaced only by a whole new file, so the old one survives a failed save.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/export.h"
#include "help/helpdoc.h"
#include "pc/dos.h"
#include "tests/support/export_support.h"
#include "tests/support/headless_run.h"

namespace {

struct Fault {
  const char* name;
  DosFaults faults;
};

// clang-format off
const std::vector<Fault> Faults = {
    {"Create", [] { DosFaults f; f.failCreate = true; return f; }()},
    {"FirstWrite", [] { DosFaults f; f.failWriteAt = 0; return f; }()},
    {"FourthWrite", [] { DosFaults f; f.failWriteAt = 3; return f; }()},
    {"Close", [] { DosFaults f; f.failClose = true; return f; }()},
};
// clang-format on

struct SavedKind {
  const char* name;
  FileKind kind;
  std::vector<std::string> keys;  // a run that leaves the program where the save is made
  const char* fileName;           // the file the save writes
  bool numbered;
};

const std::vector<SavedKind> Kinds = {
    {"Helix", FileKind::Helical, {"6"}, "HELICAL_.002", true},
    {"Dish", FileKind::DishHorn, {"1"}, "DISHHORN.002", true},
    {"Help", FileKind::HelpDocument, {"F1"}, "VELDRAN.DOC", false},
    {"Config", FileKind::Config, {}, "VELDRAN_.CFG", false},
};

const char* const EarlierText = "what was there before\r\n";

void Save(const SavedKind& kind) {
  if (kind.kind == FileKind::HelpDocument) {
    SaveHelpDocument(WriteHelpDocument);
  } else {
    SaveDataFile(kind.kind);
  }
}

// Each kind's earlier file: number 001 of a numbered kind, else the file itself.
std::string EarlierName(const SavedKind& kind) {
  std::string name = kind.fileName;
  if (kind.numbered) name.replace(name.size() - 3, 3, "001");
  return name;
}

void ExpectOnlyTheEarlierFile(const SavedKind& kind, const std::string& dir, const char* fault) {
  EXPECT_EQ(DirNames(dir), std::vector<std::string>{EarlierName(kind)})
      << kind.name << " " << fault;
  EXPECT_EQ(ReadBytes(dir + "/" + EarlierName(kind)), EarlierText) << kind.name << " " << fault;
}

TEST(SaveFaults, AFailedSaveReportsDiscErrorAndLeavesOnlyTheEarlierFile) {
  for (const SavedKind& kind : Kinds) {
    for (const Fault& fault : Faults) {
      const std::string dir = MakeTempDir();
      WriteBytes(dir + "/" + EarlierName(kind), EarlierText);
      std::vector<std::string> args = {"--dir", dir};
      args.insert(args.end(), kind.keys.begin(), kind.keys.end());
      RunHeadless(args);
      DosInjectFaults(fault.faults);
      Save(kind);
      DosInjectFaults(DosFaults{});
      EXPECT_EQ(FileStatus, 3) << kind.name << " " << fault.name;
      EXPECT_TRUE(FileStatusPending);
      ExpectOnlyTheEarlierFile(kind, dir, fault.name);
      // The program goes on: the next save is whole and takes the number the failed one
      // would have had.
      Save(kind);
      EXPECT_EQ(FileStatus, 0) << kind.name << " " << fault.name;
      EXPECT_EQ(FileName, kind.fileName);
      const std::string written = ReadBytes(dir + "/" + kind.fileName);
      EXPECT_NE(written, EarlierText) << kind.name << " " << fault.name;
      EXPECT_GT(written.size(), 300u) << kind.name << " " << fault.name;
    }
  }
}

// Only the two files that keep their names go through a rename; when it fails the new text
// is thrown away and the old file stays.
TEST(SaveFaults, AFailedRenameKeepsTheOldFileAndLeavesNoTemporaryFile) {
  for (const SavedKind& kind : Kinds) {
    if (kind.numbered) continue;
    const std::string dir = MakeTempDir();
    WriteBytes(dir + "/" + EarlierName(kind), EarlierText);
    std::vector<std::string> args = {"--dir", dir};
    args.insert(args.end(), kind.keys.begin(), kind.keys.end());
    RunHeadless(args);
    DosFaults faults;
    faults.failRename = true;
    DosInjectFaults(faults);
    Save(kind);
    DosInjectFaults(DosFaults{});
    EXPECT_EQ(FileStatus, 3) << kind.name;
    ExpectOnlyTheEarlierFile(kind, dir, "Rename");
  }
}

// A number taken by anything (a directory, a link, another copy's file) is passed over;
// a file that is to be replaced but is no ordinary file, or cannot be read, stays as it is
// and the user sees "Disc error" alone.
TEST(SaveFaults, ANameTakenByOtherThanAFileIsPassedOverOrLeftAlone) {
  struct Case {
    const char* taken;
    bool link;  // a dangling link rather than a directory
    std::vector<std::string> keys;
    int row, column;
    const char* shown;
    const char* written;  // the file the save makes, if any
  };
  const std::vector<Case> cases = {
      {"HELICAL_.001", false, {"6", "F3"}, 20, 53, "HELICAL_.002 saved  ", "HELICAL_.002"},
      {"HELICAL_.001", true, {"6", "F3"}, 20, 53, "HELICAL_.002 saved  ", "HELICAL_.002"},
      {"VELDRAN_.$$$", false, {"Alt+F2"}, 25, 30, "VELDRAN_.CFG saved  ", nullptr},
      {"VELDRAN_.$$$", true, {"F1", "type:w"}, 28, 30, "VELDRAN.DOC saved   ", "VELDRAN.DOC"},
      {"VELDRAN.DOC", false, {"F1", "type:w"}, 28, 30, "Disc error          ", nullptr},
      {"VELDRAN.DOC", true, {"F1", "type:w"}, 28, 30, "Disc error          ", nullptr},
  };
  for (const Case& c : cases) {
    const std::string where = std::string(c.taken) + (c.link ? " link" : " directory");
    const std::string dir = MakeTempDir(), outside = MakeTempDir();
    if (c.link) {
      std::filesystem::create_symlink(outside + "/target", dir + "/" + c.taken);
    } else {
      std::filesystem::create_directory(dir + "/" + c.taken);
    }
    WriteBytes(dir + "/VELDRAN_.CFG", CrLfLines(DefaultConfigLines));
    std::vector<std::string> args = {"--dir", dir};
    args.insert(args.end(), c.keys.begin(), c.keys.end());
    args.push_back("dump:shown");
    HeadlessResult run = RunHeadless(args);
    EXPECT_EQ(DumpCells(run.dumps["shown"], c.row, c.column, 20), c.shown) << where;
    std::vector<std::string> names = {c.taken, "VELDRAN_.CFG"};
    if (c.written != nullptr) names.push_back(c.written);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(DirNames(dir), names) << where;
    EXPECT_EQ(c.link, std::filesystem::is_symlink(dir + "/" + c.taken)) << where;
    EXPECT_TRUE(std::filesystem::is_empty(outside)) << where << ": the link was followed";
    EXPECT_EQ(ReadBytes(dir + "/VELDRAN_.CFG"), CrLfLines(DefaultConfigLines)) << where;
  }
}

// Alt+F2 over a configuration that is no ordinary file or cannot be read keeps it: the
// values the user had in it are not replaced by whatever memory holds.
TEST(SaveFaults, AConfigurationThatCannotBeReadIsNotReplaced) {
  const struct {
    const char* name;
    void (*make)(const std::string& path);
  } cases[] = {
      {"a directory", [](const std::string& p) { std::filesystem::create_directory(p); }},
      {"a dangling link",
       [](const std::string& p) { std::filesystem::create_symlink(p + ".gone", p); }},
      {"a link to a file",
       [](const std::string& p) {
         WriteBytes(p + ".real", CrLfLines(DefaultConfigLines));
         std::filesystem::create_symlink(p + ".real", p);
       }},
      {"unreadable",
       [](const std::string& p) {
         WriteBytes(p, CrLfLines(DefaultConfigLines));
         std::filesystem::permissions(p, std::filesystem::perms::none);
       }},
  };
  for (const auto& c : cases) {
    // The superuser reads any file: an unreadable one cannot be made for it.
    if (geteuid() == 0 && std::string(c.name) == "unreadable") continue;
    const std::string dir = MakeTempDir();
    const std::string path = dir + "/VELDRAN_.CFG";
    c.make(path);
    const auto before = std::filesystem::symlink_status(path).type();
    HeadlessResult run = RunHeadless({"--dir", dir, "dump:start", "Alt+F2", "dump:saved"});
    EXPECT_EQ(DumpCells(run.dumps["start"], 25, 30, 20), "Disc error          ") << c.name;
    EXPECT_EQ(DumpCells(run.dumps["saved"], 25, 30, 20), "Disc error          ") << c.name;
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), before) << c.name;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name.rfind("VELDRAN_.CFG", 0) == 0) << c.name << ": " << name << " left";
    }
  }
}

}  // namespace
