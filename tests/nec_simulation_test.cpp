// SPDX-License-Identifier: GPL-2.0-or-later
// The program's side of a simulation on a host that runs the child beside it (the window):
// it polls a tick at a time, keeps taking keys, stops the run on Esc, and leaves the screen
// as it found it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "patterns/nec_simulation.h"
#include "pc/bios_keyboard.h"
#include "pc/bios_video.h"
#include "pc/host.h"
#include "pc/vga.h"
#include "screen/keys.h"
#include "screen/text.h"
#include "tests/support/fake_host.h"

namespace {

// A run that never ends by itself.
class EndlessRunHost : public FakeHost {
 public:
  PcHelperResult StartHelper(const PcHelperRequest& request) override {
    started = request;
    return {PcHelperState::Running, "", ""};
  }
  PcHelperResult PollHelper() override {
    ++polls;
    return {PcHelperState::Running, "", ""};
  }
  void StopHelper() override { ++stops; }

  PcHelperRequest started;
  int polls = 0, stops = 0;
};

TEST(NecSimulation, EscStopsARunAndTheKeysBeforeItWaitForThePage) {
  EndlessRunHost host;
  host.keys = {'1', '2', KeyEsc};
  PcReset(PcConfig{}, &host);
  ResetText();
  LoadFont();
  BiosSetVideoMode(0x12);
  WriteText(10, 14, "the page under the notice");
  const auto before = std::make_unique<VgaState>(Vga);

  const Expected<std::string> output =
      SimulateDeck("the deck", {"first sweep deck", "second sweep deck"}, "veldran_helix.nec");
  EXPECT_TRUE(output.IsFailed());
  EXPECT_EQ(output.Message(), "Simulation stopped");
  EXPECT_EQ(host.stops, 1);
  EXPECT_GE(host.polls, 3) << "polled while the keys came";
  EXPECT_EQ(host.started.program, "nec2c");
  EXPECT_EQ(host.started.inputText, "the deck");
  EXPECT_EQ(host.started.offeredName, "veldran_helix.nec");
  EXPECT_EQ(host.started.partTexts,
            (std::vector<std::string>{"first sweep deck", "second sweep deck"}));
  EXPECT_EQ(std::memcmp(Vga.planes, before->planes, sizeof Vga.planes), 0);
  for (char typed : {'1', '2'}) {
    uint16_t key = 0;
    ASSERT_TRUE(BiosKeyWaiting(&key));
    EXPECT_EQ(BiosReadKey() & 0xFF, typed) << "kept in the order typed";
  }
  uint16_t key;
  EXPECT_FALSE(BiosKeyWaiting(&key)) << "Esc itself is not left for the page";
}

TEST(NecSimulation, AKeyTypedDuringARunTakesEffectAfterIt) {
  ShortRunHost host;
  host.keys = {'x'};
  PcReset(PcConfig{}, &host);
  ResetText();
  LoadFont();
  BiosSetVideoMode(0x12);
  const Expected<std::string> output = SimulateDeck("the deck", {}, "veldran_corner.nec");
  ASSERT_FALSE(output.IsFailed()) << output.Message();
  EXPECT_EQ(output.Value(), "the output");
  EXPECT_GE(host.polls, 4);
  uint16_t key = 0;
  ASSERT_TRUE(BiosKeyWaiting(&key)) << "the key waits for the page";
  EXPECT_EQ(key & 0xFF, 'x');
}

}  // namespace
