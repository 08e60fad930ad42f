// SPDX-License-Identifier: GPL-2.0-or-later
// What the hosts share for their files: sets of files saved under the first free number,
// and the names and date of the templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "hosts/common/numbered_files.h"
#include "hosts/common/template_naming.h"
#include "tests/support/headless_run.h"
#include "tests/support/pdf_tools.h"

namespace {

std::string Name(int number) { return "n" + std::to_string(number); }

TEST(NumberedFiles, ANumberIsTakenOnlyWhenEveryNameOfTheSetIsFree) {
  struct Case {
    const char* what;
    const char* kept;       // a file there before, or null
    const char* firstPath;  // where the set's first file goes
  } cases[] = {
      {"an empty directory", nullptr, "n1.a"},
      {"the first name in use", "n1.a", "n2.a"},
      {"only the second name in use", "n1.b", "n2.a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = MakeTempDir();
    if (c.kept != nullptr) std::ofstream(dir + "/" + c.kept) << "kept";
    const NumberedWrite w = WriteNumberedFiles(dir, Name, 9, {{".a", "A"}, {".b", "B"}});
    ASSERT_TRUE(w.Written()) << w.message;
    ASSERT_EQ(w.paths.size(), 2u);
    EXPECT_EQ(w.paths[0], dir + "/" + c.firstPath);
    EXPECT_EQ(ReadWholeFile(w.paths[0]), "A");
    EXPECT_EQ(ReadWholeFile(w.paths[1]), "B");
    if (c.kept != nullptr) {
      EXPECT_EQ(ReadWholeFile(dir + "/" + c.kept), "kept");
    }
  }
}

TEST(NumberedFiles, ASetThatCannotBeWrittenWholeLeavesNoneOfItsFiles) {
  const std::string dir = MakeTempDir();
  // The second file's name lies in a directory that does not exist.
  const NumberedWrite w = WriteNumberedFiles(dir, Name, 9, {{".a", "A"}, {"/b", "B"}});
  EXPECT_EQ(w.status, WriteStatus::Failed);
  EXPECT_NE(w.message.find(dir + "/n1/b"), std::string::npos) << w.message;
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST(NumberedFiles, NoFreeNumberLeftIsAFailure) {
  const std::string dir = MakeTempDir();
  for (int n = 1; n <= 3; ++n) std::ofstream(dir + "/" + Name(n)) << "kept";
  const NumberedWrite w = WriteNumberedFiles(dir, Name, 3, {{"", "new"}});
  EXPECT_EQ(w.status, WriteStatus::Failed);
  EXPECT_TRUE(w.paths.empty());
  EXPECT_NE(w.message.find("no free name"), std::string::npos) << w.message;
}

TEST(TemplateNaming, DatesAndNumbersArePaddedAndPagesNamedWithoutSpaces) {
  EXPECT_EQ(TemplateDateText(PcDateTime{2011, 7, 7, 4, 12, 0, 0, 0}), "2011-07-07");
  EXPECT_EQ(TemplateDateText(PcDateTime{1980, 12, 31, 3, 23, 59, 59, 99}), "1980-12-31");
  EXPECT_EQ(NumberedTemplateName(1), "veldran_template_001");
  EXPECT_EQ(NumberedTemplateName(999), "veldran_template_999");
  RunHeadless({"5"});  // the conical horn's page
  EXPECT_EQ(PageTemplateName(), "veldran_conical_horn");
}

}  // namespace
