// SPDX-License-Identifier: GPL-2.0-or-later
// A helper program run as a child process: never through a shell, in a private temporary
// directory that holds its input and output and is removed afterwards, stopped on request,
// when it runs past the time limit or when the host's interruption comes, with every process
// it started (see process_tree.h). Its end is waited for with a pidfd, not by looking now and
// then. The user's directory is not touched.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "pc/host_interface.h"

// What the hosts allow a helper program unless told otherwise.
constexpr std::chrono::seconds DefaultHelperTimeLimit{60};

class HelperProcess {
 public:
  explicit HelperProcess(std::chrono::milliseconds timeLimit) : timeLimit_(timeLimit) {}
  ~HelperProcess() { Stop(); }
  HelperProcess(const HelperProcess&) = delete;
  HelperProcess& operator=(const HelperProcess&) = delete;

  // Running, or why it could not start; a run still going is stopped first.
  PcHelperResult Start(const PcHelperRequest& request);
  // Waits at most `wait` for the end (zero: only looks) and says how it stands: Stopped, with
  // the run ended, once the interruption descriptor is readable.
  PcHelperResult Poll(std::chrono::milliseconds wait);
  // Waits for the end, or the time limit.
  PcHelperResult WaitForEnd();
  void Stop();
  // A descriptor that becomes readable when the host is told to end (a signal's self-pipe);
  // -1 for none.
  void SetInterruptFd(int fd) { interruptFd_ = fd; }
  // Readable once the run has ended (a pidfd); -1 when nothing runs.
  int EndFd() const { return pidfd_; }
  // When a run started now is stopped for its time limit.
  std::chrono::steady_clock::time_point Deadline() const { return started_ + timeLimit_; }

 private:
  PcHelperResult Finish(int status);
  void Unwatch();
  void Clean();

  std::chrono::milliseconds timeLimit_;
  std::chrono::steady_clock::time_point started_;
  pid_t pid_ = -1;
  int pidfd_ = -1, interruptFd_ = -1;
  std::string directory_, program_, outputName_;
};
