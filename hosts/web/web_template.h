// SPDX-License-Identifier: GPL-2.0-or-later
// Ctrl+F3 on the page: the construction template of the calculator page in use, offered as
// the download of an SVG of the whole drawing at full size.
#pragma once
#include "pc/host.h"

void OfferWebTemplate(const PcDateTime& date);
