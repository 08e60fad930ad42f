// SPDX-License-Identifier: GPL-2.0-or-later
// Each calculator's drawing, built from the results its page shows. False when a result the
// drawing needs is not a finite, positive length.
#pragma once
#include <initializer_list>

#include "templates/drawing.h"

bool DishDrawing(Drawing* drawing);
bool W2imuDrawing(Drawing* drawing);
bool PyramidalHornDrawing(Drawing* drawing);
bool ConicalHornDrawing(Drawing* drawing);
bool HelixDrawing(Drawing* drawing);
bool DisconeDrawing(Drawing* drawing);
bool CornerDrawing(Drawing* drawing);

// True when every value is finite and above zero.
bool UsableLengths(std::initializer_list<float> values);
