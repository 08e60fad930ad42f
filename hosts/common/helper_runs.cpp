// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/common/helper_runs.h"

#include <algorithm>
#include <thread>

namespace {

constexpr std::chrono::milliseconds PollStep{2};

}  // namespace

HelperRuns::HelperRuns(std::chrono::milliseconds timeLimit, unsigned side)
    : timeLimit_(timeLimit),
      side_(side != 0 ? side
                      : std::clamp(std::thread::hardware_concurrency(), 1u, MostHelperRuns)) {}

PcHelperResult HelperRuns::Start(const PcHelperRequest& request) {
  Stop();
  if (request.partTexts.empty()) {
    parts_ = {request};
  } else {
    for (const std::string& text : request.partTexts) {
      PcHelperRequest part = request;
      part.inputText = text;
      part.partTexts.clear();
      parts_.push_back(part);
    }
  }
  running_.resize(parts_.size());
  outputs_.assign(parts_.size(), "");
  done_.assign(parts_.size(), false);
  next_ = 0;
  while (next_ < parts_.size() && next_ < side_) {
    const PcHelperResult r = StartNext();
    if (r.state != PcHelperState::Running) {
      Stop();
      return r;
    }
  }
  return {PcHelperState::Running, "", ""};
}

PcHelperResult HelperRuns::StartNext() {
  auto process = std::make_unique<HelperProcess>(timeLimit_);
  const PcHelperResult r = process->Start(parts_[next_]);
  running_[next_++] = std::move(process);
  return r;
}

PcHelperResult HelperRuns::Poll(std::chrono::milliseconds wait) {
  if (parts_.empty()) return {PcHelperState::Failed, "", "nothing is running"};
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    bool all = true;
    for (size_t i = 0; i < parts_.size(); ++i) {
      if (done_[i]) continue;
      all = false;
      if (!running_[i]) continue;
      PcHelperResult r = running_[i]->Poll(std::chrono::milliseconds(0));
      if (r.state == PcHelperState::Running) continue;
      if (r.state != PcHelperState::Finished) {
        Stop();
        return r;
      }
      outputs_[i] = std::move(r.output);
      done_[i] = true;
      running_[i].reset();
      if (next_ < parts_.size()) {
        const PcHelperResult started = StartNext();
        if (started.state != PcHelperState::Running) {
          Stop();
          return started;
        }
      }
    }
    if (all) {
      PcHelperResult joined{PcHelperState::Finished, "", ""};
      for (const std::string& output : outputs_) joined.output += output;
      Stop();
      return joined;
    }
    if (std::chrono::steady_clock::now() >= until) return {PcHelperState::Running, "", ""};
    std::this_thread::sleep_for(PollStep);
  }
}

PcHelperResult HelperRuns::WaitForEnd() {
  PcHelperResult result;
  do {
    result = Poll(timeLimit_);
  } while (result.state == PcHelperState::Running);
  return result;
}

void HelperRuns::Stop() {
  running_.clear();  // each stops its child
  parts_.clear();
  outputs_.clear();
  done_.clear();
  next_ = 0;
}
