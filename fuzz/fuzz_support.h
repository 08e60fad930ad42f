// SPDX-License-Identifier: GPL-2.0-or-later
// What every fuzz target uses: the report of a failed check, and a directory for its files.
#pragma once
#include <string>

// Ends the process with a message about the input that the fuzzer is trying, so that the
// fuzzer keeps the input.
[[noreturn]] void FuzzFailure(const std::string& message);

// The directory's place is in memory where the system has one, since a target may write and
// read its files at every input.

// A fresh directory, removed when the process ends normally; one per process. The process
// ends if none can be made.
std::string FuzzDirectory();
