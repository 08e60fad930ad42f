// SPDX-License-Identifier: GPL-2.0-or-later
// How nec2c is asked to run a deck: by name on the search path, the deck and its output
// named within the host's private directory.
#pragma once
#include <string>

#include "pc/host_interface.h"

constexpr const char* NecProgram = "nec2c";

PcHelperRequest NecRequest(const std::string& deck);
