#include "calculators/corner.h"

void CalcCornerReflector() {}
