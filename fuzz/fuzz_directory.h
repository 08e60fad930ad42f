// SPDX-License-Identifier: GPL-2.0-or-later
// The directory of one fuzzing process's files: in memory where the system has a place for
// it, since a target may write and read its files at every input.
#pragma once
#include <string>

// A fresh directory, removed when the process ends normally; one per process. The process
// ends if none can be made.
std::string FuzzDirectory();
