// SPDX-License-Identifier: GPL-2.0-or-later
// The page's "Pattern file" button: the pattern file of the calculator page in use, offered
// as a download.
#pragma once

void OfferWebPattern();
