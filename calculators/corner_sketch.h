// SPDX-License-Identifier: GPL-2.0-or-later
// Side and front views of the corner reflector with its dipole, dimension letters and the
// F7/F8 key hints beside the design rows.
#pragma once

void DrawCornerSketch();
