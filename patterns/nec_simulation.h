// SPDX-License-Identifier: GPL-2.0-or-later
// Running nec2c on a deck from a page: a notice shows at once while it runs, Esc stops it,
// and what went wrong comes back as a sentence for the screen.
#pragma once
#include <string>
#include <vector>

#include "pc/result.h"

// nec2c's output, or a failure that says why there is none: the host runs no programs,
// nec2c is not installed, it failed, it ran past the host's time limit, or Esc stopped it.
// name: the deck's file name for a host that offers it instead ("veldran_helix.nec").
// parts: the same run split into decks a host may run side by side (their outputs joined in
// order). Keys typed meanwhile are kept for the page, but Esc.
Expected<std::string> SimulateDeck(const std::string& deck, const std::vector<std::string>& parts,
                                   const std::string& name);
