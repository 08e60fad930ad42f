// SPDX-License-Identifier: GPL-2.0-or-later
// How every write of the hosts tells how it went: a status and a message for the user. A
// result starts out failed, so a path that forgets to set it reports a failure, never a
// success.
#pragma once
#include <string>

enum class WriteStatus {
  Failed,     // nothing was written
  NameTaken,  // a file of that name exists and was left alone
  Written,
};

struct WriteResult {
  WriteStatus status = WriteStatus::Failed;
  std::string message;  // what was written, or why nothing was
  bool Written() const { return status == WriteStatus::Written; }
};

inline WriteResult WriteFailed(std::string message) {
  return WriteResult{WriteStatus::Failed, std::move(message)};
}
