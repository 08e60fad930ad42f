// SPDX-License-Identifier: GPL-2.0-or-later
// The keys that act alike on the main screen and on every page.
#pragma once
#include <cstdint>

// Help, saving and loading the configuration, the colours and quitting, by the scan code of
// an extended key; false for any other key.
[[nodiscard]] bool ActOnGlobalKey(uint8_t scan);
