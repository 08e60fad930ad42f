// SPDX-License-Identifier: GPL-2.0-or-later
#include "pc/host_requests.h"

#include <deque>
#include <utility>

namespace {

std::deque<std::function<void()>> Requests;
unsigned long Posted = 0;
bool Serving = false;

}  // namespace

void PcPostRequest(std::function<void()> request) {
  Requests.push_back(std::move(request));
  ++Posted;
}

bool PcRequestWaiting() { return !Requests.empty(); }

unsigned long PcRequestsPosted() { return Posted; }

bool PcServeRequests() {
  if (Serving || Requests.empty()) return false;
  // A run that ends inside a request (the window closed during its simulation) leaves
  // through here by an exception.
  struct Guard {
    Guard() { Serving = true; }
    ~Guard() { Serving = false; }
  } serving;
  while (!Requests.empty()) {
    std::function<void()> request = std::move(Requests.front());
    Requests.pop_front();
    request();
  }
  return true;
}

void PcClearRequests() { Requests.clear(); }
