// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_message.h"

#include <SDL.h>

#include <cstdio>

#include "hosts/window/window_title.h"
#include "hosts/window/window_video.h"

namespace {

// Holds the one title state that showing, expiring and the wake time all work from, with its
// deadline on SDL's millisecond clock.
constexpr uint32_t NoChange = 60000;

WindowTitleState Title;

}  // namespace

void ShowWindowMessage(const std::string& message) {
  std::fprintf(stderr, "veldran: %s\n", message.c_str());
  Title = TitleWithMessage(message, SDL_GetTicks64());
  SetWindowVideoTitle(Title.title);
}

void ExpireWindowMessage() {
  const WindowTitleState next = TitleAfter(Title, SDL_GetTicks64());
  // Equal text means the message still has time left or the plain title is already up.
  if (next.title == Title.title) return;
  Title = next;
  SetWindowVideoTitle(Title.title);
}

uint32_t WindowMessageWakeMs() {
  if (Title.until == 0) return NoChange;
  const uint64_t now = SDL_GetTicks64();
  // Compared before subtracting, because the unsigned difference would wrap once the deadline has
  // passed.
  return now >= Title.until ? 0 : static_cast<uint32_t>(Title.until - now);
}
