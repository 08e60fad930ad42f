// SPDX-License-Identifier: GPL-2.0-or-later
// How nec2c is asked to run a deck: by name on the search path, the deck and its output
// named within the host's private directory.
#pragma once
#include <string>
#include <vector>

#include "pc/host_interface.h"

constexpr const char* NecProgram = "nec2c";

// offeredName: what the deck is called where the user gets it to run himself; parts: the
// decks of the same run split into parts (none: the deck alone is run).
PcHelperRequest NecRequest(const std::string& deck, const std::string& offeredName,
                           const std::vector<std::string>& parts = {});
