// SPDX-License-Identifier: GPL-2.0-or-later
// What --version prints, the same for both programs but for the name.
#pragma once
#include <string>

inline std::string VersionText(const std::string& program) {
  return program +
         " (VELDRAN) 1.2\n"
         "Copyright (C) 2026 the VELDRAN developers\n"
         "License GPLv2+: GNU GPL version 2 or later <https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}
