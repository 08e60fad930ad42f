// SPDX-License-Identifier: GPL-2.0-or-later
// Files written whole or not at all: the bytes go to a temporary name in the same directory,
// which then takes the file's name in one step.
#pragma once
#include <string>

enum class Publish { Replace, OnlyIfFree };

// False, with the reason, if the file could not be written; with OnlyIfFree also when a file
// of that name exists (*taken is then true). No temporary file is left behind.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, Publish how,
                         std::string* error, bool* taken = nullptr);
