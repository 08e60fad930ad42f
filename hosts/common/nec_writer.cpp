// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/common/nec_writer.h"

#include "hosts/common/atomic_file.h"
#include "shell/page_snapshot.h"

// Turns the wire design of the page into deck text and writes it atomically; an empty text stands
// for a page without one, and then no file is touched.
std::string CurrentNecDeck() {
  const std::optional<WireDesign> design = CurrentWireDesign();
  return design ? WireDeck(*design) : std::string();
}

WriteResult WriteNecDeckAs(const std::string& directory, const std::string& base) {
  const std::string deck = CurrentNecDeck();
  if (deck.empty()) return WriteFailed("no NEC-2 model: this page has no wire antenna");
  return WriteFileAtomically(directory + "/" + base + ".nec", deck, Publish::Replace);
}
