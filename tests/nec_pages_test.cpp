// SPDX-License-Identifier: GPL-2.0-or-later
// The NEC-2 model of each wire antenna page as the headless runner writes it (nec:NAME):
// a deck that nec2c runs as it is, made from the page's own dimensions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/common/helper_process.h"
#include "hosts/common/nec_writer.h"
#include "hosts/common/template_writer.h"
#include "nec/request.h"
#include "patterns/wire_designs.h"
#include "tests/support/headless_run.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(NecPages, TheDeckOfEachWirePageRunsInNec2c) {
  const struct {
    const char* page;
    const char* calculator;
  } cases[] = {{"6", "helix"}, {"7", "discone"}, {"8", "corner"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.calculator);
    const HeadlessResult r = RunHeadless({c.page, "nec:model"});
    const std::string deck = ReadFile(r.outDir + "/model.nec");
    ASSERT_FALSE(deck.empty());
    // The page is still the one in use: its design tells what the deck's run must print.
    const std::optional<WireDesign> design = CurrentWireDesign();
    ASSERT_TRUE(design.has_value());
    EXPECT_STREQ(WireName(*design), c.calculator);
    HelperProcess process(DefaultHelperTimeLimit);
    PcHelperResult run = process.Start(NecRequest(deck));
    while (run.state == PcHelperState::Running) run = process.Poll(std::chrono::seconds(1));
    ASSERT_EQ(run.state, PcHelperState::Finished) << run.detail;
    NecReport report;
    EXPECT_TRUE(WireReport(*design, run.output, &report));
  }
}

TEST(NecPages, APageWithoutAWireAntennaHasNoDeck) {
  const HeadlessResult r = RunHeadless({"1", "nec:model"});
  EXPECT_FALSE(std::filesystem::exists(r.outDir + "/model.nec"));
  EXPECT_NE(r.errors.find("nec:model: no NEC-2 model: this page has no wire antenna"),
            std::string::npos)
      << r.errors;
}

TEST(NecPages, TheNumberedTemplateOfAWirePageTakesItsDeckAlong) {
  // Someone else's deck holds number 1: the drawings and the deck all take number 2.
  RunHeadless({"8"});
  const std::string dir = MakeTempDir();
  std::ofstream(dir + "/veldran_template_001.nec") << "someone else's";
  const TemplateWrite w = WriteNumberedTemplate(dir, {}, {2011, 7, 7, 4, 12, 0, 0, 0});
  ASSERT_TRUE(w.Written()) << w.message;
  EXPECT_EQ(w.pdfPath, dir + "/veldran_template_002.pdf");
  EXPECT_EQ(w.necPath, dir + "/veldran_template_002.nec");
  EXPECT_EQ(ReadFile(w.necPath), CurrentNecDeck());
  EXPECT_NE(w.message.find(w.necPath), std::string::npos) << w.message;
  EXPECT_EQ(ReadFile(dir + "/veldran_template_001.nec"), "someone else's");

  RunHeadless({"5"});
  const TemplateWrite horn = WriteNumberedTemplate(dir, {}, {2011, 7, 7, 4, 12, 0, 0, 0});
  ASSERT_TRUE(horn.Written()) << horn.message;
  EXPECT_TRUE(horn.necPath.empty());
  EXPECT_FALSE(std::filesystem::exists(dir + "/veldran_template_003.nec"));
}

}  // namespace
