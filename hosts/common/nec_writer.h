// SPDX-License-Identifier: GPL-2.0-or-later
// The NEC-2 input deck of the wire antenna on the page in use (helix, discone, corner
// reflector), for other NEC programs.
#pragma once
#include <string>

#include "hosts/common/write_result.h"

// The deck of the page, or empty on a page without a wire antenna.
std::string CurrentNecDeck();
// Into directory as base.nec, replacing a file of that name.
WriteResult WriteNecDeckAs(const std::string& directory, const std::string& base);
