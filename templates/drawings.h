// SPDX-License-Identifier: GPL-2.0-or-later
// Each calculator's drawing, built from the results its page shows. False when a result the
// drawing needs is not a finite, positive length.
#pragma once
#include <initializer_list>

#include "calculators/page_design.h"
#include "templates/drawing.h"

bool DishDrawing(const DishResults& dish, Drawing* drawing);
bool W2imuDrawing(const W2imuResults& horn, Drawing* drawing);
bool PyramidalHornDrawing(const PyramidalHornResults& horn, Drawing* drawing);
bool ConicalHornDrawing(const ConicalHornResults& horn, Drawing* drawing);
bool HelixDrawing(const HelicalResults& helix, Drawing* drawing);
bool DisconeDrawing(const DisconeResults& discone, Drawing* drawing);
bool CornerDrawing(const CornerResults& corner, Drawing* drawing);
bool OffsetDishDrawing(const OffsetDishResults& dish, Drawing* drawing);

// True when every value is finite and above zero.
bool UsableLengths(std::initializer_list<float> values);
