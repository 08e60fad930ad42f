// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/common/helper_runs.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <thread>

// Splits a request into parts, keeps up to side_ children running and joins their outputs in the
// parts' order. Start launches the first ones through StartNext; Poll collects each run that
// finished, starts the next part in its place and sleeps until something can have changed.
// running_, outputs_ and done_ are indexed by part, and next_ is the first part not yet started. A
// run that fails ends them all through Stop. With side 0 the core count is clamped: an unknown
// count, reported as 0, gives 1, and 32 gives 16.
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
  // Five parts with side_ 2 start parts 0 and 1 and leave next_ at 2; Poll starts the others as
  // places come free.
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
  process->SetInterruptFd(interruptFd_);
  const PcHelperResult r = process->Start(parts_[next_]);
  // Stored and counted even if it did not start; the callers then call Stop, which clears
  // everything.
  running_[next_++] = std::move(process);
  return r;
}

PcHelperResult HelperRuns::Poll(std::chrono::milliseconds wait) {
  if (parts_.empty()) return {PcHelperState::Failed, "", "nothing is running"};
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    for (size_t i = 0; i < parts_.size(); ++i) {
      if (done_[i] || !running_[i]) continue;
      PcHelperResult r = running_[i]->Poll(std::chrono::milliseconds(0));
      if (r.state == PcHelperState::Running) continue;
      if (r.state != PcHelperState::Finished) {
        Stop();
        return r;
      }
      outputs_[i] = std::move(r.output);
      done_[i] = true;
      running_[i].reset();
      // The new part has a higher index than i, so this same pass still looks at it.
      if (next_ < parts_.size()) {
        const PcHelperResult started = StartNext();
        if (started.state != PcHelperState::Running) {
          Stop();
          return started;
        }
      }
    }
    if (std::all_of(done_.begin(), done_.end(), [](bool done) { return done; })) {
      PcHelperResult joined{PcHelperState::Finished, "", ""};
      // Joined before Stop, which clears outputs_.
      for (const std::string& output : outputs_) joined.output += output;
      Stop();
      return joined;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now >= until) return {PcHelperState::Running, "", ""};
    // Until a run ends, the interruption comes, a run reaches its time limit, or the wait is
    // over.
    std::vector<pollfd> watched;
    // This only ends the sleep: each run watches the same descriptor and reports Stopped from its
    // own Poll above.
    if (interruptFd_ >= 0) watched.push_back({interruptFd_, POLLIN, 0});
    // No descriptor tells of a time limit, so the sleep ends at the earliest deadline and the next
    // pass finds that run timed out.
    auto wake = until;
    for (const auto& process : running_) {
      if (!process || process->EndFd() < 0) continue;
      watched.push_back({process->EndFd(), POLLIN, 0});
      wake = std::min(wake, process->Deadline());
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(wake - now).count();
    if (poll(watched.data(), watched.size(), static_cast<int>(std::max<long long>(left, 0))) < 0 &&
        errno != EINTR) {
      Stop();
      return {PcHelperState::Failed, "", "lost the runs: poll failed"};
    }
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
