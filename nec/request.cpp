// SPDX-License-Identifier: GPL-2.0-or-later
#include "nec/request.h"

// Builds the nec2c request, whose -i and -o arguments must match the two file names beside them.
PcHelperRequest NecRequest(const std::string& deck, const std::string& offeredName,
                           const std::vector<std::string>& parts) {
  return {NecProgram, {"-ideck.nec", "-odeck.out"}, "deck.nec", deck, "deck.out", offeredName,
          parts};
}
