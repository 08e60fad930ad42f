// SPDX-License-Identifier: GPL-2.0-or-later
// A helper request run as one child process, or, where it comes in parts, as one child for
// each part, as many side by side as the machine has cores (at most MostHelperRuns), their
// outputs joined in the parts' order. The first part that fails stops the others and is
// the result. Between looks it sleeps in poll() on the runs' pidfds and the interruption,
// so it wakes when a run ends, and only then.
#pragma once
#include <chrono>
#include <memory>
#include <vector>

#include "hosts/common/helper_process.h"

constexpr unsigned MostHelperRuns = 16;

class HelperRuns {
 public:
  // side: how many run at once; 0 for the machine's cores (at most MostHelperRuns).
  explicit HelperRuns(std::chrono::milliseconds timeLimit, unsigned side = 0);
  // Running, or why it could not start; a run still going is stopped first.
  PcHelperResult Start(const PcHelperRequest& request);
  // Waits at most `wait` for the end (zero: only looks) and says how it stands.
  PcHelperResult Poll(std::chrono::milliseconds wait);
  PcHelperResult WaitForEnd();
  void Stop();
  // A descriptor that becomes readable when the host is told to end; every run then stops.
  void SetInterruptFd(int fd) { interruptFd_ = fd; }

 private:
  PcHelperResult StartNext();

  std::chrono::milliseconds timeLimit_;
  unsigned side_;
  std::vector<PcHelperRequest> parts_;
  std::vector<std::unique_ptr<HelperProcess>> running_;  // by part; null when not started
  std::vector<std::string> outputs_;
  std::vector<bool> done_;
  size_t next_ = 0;
  int interruptFd_ = -1;
};
