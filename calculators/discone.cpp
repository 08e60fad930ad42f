#include "calculators/discone.h"

void CalcDiscone() {}
