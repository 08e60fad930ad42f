// SPDX-License-Identifier: GPL-2.0-or-later
// Files written whole or not at all: the bytes go to a temporary name in the same directory,
// which then takes the file's name in one step.
#pragma once
#include <string>

#include "hosts/common/write_result.h"

enum class Publish { Replace, OnlyIfFree };

// Written with the path as the message; Failed with the reason; with OnlyIfFree NameTaken
// when a file of that name exists. No temporary file is left behind.
WriteResult WriteFileAtomically(const std::string& path, const std::string& bytes, Publish how);
