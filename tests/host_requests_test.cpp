// SPDX-License-Identifier: GPL-2.0-or-later
// What a host asks for (the window's Ctrl+F3, Ctrl+F4, Ctrl+F5) is served by the program's key
// wait, between keys: not in the middle of a simulation, which it neither stops nor enters,
// and not inside another request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patterns/nec_simulation.h"
#include "pc/bios_keyboard.h"
#include "pc/bios_video.h"
#include "pc/host.h"
#include "pc/host_requests.h"
#include "screen/keyboard.h"
#include "screen/keys.h"
#include "screen/keywait.h"
#include "screen/text.h"
#include "tests/support/fake_host.h"

namespace {

// A run that ends after a few polls; the user presses Ctrl+F4 while it goes on (the request
// is posted as the window posts it, while the host takes its input in Idle).
class RunningHost : public ShortRunHost {
 public:
  void StopHelper() override { ++stops; }
  void Idle(bool keyWait, uint16_t untilTick) override {
    if (!posted) {
      posted = true;
      PcPostRequest([this] { served.push_back(polls >= 4 ? "after the run" : "during the run"); });
    }
    FakeHost::Idle(keyWait, untilTick);
  }

  bool posted = false;
  int stops = 0;
  std::vector<std::string> served;
};

class HostRequests : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetText();
    LoadFont();
  }
};

TEST_F(HostRequests, ARequestDuringASimulationWaitsForItsEnd) {
  RunningHost host;
  PcReset(PcConfig{}, &host);
  BiosSetVideoMode(0x12);
  const Expected<std::string> output = SimulateDeck("the deck", {}, "veldran_corner.nec");
  ASSERT_TRUE(output.IsOk()) << output.Message();
  EXPECT_EQ(output.Value(), "the output");
  EXPECT_EQ(host.stops, 0) << "the request stopped the run";
  EXPECT_TRUE(host.served.empty()) << "served inside the simulation";
  EXPECT_TRUE(PcRequestWaiting());

  // The page's next key wait serves it before it takes the next key.
  host.keys = {'7'};
  WaitForKey(10, 5);
  EXPECT_EQ(host.served, std::vector<std::string>{"after the run"});
  EXPECT_FALSE(PcRequestWaiting());
  EXPECT_EQ(ReadKey(), '7');
}

// The web page's buttons post their request with no key and no change of the shift state,
// and its clock stands still while the program waits for a key.
class ButtonHost : public FakeHost {
 public:
  void Idle(bool keyWait, uint16_t untilTick) override {
    (void)keyWait;
    (void)untilTick;
    ++idleCalls;
    if (idleCalls == 1) PcPostRequest([this] { servedAfterIdles = idleCalls; });
    if (idleCalls == 2) PcPressKey('7', 0x08);
  }
  int servedAfterIdles = 0;
};

TEST_F(HostRequests, ARequestWithoutAKeyEndsTheWaitAndIsServedAtOnce) {
  ButtonHost host;
  PcReset(PcConfig{}, &host);
  BiosSetVideoMode(0x12);
  WaitForKey(10, 5);
  EXPECT_EQ(host.servedAfterIdles, 1) << "served only after the next key";
  EXPECT_EQ(ReadKey(), '7');
}

TEST_F(HostRequests, ARequestPostedDuringAnotherIsServedAfterIt) {
  FakeHost host;
  PcReset(PcConfig{}, &host);
  BiosSetVideoMode(0x12);
  std::vector<std::string> served;
  // The first request waits for a key of its own (a notice); the second is asked for
  // meanwhile.
  PcPostRequest([&] {
    served.push_back("first begins");
    PcPostRequest([&] { served.push_back("second"); });
    host.keys = {KeyEnter};
    WaitForKey(0, 30);
    EXPECT_EQ(ReadKey(), KeyEnter);
    served.push_back("first ends");
  });
  host.keys = {};
  EXPECT_TRUE(PcServeRequests());
  EXPECT_EQ(served, (std::vector<std::string>{"first begins", "first ends", "second"}));
  EXPECT_FALSE(PcServeRequests()) << "nothing left to serve";
}

TEST_F(HostRequests, ANewRunDropsTheRequestsOfTheLast) {
  FakeHost host;
  PcReset(PcConfig{}, &host);
  bool served = false;
  PcPostRequest([&] { served = true; });
  PcReset(PcConfig{}, &host);
  EXPECT_FALSE(PcRequestWaiting());
  EXPECT_FALSE(PcServeRequests());
  EXPECT_FALSE(served);
}

}  // namespace
