// SPDX-License-Identifier: GPL-2.0-or-later
// The help viewer: 28 lines of the document at a time, the paging keys with their limits,
// any other key closing it, and the page it was opened from taken up again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/params.h"
#include "help/helpdoc.h"
#include "help/helpviewer.h"
#include "pc/render.h"
#include "pc/vga.h"
#include "screen/palette.h"
#include "tests/support/export_support.h"
#include "tests/support/headless_run.h"

namespace {

std::vector<std::string> Repeated(const std::string& key, int times) {
  return std::vector<std::string>(size_t(times), key);
}

// The 28 text rows show the document from line top on, from column 1.
void ExpectShowsFrom(const std::string& dump, int top, const std::string& what) {
  for (int row = 0; row < 28; ++row) {
    ASSERT_EQ(DumpCells(dump, row, 1, 77), HelpLines[top + row]) << what << ", row " << row;
  }
}

struct Paging {
  const char* name;
  std::vector<std::string> keys;
  int top;
};

class PagingTest : public ::testing::TestWithParam<Paging> {};

TEST_P(PagingTest, ShowsTheDocumentFromTheExpectedLine) {
  const Paging& c = GetParam();
  std::vector<std::string> args = {"F1"};
  args.insert(args.end(), c.keys.begin(), c.keys.end());
  args.push_back("dump:help");
  HeadlessResult run = RunHeadless(args);
  ASSERT_EQ(run.errors, "");
  EXPECT_EQ(HelpTopLine, c.top);
  ExpectShowsFrom(run.dumps["help"], c.top, c.name);
  EXPECT_EQ(DumpCells(run.dumps["help"], 29, 12, 61),
            "Use Page Up/Down, Home/End \u2191\u2193 or Space Bar, other key to exit");
}

std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PagingTest,
    ::testing::Values(Paging{"Opened", {}, 0}, Paging{"Space", {"Space"}, 27},
                      Paging{"ElevenSpaces", Repeated("Space", 11), 297},
                      Paging{"TwelveSpaces", Repeated("Space", 12), 324},
                      Paging{"ThirteenSpacesStopAtTheEnd", Repeated("Space", 13), HelpLastTopLine},
                      Paging{"FourteenSpacesStartAgain", Repeated("Space", 14), 0},
                      Paging{"SpaceNearTheEndStops", Then({"End", "Up", "Up", "Up"}, {"Space"}),
                             HelpLastTopLine},
                      Paging{"PgDn", {"PgDn"}, 27},
                      Paging{"PgDnAtTheEnd", {"End", "PgDn"}, HelpLastTopLine},
                      Paging{"PgUpAtTheEnd", {"End", "PgUp"}, HelpLastTopLine - 27},
                      Paging{"PgUpNearTheStart", Then(Repeated("Down", 20), {"PgUp"}), 0},
                      Paging{"End", {"End"}, HelpLastTopLine}, Paging{"Home", {"End", "Home"}, 0},
                      Paging{"UpAtTheStart", {"Up"}, 0}, Paging{"Down", Repeated("Down", 3), 3},
                      Paging{"DownAtTheEnd", {"End", "Down"}, HelpLastTopLine},
                      Paging{"UpFromTheEnd", {"End", "Up"}, HelpLastTopLine - 1},
                      Paging{"SpaceAfterDown", Then(Repeated("Down", 5), {"Space"}), 32}),
    [](const ::testing::TestParamInfo<Paging>& info) { return std::string(info.param.name); });

TEST(HelpViewer, OpensAgainWhereItWasLeft) {
  HeadlessResult run = RunHeadless(
      {"F1", "Space", "Esc", "F1", "dump:menu", "Esc", "6", "F1", "End", "Esc", "F1", "dump:page"});
  ExpectShowsFrom(run.dumps["menu"], 27, "from the menu");
  ExpectShowsFrom(run.dumps["page"], HelpLastTopLine, "from a page");
}

// Every key but the paging and writing keys closes the viewer; the main screen is back.
TEST(HelpViewer, AnyOtherKeyCloses) {
  for (const char* key :
       {"Esc", "Enter", "type:a", "type:5", "F2", "F3", "Left", "Ins", "Tab", "RShift"}) {
    HeadlessResult run = RunHeadless({"F1", "Space", key, "dump:after"});
    EXPECT_EQ(DumpCells(run.dumps["after"], 26, 32, 14), "DOS 7.1 in use") << key;
    EXPECT_EQ(HelpTopLine, 27) << key;
  }
}

// The title line in colour 10 and the headings in colour 4, the other lines white, all on
// the background colour.
TEST(HelpViewer, TitleAndHeadingsHaveTheirColours) {
  HeadlessResult run = RunHeadless({"F1", "dump:help"});
  const DecodedPng png = DecodePngFile(run.outDir + "/help.png");
  ASSERT_EQ(png.error, "");
  const uint32_t paper = EgaToRgb(BackgroundColours[11]);
  struct Row {
    int row;
    uint32_t ink;
  };
  for (const Row& r : {Row{0, EgaToRgb(VgaDefaultPalette[10])}, Row{14, EgaToRgb(0x26)},
                       Row{2, EgaToRgb(0x3F)}, Row{15, EgaToRgb(0x3F)}}) {
    bool sawInk = false, sawPaper = false, other = false;
    for (int y = r.row * 16; y < r.row * 16 + 16; ++y) {
      for (int x = 8; x < 8 * 20; ++x) {
        const uint32_t p = png.pixels[size_t(y) * size_t(png.width) + size_t(x)];
        sawInk |= p == r.ink;
        sawPaper |= p == paper;
        other |= p != r.ink && p != paper;
      }
    }
    EXPECT_TRUE(sawInk && sawPaper && !other) << "row " << r.row;
  }
}

// A write's message shows below the text until the next key.
TEST(HelpViewer, TheWriteMessageShowsUntilTheNextKey) {
  HeadlessResult run = RunHeadless({"F1", "type:w", "dump:shown", "Space", "dump:gone"});
  EXPECT_EQ(DumpCells(run.dumps["shown"], 28, 30, 19), "VELDRAN.DOC saved  ");
  EXPECT_EQ(DumpCells(run.dumps["gone"], 28, 30, 19), std::string(19, ' '));
  ExpectShowsFrom(run.dumps["gone"], 27, "after the message");
}

// A number half typed on a page is taken or refused before the help opens, and the page is
// drawn anew when the help closes.
TEST(HelpViewer, FromAPageTheTypedNumberIsDealtWithFirst) {
  struct Case {
    const char* typed;
    float frequency;
    const char* shown;
  };
  for (const Case& c : {Case{"type:2", 2.435f, " 2.435 "}, Case{"type:9", 0.435f, " 0.435 "}}) {
    HeadlessResult run = RunHeadless({"6", c.typed, "F1", "dump:help", "Esc", "dump:page"});
    EXPECT_EQ(ParamValue[HelixFrequencyParam], c.frequency) << c.typed;
    ExpectShowsFrom(run.dumps["help"], 0, c.typed);
    EXPECT_EQ(DumpCells(run.dumps["page"], 23, 50, 17), "Design Freq.  GHz") << c.typed;
    // The field as drawn again, but for the cell where the cursor blinks.
    EXPECT_EQ(DumpCells(run.dumps["page"], 23, 68, 2), std::string(c.shown).substr(0, 2))
        << c.typed;
    EXPECT_EQ(DumpCells(run.dumps["page"], 23, 71, 4), std::string(c.shown).substr(3)) << c.typed;
    EXPECT_EQ(DumpCells(run.dumps["page"], 17, 16, 12), "Helical data") << c.typed;
  }
}

}  // namespace
