// SPDX-License-Identifier: GPL-2.0-or-later
// Writing the templates: whole files or none, a set of three replaced together or not at
// all, the first free number, names that fit, and no template from results that are not
// lengths.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "calculators/horns.h"
#include "hosts/common/atomic_file.h"
#include "hosts/common/file_set.h"
#include "hosts/common/template_writer.h"
#include "shell/page_snapshot.h"
#include "templates/template.h"
#include "tests/support/template_run.h"

namespace {

// Runs the template writers in fresh temporary directories and checks the files' contents as well
// as the directory listing, so a stray temporary file fails a test just as wrong content does.
// Most tests first call RunHeadless, which leaves a calculator's results behind as shared state.
// WriteNumberedTemplate, WriteTemplateAs and CurrentTemplate take no results as arguments and draw
// from that state, so the run has to come first. The listing is sorted because a directory
// iterator promises no order, and the expected lists are therefore alphabetical.
std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// One fixed date for the template writes here, so that the date passed in does not change from run
// to run.
const PcDateTime Date{2011, 7, 7, 4, 12, 0, 0, 0};

TEST(TemplateFiles, AFileIsWrittenWholeOrNotAtAll) {
  struct Case {
    const char* what;
    const char* before;  // content already there, or null
    Publish how;
    // Two flags, because a name in use is an outcome of its own: nothing is written, yet the
    // status is NameTaken and not the Failed that the missing directory below gives.
    bool written, taken;
    const char* after;  // content afterwards
  } cases[] = {
      {"a new file", nullptr, Publish::Replace, true, false, "new"},
      {"replacing", "old", Publish::Replace, true, false, "new"},
      {"a new name only", nullptr, Publish::OnlyIfFree, true, false, "new"},
      {"a name in use is left alone", "old", Publish::OnlyIfFree, false, true, "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = MakeTempDir(), path = dir + "/t.pdf";
    // The stream is a temporary that closes at the end of the statement, so the old content is on
    // file before the write begins.
    if (c.before != nullptr) std::ofstream(path) << c.before;
    const WriteResult w = WriteFileAtomically(path, "new", c.how);
    EXPECT_EQ(w.Written(), c.written) << w.message;
    EXPECT_EQ(w.status == WriteStatus::NameTaken, c.taken);
    EXPECT_EQ(ReadWholeFile(path), c.after);
    EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"t.pdf"});  // no temporary file left
  }
  // The parent directory does not exist, so no file can be created there; the message has to name
  // the path that failed.
  const WriteResult w =
      WriteFileAtomically(MakeTempDir() + "/missing/t.pdf", "new", Publish::Replace);
  EXPECT_EQ(w.status, WriteStatus::Failed);
  EXPECT_NE(w.message.find("missing/t.pdf"), std::string::npos) << w.message;
}

TEST(TemplateFiles, NumberedTemplatesTakeTheFirstNumberWithNoneOfTheFiles) {
  RunHeadless({"5"});
  const std::string dir = MakeTempDir();
  // One file of the three is enough to rule a number out: 002 has only an SVG and 003 only a DXF.
  std::ofstream(dir + "/veldran_template_002.svg") << "someone else's";
  std::ofstream(dir + "/veldran_template_003.dxf") << "someone else's";
  // The first pass takes 001, the second passes over 002 and 003 to 004, and the third finds 004
  // used by the second and takes 005.
  const char* const expected[] = {"001", "004", "005"};
  for (const char* number : expected) {
    const TemplateWrite w = WriteNumberedTemplate(dir, {}, Date);
    ASSERT_TRUE(w.Written()) << w.message;
    EXPECT_EQ(w.pdfPath, dir + "/veldran_template_" + number + ".pdf");
    EXPECT_EQ(w.svgPath, dir + "/veldran_template_" + number + ".svg");
    EXPECT_EQ(w.dxfPath, dir + "/veldran_template_" + number + ".dxf");
    EXPECT_EQ(ReadWholeFile(w.pdfPath).substr(0, 5), "%PDF-");
    EXPECT_NE(ReadWholeFile(w.dxfPath).find("EOF"), std::string::npos);
    EXPECT_NE(ReadWholeFile(w.svgPath).find("<svg"), std::string::npos);
    EXPECT_NE(w.message.find(w.pdfPath), std::string::npos);
  }
  // The skipped numbers keep the file they had and gain no others, so no set is mixed from two
  // sources.
  EXPECT_EQ(ReadWholeFile(dir + "/veldran_template_002.svg"), "someone else's");
  EXPECT_FALSE(FileExists(dir + "/veldran_template_002.pdf"));
  EXPECT_FALSE(FileExists(dir + "/veldran_template_003.pdf"));
}

// An old set of a template's three files, and what is in the directory afterwards.
void WriteOldSet(const std::string& dir) {
  // Each file holds its own suffix, "old.pdf" in t.pdf for instance, so old contents put back
  // under the wrong name would show.
  for (const char* suffix : {".pdf", ".svg", ".dxf"})
    std::ofstream(dir + "/t" + suffix) << "old" << suffix;
}

void ExpectOldSet(const std::string& dir, const std::vector<std::string>& names) {
  EXPECT_EQ(FilesIn(dir), names);  // no temporary file left
  for (const char* suffix : {".pdf", ".svg", ".dxf"}) {
    const std::string path = dir + "/t" + suffix;
    // A test may have put a directory in a file's place. It has no content to compare, and the
    // listing above has already shown that its name is still there.
    if (!std::filesystem::is_directory(path)) {
      EXPECT_EQ(ReadWholeFile(path), std::string("old") + suffix) << path;
    }
  }
}

TEST(TemplateFiles, ASetIsReplacedWholeOrLeftAsItWas) {
  RunHeadless(Keys({{"5"}, EnterField("20.000")}));
  {
    SCOPED_TRACE("replaced");
    const std::string dir = MakeTempDir();
    WriteOldSet(dir);
    const TemplateWrite w = WriteTemplateAs(dir, "t", {}, Date);
    ASSERT_TRUE(w.Written()) << w.message;
    EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"t.dxf", "t.pdf", "t.svg"}));
    EXPECT_EQ(ReadWholeFile(dir + "/t.pdf").substr(0, 5), "%PDF-");
    EXPECT_NE(ReadWholeFile(dir + "/t.svg").find("<svg"), std::string::npos);
    EXPECT_NE(ReadWholeFile(dir + "/t.dxf").find("$INSUNITS"), std::string::npos);
  }
  {
    SCOPED_TRACE("a directory where the SVG goes");
    const std::string dir = MakeTempDir();
    WriteOldSet(dir);
    std::filesystem::remove(dir + "/t.svg");
    // A file cannot take the place of a directory, so the SVG fails while nothing hinders the PDF
    // and the DXF; those two must still hold their old content.
    std::filesystem::create_directory(dir + "/t.svg");
    const TemplateWrite w = WriteTemplateAs(dir, "t", {}, Date);
    EXPECT_FALSE(w.Written());
    EXPECT_NE(w.message.find("t.svg"), std::string::npos) << w.message;
    ExpectOldSet(dir, {"t.dxf", "t.pdf", "t.svg"});
  }
  {
    // The process may write no file larger than 16 KiB, as a disc with only that much room
    // left: the PDF and the SVG fit, the DXF does not.
    SCOPED_TRACE("a full disc for the DXF");
    const std::string dir = MakeTempDir();
    WriteOldSet(dir);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Only the soft limit is lowered. The hard limit stays as it was, since an ordinary process
    // could not raise it again afterwards.
    const rlimit small{16 * 1024, old.rlim_max};
    // By default this signal ends the process when a write passes the limit; ignored, it lets the
    // write fail with an error that the code under test can report.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The set is passed directly, with contents chosen for their size: 7 bytes each for the PDF
    // and the SVG, 65536 for the DXF against a limit of 16384.
    const WriteResult w = ReplaceFileSet({{dir + "/t.pdf", "new pdf"},
                                          {dir + "/t.svg", "new svg"},
                                          {dir + "/t.dxf", std::string(64 * 1024, 'x')}});
    // The limit holds for the whole process, so it is lifted before the checks and the tests that
    // follow.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(w.Written());
    EXPECT_NE(w.message.find("t.dxf"), std::string::npos) << w.message;
    ExpectOldSet(dir, {"t.dxf", "t.pdf", "t.svg"});
  }
}

// The PDF's dates are the clock's, so runs with one --clock make the same bytes, and the
// date is the one the clock gives.
TEST(TemplateFiles, RunsWithOneClockWriteTheSamePdf) {
  const TemplateRun first = RunTemplate({"--clock", "2011-07-07T12:00:00", "5"});
  sleep(1);  // a date from the real clock would differ by now
  const TemplateRun second = RunTemplate({"--clock", "2011-07-07T12:00:00", "5"});
  const std::string pdf = ReadWholeFile(first.pdf);
  EXPECT_EQ(pdf, ReadWholeFile(second.pdf));
  for (const std::string key : {"/CreationDate (", "/ModDate ("}) {
    const size_t at = pdf.find(key);
    ASSERT_NE(at, std::string::npos) << key;
    // cairo writes the date with or without the "D:" the PDF reference puts in front.
    EXPECT_NE(pdf.substr(at + key.size(), 16).find("20110707120000"), std::string::npos) << key;
  }
}

TEST(TemplateFiles, NamesThatFitAreWrittenAndHiddenNamesAreRefused) {
  RunHeadless(Keys({{"5"}, EnterField("20.000")}));
  // 251 characters and ".pdf" make 255, the longest name the file systems take.
  const std::string longest(251, 'n');
  const std::string dir = MakeTempDir();
  const TemplateWrite w = WriteTemplateAs(dir, longest, {}, Date);
  ASSERT_TRUE(w.Written()) << w.message;
  // A temporary name made by lengthening one of these would pass the 255 limit, so success here
  // covers the steps before the final names too.
  EXPECT_EQ(FilesIn(dir),
            (std::vector<std::string>{longest + ".dxf", longest + ".pdf", longest + ".svg"}));
  for (const char* hidden : {".", ".t", ".."}) {
    SCOPED_TRACE(hidden);
    const std::string empty = MakeTempDir();
    const TemplateWrite refused = WriteTemplateAs(empty, hidden, {}, Date);
    EXPECT_FALSE(refused.Written());
    EXPECT_NE(refused.message.find("dot"), std::string::npos) << refused.message;
    // The directory iterator leaves out only the entries "." and "..", so a hidden file written by
    // mistake would be listed.
    EXPECT_TRUE(FilesIn(empty).empty());
  }
}

TEST(TemplateFiles, ResultsThatAreNoLengthsGiveNoTemplate) {
  struct Case {
    const char* what;
    float value;
  } cases[] = {{"not a number", NAN}, {"infinite", INFINITY}, {"zero", 0.0f}, {"negative", -1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The run makes the results, so it has to come before one of them is overwritten.
    RunHeadless({"5"});
    // S2, as a damaged computation could leave it (the results themselves are not const).
    const_cast<ConicalHornResults&>(LastConicalHornResults()).slantS2Mm = c.value;
    Drawing drawing;
    std::string message;
    // Zero and negative lengths share this status with NaN and infinity, although they are finite
    // numbers.
    EXPECT_EQ(CurrentTemplate(&drawing, &message), TemplateStatus::NotFinite);
    EXPECT_NE(message.find("conical horn"), std::string::npos) << message;
    const std::string dir = MakeTempDir();
    EXPECT_FALSE(WriteTemplateAs(dir, "t", {}, Date).Written());
    EXPECT_TRUE(FilesIn(dir).empty());
  }
}

TEST(TemplateFiles, TheMainMenuHasNoTemplate) {
  // No calculator key comes before the template command, so it is given while the main menu is
  // showing.
  HeadlessResult r = RunHeadless({"template:t", "dump:menu"});
  EXPECT_NE(r.errors.find("not on a calculator page"), std::string::npos) << r.errors;
  EXPECT_FALSE(FileExists(r.outDir + "/t.pdf"));
}

}  // namespace
