// SPDX-License-Identifier: GPL-2.0-or-later
// What the offset dish's page shows: the figures, the section with its focus and the feed's
// aim, and the best feed's efficiency against its aim.
#pragma once

#include "calculators/offset_dish.h"

void ShowOffsetDishResults(const OffsetDishResults& results);
