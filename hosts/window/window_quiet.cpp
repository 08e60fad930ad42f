// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_quiet.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

// Points standard error at /dev/null for the object's lifetime, keeping a duplicate of the old
// descriptor to restore at the end; if either step fails, saved_ stays -1 and nothing is
// redirected.
QuietStandardError::QuietStandardError() : saved_(-1) {
  std::fflush(stderr);
  int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) return;
  saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_ >= 0) dup2(null, STDERR_FILENO);
  close(null);
}

QuietStandardError::~QuietStandardError() {
  if (saved_ < 0) return;
  // Pushes out text still buffered while the descriptor leads to /dev/null, or it would appear
  // after the restore.
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}
