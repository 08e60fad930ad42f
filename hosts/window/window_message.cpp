// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_message.h"

#include <SDL.h>

#include <cstdio>

#include "hosts/window/window_video.h"

namespace {

constexpr uint32_t NoChange = 60000;

WindowTitleState Title;

}  // namespace

WindowTitleState TitleWithMessage(const std::string& message, uint64_t now) {
  return {"VELDRAN - " + message, now + WindowMessageMs};
}

WindowTitleState TitleAfter(const WindowTitleState& state, uint64_t now) {
  if (state.until == 0 || now < state.until) return state;
  return WindowTitleState{};
}

void ShowWindowMessage(const std::string& message) {
  std::fprintf(stderr, "veldran: %s\n", message.c_str());
  Title = TitleWithMessage(message, SDL_GetTicks64());
  SetWindowVideoTitle(Title.title);
}

void ExpireWindowMessage() {
  const WindowTitleState next = TitleAfter(Title, SDL_GetTicks64());
  if (next.title == Title.title) return;
  Title = next;
  SetWindowVideoTitle(Title.title);
}

uint32_t WindowMessageWakeMs() {
  if (Title.until == 0) return NoChange;
  const uint64_t now = SDL_GetTicks64();
  return now >= Title.until ? 0 : static_cast<uint32_t>(Title.until - now);
}
