// SPDX-License-Identifier: GPL-2.0-or-later
// Writing the templates: whole files or none, the first free number, and no template from
// results that are not lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "calculators/horns.h"
#include "hosts/common/atomic_file.h"
#include "hosts/common/template_writer.h"
#include "templates/template.h"
#include "tests/support/template_run.h"

namespace {

std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

const PcDateTime Date{2011, 7, 7, 4, 12, 0, 0, 0};

TEST(TemplateFiles, AFileIsWrittenWholeOrNotAtAll) {
  struct Case {
    const char* what;
    const char* before;  // content already there, or null
    Publish how;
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
    if (c.before != nullptr) std::ofstream(path) << c.before;
    const WriteResult w = WriteFileAtomically(path, "new", c.how);
    EXPECT_EQ(w.Written(), c.written) << w.message;
    EXPECT_EQ(w.status == WriteStatus::NameTaken, c.taken);
    EXPECT_EQ(ReadWholeFile(path), c.after);
    EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"t.pdf"});  // no temporary file left
  }
  const WriteResult w =
      WriteFileAtomically(MakeTempDir() + "/missing/t.pdf", "new", Publish::Replace);
  EXPECT_EQ(w.status, WriteStatus::Failed);
  EXPECT_NE(w.message.find("missing/t.pdf"), std::string::npos) << w.message;
}

TEST(TemplateFiles, NumberedTemplatesTakeTheFirstNumberWithNeitherFile) {
  RunHeadless({"5"});
  const std::string dir = MakeTempDir();
  std::ofstream(dir + "/veldran_template_002.svg") << "someone else's";
  const char* const expected[] = {"001", "003", "004"};
  for (const char* number : expected) {
    const TemplateWrite w = WriteNumberedTemplate(dir, {}, Date);
    ASSERT_TRUE(w.Written()) << w.message;
    EXPECT_EQ(w.pdfPath, dir + "/veldran_template_" + number + ".pdf");
    EXPECT_EQ(w.svgPath, dir + "/veldran_template_" + number + ".svg");
    EXPECT_EQ(ReadWholeFile(w.pdfPath).substr(0, 5), "%PDF-");
    EXPECT_NE(ReadWholeFile(w.svgPath).find("<svg"), std::string::npos);
    EXPECT_NE(w.message.find(w.pdfPath), std::string::npos);
  }
  EXPECT_EQ(ReadWholeFile(dir + "/veldran_template_002.svg"), "someone else's");
  EXPECT_FALSE(FileExists(dir + "/veldran_template_002.pdf"));
}

TEST(TemplateFiles, ResultsThatAreNoLengthsGiveNoTemplate) {
  struct Case {
    const char* what;
    float value;
  } cases[] = {{"not a number", NAN}, {"infinite", INFINITY}, {"zero", 0.0f}, {"negative", -1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunHeadless({"5"});
    // S2, as a damaged computation could leave it (the results themselves are not const).
    const_cast<ConicalHornResults&>(LastConicalHornResults()).slantS2Mm = c.value;
    Drawing drawing;
    std::string message;
    EXPECT_EQ(CurrentTemplate(&drawing, &message), TemplateStatus::NotFinite);
    EXPECT_NE(message.find("conical horn"), std::string::npos) << message;
    const std::string dir = MakeTempDir();
    EXPECT_FALSE(WriteTemplateAs(dir, "t", {}, Date).Written());
    EXPECT_TRUE(FilesIn(dir).empty());
  }
}

TEST(TemplateFiles, TheMainMenuHasNoTemplate) {
  HeadlessResult r = RunHeadless({"template:t", "dump:menu"});
  EXPECT_NE(r.errors.find("not on a calculator page"), std::string::npos) << r.errors;
  EXPECT_FALSE(FileExists(r.outDir + "/t.pdf"));
}

}  // namespace
