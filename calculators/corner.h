// Calculator 8: the corner reflector.
#pragma once

void CalcCornerReflector();
