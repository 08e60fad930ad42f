// SPDX-License-Identifier: GPL-2.0-or-later
// The user's own directory for the program's files, for a start from the desktop menu, where
// the current directory means nothing to the user.
#pragma once
#include <string>

// $XDG_DATA_HOME/veldran, or $HOME/.local/share/veldran when XDG_DATA_HOME is unset, empty or
// not an absolute path; empty when neither names a usable place. Either argument may be null.
std::string DataHomeDirectory(const char* xdgDataHome, const char* home);

// Makes the directory and those above it that are missing, each readable by the user only.
bool MakeDataHome(const std::string& directory, std::string* error);
